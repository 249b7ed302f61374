# The fuzz targets, built with clang in build/fuzz, and a short run of each
# as a test. `make fuzz` runs them for long.
find_program(TAVOLETTE_CLANGXX NAMES clang++ clang++-14)
if(NOT TAVOLETTE_CLANGXX)
  message(STATUS "No clang++: the fuzz targets are not built")
  return()
endif()

include(ExternalProject)
list(TRANSFORM TAVOLETTE_GAMES REPLACE "(.+)" "fuzz_\\1_settings" OUTPUT_VARIABLE FUZZ_TARGETS)
list(APPEND FUZZ_TARGETS fuzz_ranking fuzz_play_settings fuzz_kept_game fuzz_tune fuzz_deck_index fuzz_deck_svg fuzz_wave)
set(FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz)
if(CMAKE_GENERATOR MATCHES "Make")
  # A recursive make shares the outer one's job slots.
  set(FUZZ_BUILD $(MAKE) ${FUZZ_TARGETS})
else()
  set(FUZZ_BUILD ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${FUZZ_TARGETS})
endif()
ExternalProject_Add(fuzzers
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${FUZZ_BINARY_DIR}
  CMAKE_ARGS
    -DCMAKE_CXX_COMPILER=${TAVOLETTE_CLANGXX}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DTAVOLETTE_FUZZ=ON -DTAVOLETTE_TESTS=OFF -DTAVOLETTE_BENCH=OFF
  BUILD_COMMAND ${FUZZ_BUILD}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
)

foreach(target IN LISTS FUZZ_TARGETS)
  add_test(NAME ${target}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-fuzzers ${FUZZ_BINARY_DIR}/bin ${FUZZ_BINARY_DIR}/short-runs 3 ${target})
endforeach()
