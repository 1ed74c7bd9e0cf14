# cpack (or the package target): a Debian package of the installed tree. Its
# library dependencies come from dpkg-shlibdeps; the UI font is read from the
# fonts package at run time, so that one is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${GF_APP_ID}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Grapple Fiesta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual ragdoll wrestling game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION [[Two ragdoll wrestlers in a side-view arena, each steered by one button:
hold it to open the wrestler's legs, let go to close them. When a head
touches the ground the other side scores a star; five stars win the match.
Play against a bot or against a friend on the same keyboard.]])
set(GF_PACKAGE_MAINTAINER "Grapple Fiesta developers <grapple-fiesta@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GF_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# A source package leaves out history and every build folder.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
