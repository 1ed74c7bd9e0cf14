# A fuzzing build: every library is instrumented for coverage and built with
# AddressSanitizer and UndefinedBehaviorSanitizer, so that a fault anywhere
# under a fuzz target stops it. Needs clang (scripts/packages-fuzz.txt):
#   cmake -S . -B build-fuzz -DGF_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "GF_FUZZ needs clang (for example -DCMAKE_CXX_COMPILER=clang++-14)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
