# Self-play runs millions of rounds through the plain libraries (cards,
# platform, shell, each game's rules and engine): they are optimised harder,
# and across files for the executables that play fast (the programs and the
# self-play bench). Their objects carry GCC's intermediate code beside the
# machine code, so only those executables pay for the link-time
# optimisation; every other one (the tests) links the machine code as it is.
set(TAVOLETTE_OPTIMISE OFF)
if(CMAKE_BUILD_TYPE MATCHES "Rel" AND NOT TAVOLETTE_SANITIZE AND NOT TAVOLETTE_FUZZ)
  set(TAVOLETTE_OPTIMISE ON)
endif()
set(TAVOLETTE_LTO OFF)
if(TAVOLETTE_OPTIMISE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT TAVOLETTE_LTO LANGUAGES CXX)
endif()
if(TAVOLETTE_LTO)
  # The archives' symbol index lists the machine code's symbols only: with
  # the intermediate code's, the linker of a test would take a member for an
  # inline function it no longer holds, and take it again from the next
  # mention of the same archive (binutils loads the LTO plugin by itself
  # unless it is named one).
  foreach(step CREATE APPEND)
    string(REPLACE "<CMAKE_AR> " "<CMAKE_AR> --plugin /dev/null " CMAKE_CXX_ARCHIVE_${step}
           "${CMAKE_CXX_ARCHIVE_${step}}")
  endforeach()
  string(REPLACE "<CMAKE_RANLIB> " "<CMAKE_RANLIB> --plugin /dev/null " CMAKE_CXX_ARCHIVE_FINISH
         "${CMAKE_CXX_ARCHIVE_FINISH}")
endif()

# A library that stays plain C++, optimised harder.
function(tavolette_plain_library target)
  if(TAVOLETTE_OPTIMISE)
    target_compile_options(${target} PRIVATE -O3)
  endif()
  if(TAVOLETTE_LTO)
    target_compile_options(${target} PRIVATE -flto=auto -ffat-lto-objects)
  endif()
endfunction()

# An executable whose speed is the plain libraries' speed: linked with
# link-time optimisation. Every other executable is linked without.
function(tavolette_fast_executable target)
  set_property(TARGET ${target} PROPERTY TAVOLETTE_FAST TRUE)
  if(TAVOLETTE_LTO)
    target_link_options(${target} PRIVATE -flto=auto)
  endif()
endfunction()

# Whether `target` links a library whose name matches `pattern`, itself or
# through the project's own libraries.
function(tavolette_links target pattern out)
  string(MAKE_C_IDENTIFIER "TAVOLETTE_LINKS_${target}_${pattern}" known_as)
  get_property(known GLOBAL PROPERTY ${known_as} SET)
  if(NOT known)
    set(found FALSE)
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
      get_target_property(direct ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(library IN LISTS direct interface)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(library MATCHES "${pattern}")
          set(found TRUE)
        elseif(TARGET ${library})
          tavolette_links(${library} "${pattern}" found)
        endif()
        if(found)
          break()
        endif()
      endforeach()
    endif()
    set_property(GLOBAL PROPERTY ${known_as} ${found})
  endif()
  get_property(found GLOBAL PROPERTY ${known_as})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# After every target is made: an executable that is not fast links without
# link-time optimisation; a target that links no Qt needs no Qt code
# generation (moc, which AUTOMOC runs for every target).
function(tavolette_finish_targets)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(fast ${target} TAVOLETTE_FAST)
      if(TAVOLETTE_LTO AND type STREQUAL "EXECUTABLE" AND NOT fast)
        target_link_options(${target} PRIVATE -fno-lto)
      endif()
      tavolette_links(${target} "^Qt6::" qt)
      if(NOT qt)
        set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
      endif()
    endforeach()
  endwhile()
endfunction()
