# The web build's data is packed into the page's file system: the assets at
# /assets and the (subset) fonts at the paths the desktop build reads them from.
set(GF_ASSET_DIR "/assets")

# Built static, SDL2_ttf and SDL2_image name their targets "-static".
foreach(lib SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    set_target_properties(${lib}::${lib}-static PROPERTIES IMPORTED_GLOBAL TRUE)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
