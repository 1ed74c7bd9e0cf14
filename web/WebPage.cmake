# The game as a web page: index.html/js/wasm/data in ${GF_WEB_SITE}, with the
# manifest, the icons and the service worker beside it.
set(GF_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(GF_WEB "${CMAKE_SOURCE_DIR}/web")

target_sources(grapple-fiesta PRIVATE "${GF_WEB}/WebRun.cpp")

# The fonts cut down to the characters the game can draw.
find_program(GF_PYFTSUBSET pyftsubset REQUIRED)
set(GF_WEB_FONTS "${CMAKE_BINARY_DIR}/fonts")
set(GF_FONT_UNICODES "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-205E,U+2190-21FF,U+2500-25FF,U+2600-26FF,U+2700-27BF")
set(subset_fonts)
foreach(font "${GF_FONT_PATH}" "${GF_FONT_BOLD_PATH}")
  get_filename_component(font_name "${font}" NAME)
  set(out "${GF_WEB_FONTS}/${font_name}")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${GF_WEB_FONTS}"
    COMMAND "${GF_PYFTSUBSET}" "${font}" "--unicodes=${GF_FONT_UNICODES}" "--output-file=${out}"
            --layout-features=* --no-hinting --desubroutinize
    DEPENDS "${font}" VERBATIM)
  list(APPEND subset_fonts "${out}")
endforeach()
add_custom_target(gf_web_fonts DEPENDS ${subset_fonts})
add_dependencies(grapple-fiesta gf_web_fonts)

file(GLOB_RECURSE gf_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
list(GET subset_fonts 0 subset_regular)
list(GET subset_fonts 1 subset_bold)
# DEFAULT_LIBRARY_FUNCS_TO_INCLUDE names start with '$', which CMake would
# mangle on the command line: they go through a response file.
file(WRITE "${CMAKE_BINARY_DIR}/web-link-flags.rsp"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

set_target_properties(grapple-fiesta PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${GF_WEB_SITE}"
  LINK_DEPENDS "${GF_WEB}/shell.html;${GF_WEB}/pre.js;${GF_WEB}/pixel-ratio.js;${subset_regular};${subset_bold};${gf_assets}")
target_link_options(grapple-fiesta PRIVATE
  "@${CMAKE_BINARY_DIR}/web-link-flags.rsp"
  -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sMINIFY_HTML=0 -lidbfs.js
  "SHELL:--shell-file ${GF_WEB}/shell.html" "SHELL:--pre-js ${GF_WEB}/pre.js"
  "SHELL:--js-library ${GF_WEB}/pixel-ratio.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${subset_regular}@${GF_FONT_PATH}"
  "SHELL:--preload-file ${subset_bold}@${GF_FONT_BOLD_PATH}")

# The page's other files; the service worker's cache is named after the build.
add_custom_command(TARGET grapple-fiesta POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -DSITE=${GF_WEB_SITE} -DSOURCE=${GF_WEB}/sw.js -P "${GF_WEB}/StampWorker.cmake"
  VERBATIM)
foreach(f manifest.webmanifest icon-192.png icon-512.png)
  configure_file("${GF_WEB}/${f}" "${GF_WEB_SITE}/${f}" COPYONLY)
endforeach()
configure_file("${CMAKE_SOURCE_DIR}/packaging/grapple-fiesta.svg" "${GF_WEB_SITE}/icon.svg" COPYONLY)
