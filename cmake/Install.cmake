# cmake --install: the game in bin/, its whole data tree, a desktop entry and
# a scalable icon for application menus.
install(TARGETS grapple-fiesta RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${GF_INSTALL_ASSET_DIR}")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GF_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GF_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# Software centres read the AppStream metainfo; the manual page is installed
# compressed, as Debian's policy asks.
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GF_METAINFO_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
set(GF_MAN_PAGE "${CMAKE_BINARY_DIR}/${GF_APP_ID}.6.gz")
add_custom_command(OUTPUT "${GF_MAN_PAGE}"
                   COMMAND gzip -9nc "${CMAKE_SOURCE_DIR}/packaging/${GF_APP_ID}.6" > "${GF_MAN_PAGE}"
                   DEPENDS "${CMAKE_SOURCE_DIR}/packaging/${GF_APP_ID}.6" VERBATIM)
add_custom_target(man-page ALL DEPENDS "${GF_MAN_PAGE}")
install(FILES "${GF_MAN_PAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
