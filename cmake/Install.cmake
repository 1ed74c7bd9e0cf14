# cmake --install: the game in bin/, its whole data tree, a desktop entry and
# a scalable icon for application menus.
install(TARGETS grapple-fiesta RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${GF_INSTALL_ASSET_DIR}")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GF_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${GF_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
