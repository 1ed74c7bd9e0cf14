# gf_module(NAME DEPS...): a static library from every .cpp below the calling
# folder, warnings on. Its folder is on the include path of the library and of
# whatever links it (through game_faces/<folder>/<folder>, a link to the
# folder), so a game folder compiles against its own folder, the folders it
# links and the engine's public headers only: an include of a folder it does
# not link, or of the engine's internal/, does not compile. Which linked
# folder it may name is the layer check's job (cmake/CheckLayers.cmake).
function(gf_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(face "${CMAKE_BINARY_DIR}/game_faces/${folder}")
  file(MAKE_DIRECTORY "${face}")
  file(REMOVE "${face}/${folder}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${face}/${folder}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${face}")
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# gf_test(NAME DEPS...): one GoogleTest binary from every .cpp below the calling
# folder, registered with CTest test by test.
function(gf_test name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARGN} gf_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# gf_bench(NAME SOURCE DEPS...): one Google Benchmark program.
function(gf_bench name source)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
