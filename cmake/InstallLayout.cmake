# Where an installed game keeps its files, below the install prefix. The game
# looks for its data relative to its own executable, so the prefix can be
# moved after installing.
include(GNUInstallDirs)
set(GF_APP_ID grapple-fiesta)
# AppStream wants a reverse-DNS component id; the desktop entry keeps the plain name.
set(GF_METAINFO_ID org.example.grapple_fiesta)
set(GF_INSTALL_ASSET_DIR "${CMAKE_INSTALL_DATADIR}/${GF_APP_ID}/assets")
file(RELATIVE_PATH GF_ASSET_DIR_FROM_EXE "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/${GF_APP_ID}/assets")
