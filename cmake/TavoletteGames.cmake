# The list of games. The top CMakeLists.txt names each game once with
# tavolette_add_game(NAME); everything that goes over all games (the data
# folders and install, the tests, fuzzers, storm and fault tests, benchmarks
# and the window bench) reads TAVOLETTE_GAMES. A game brings its folder NAME/
# (its plain libraries, NAME_ui and the program NAME; its files called
# <Title>Doc.h, <Title>Strings.h, ... where Title is NAME with a capital),
# its assets in assets/NAME/ and, when it has them, tests in tests/NAME/ and
# tests/NAME_ui/.

set(TAVOLETTE_GAMES "")

# Adds the game's folder, optimises its plain libraries and installs its
# program.
macro(tavolette_add_game name)
  add_subdirectory(${name})
  tavolette_game_libraries(${name} _tavolette_libraries)
  foreach(_tavolette_library IN LISTS _tavolette_libraries)
    tavolette_plain_library(${_tavolette_library})
  endforeach()
  tavolette_fast_executable(${name})
  # Loaded at run time: built with the program, not linked to it.
  add_dependencies(${name} tavolette_sound)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND TAVOLETTE_GAMES ${name})
endmacro()

# The game's name as its classes and files begin: zim -> Zim.
function(tavolette_game_title name out)
  string(SUBSTRING ${name} 0 1 first)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(${out} ${first}${rest} PARENT_SCOPE)
endfunction()

# The plain C++ libraries a game's folder defines: every static library
# there but the Qt side (NAME_ui).
function(tavolette_game_libraries name out)
  get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${name} PROPERTY BUILDSYSTEM_TARGETS)
  set(libraries "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT target STREQUAL "${name}_ui")
      list(APPEND libraries ${target})
    endif()
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# Writes a header for C++ code that goes over all games: for each game the
# includes given as patterns (@game@ the name, @Title@ the title, e.g.
# "@game@/@Title@Doc.h"), then TAVOLETTE_GAMES(GAME), which expands to
# GAME(zim, Zim) GAME(quarle, Quarle) ... in the list's order. The file is
# only rewritten when its text changes.
function(tavolette_games_header output)
  set(includes "")
  set(games "")
  foreach(game IN LISTS TAVOLETTE_GAMES)
    tavolette_game_title(${game} Title)
    foreach(pattern IN LISTS ARGN)
      string(REPLACE "@game@" ${game} include ${pattern})
      string(REPLACE "@Title@" ${Title} include ${include})
      string(APPEND includes "#include \"${include}\"\n")
    endforeach()
    string(APPEND games " GAME(${game}, ${Title})")
  endforeach()
  if(includes)
    string(PREPEND includes "\n")
  endif()
  file(CONFIGURE OUTPUT ${output} @ONLY CONTENT
"// Made by CMake from the list of games (cmake/TavoletteGames.cmake).
#pragma once
${includes}
// GAME(name, Title) for every game, in the list's order.
#define TAVOLETTE_GAMES(GAME)${games}
")
endfunction()
