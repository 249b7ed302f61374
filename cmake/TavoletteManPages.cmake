# The manual pages zim.6, quarle.6, drommel.6 in English and German, made by
# tools/make-manpage.py from the game's AppStream file and its --help.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tavolette_man_pages game metainfo)
  list(JOIN TAVOLETTE_GAMES "," games)
  set(outputs)
  foreach(lang en de)
    if(lang STREQUAL "en")
      set(folder man6)
    else()
      set(folder ${lang}/man6)
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${folder}/${game}.6.gz)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${folder}
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make-manpage.py
              $<TARGET_FILE:${game}> ${metainfo} ${lang} ${PROJECT_VERSION} ${TAVOLETTE_RELEASE_DATE} ${games} ${page}
      DEPENDS ${game} ${metainfo} ${PROJECT_SOURCE_DIR}/tools/make-manpage.py VERBATIM)
    list(APPEND outputs ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
  endforeach()
  add_custom_target(${game}_man ALL DEPENDS ${outputs})
endfunction()
