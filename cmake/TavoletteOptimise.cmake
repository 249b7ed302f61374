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

# Precompiled Qt headers: a Qt source spends most of its compile time
# reading Qt's headers, so they are read once for the programs' code and once
# for the tests (built with other flags), each time by a donor target whose
# precompiled headers the other Qt targets take over. Off by default where a
# compiler cache is in use: ccache does not keep sources that use them
# unless it is told to be sloppy about them.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(pch_default OFF)
else()
  set(pch_default ON)
endif()
option(TAVOLETTE_PCH "Precompile the Qt headers" ${pch_default})
define_property(DIRECTORY PROPERTY TAVOLETTE_QT_HEADER_DONOR INHERITED)
set(TAVOLETTE_QT_HEADERS
  <QApplication> <QBoxLayout> <QCheckBox> <QDialog> <QGroupBox> <QLabel> <QLineEdit> <QMenu>
  <QMessageBox> <QPainter> <QPixmap> <QPushButton> <QString> <QTimer> <QWidget>
  <functional> <memory> <string> <vector>)

# Makes `donor`, whose precompiled headers (the Qt headers above and those
# after HEADERS, with the LIBRARIES they come from) the targets of its folder
# and below take over when they link Qt and those libraries, as their
# definitions must match. Its flags are the folder's.
function(tavolette_qt_header_donor donor)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  set_property(DIRECTORY PROPERTY TAVOLETTE_QT_HEADER_DONOR ${donor})
  if(NOT TAVOLETTE_PCH)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${donor}.cpp CONTENT "// Holds the precompiled headers.\n")
  add_library(${donor} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${donor}.cpp)
  set_property(TARGET ${donor} PROPERTY AUTOMOC OFF)
  set_property(TARGET ${donor} PROPERTY TAVOLETTE_DONOR_LIBRARIES ${arg_LIBRARIES})
  target_link_libraries(${donor} PRIVATE Qt6::Widgets ${arg_LIBRARIES})
  target_precompile_headers(${donor} PRIVATE ${TAVOLETTE_QT_HEADERS} ${arg_HEADERS})
endfunction()

# Whether `target` may take over the donor's precompiled headers.
function(tavolette_fits_donor target donor out)
  set(fits TRUE)
  get_property(libraries TARGET ${donor} PROPERTY TAVOLETTE_DONOR_LIBRARIES)
  foreach(library IN LISTS libraries)
    tavolette_links(${target} "^${library}$" linked)
    if(NOT linked)
      set(fits FALSE)
    endif()
  endforeach()
  set(${out} ${fits} PARENT_SCOPE)
endfunction()

# After every target is made: an executable that is not fast links without
# link-time optimisation; a target that links no Qt needs no Qt code
# generation (moc, which AUTOMOC runs for every target); one that does takes
# the precompiled Qt headers of its folder's donor.
function(tavolette_finish_targets)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(donor DIRECTORY ${folder} PROPERTY TAVOLETTE_QT_HEADER_DONOR)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY" OR target STREQUAL donor)
        continue()
      endif()
      get_target_property(fast ${target} TAVOLETTE_FAST)
      if(TAVOLETTE_LTO AND type STREQUAL "EXECUTABLE" AND NOT fast)
        target_link_options(${target} PRIVATE -fno-lto)
      endif()
      tavolette_links(${target} "^Qt6::" qt)
      if(NOT qt)
        set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
      elseif(TAVOLETTE_PCH AND donor)
        tavolette_fits_donor(${target} ${donor} fits)
        if(fits)
          target_precompile_headers(${target} REUSE_FROM ${donor})
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
