# What the desktop shows of a game: its menu entry, its icon in the sizes the
# icon theme looks in, and its AppStream file for software centres.

# The AppStream ids are <base>.<game>; the screenshots are published under
# the screenshot address as <game>.png (tools/make-screenshots.sh takes them).
set(TAVOLETTE_APP_ID_BASE "io.github.tavolette")
set(TAVOLETTE_HOMEPAGE "https://tavolette.github.io" CACHE STRING "The project's web page")
set(TAVOLETTE_SCREENSHOT_URL "${TAVOLETTE_HOMEPAGE}/screenshots" CACHE STRING
    "Where the screenshots of the AppStream files are published")
# The day of this version's release, for the release notes.
set(TAVOLETTE_RELEASE_DATE "2026-12-18")
set(TAVOLETTE_ICON_SIZES 16 22 24 32 48 64 128 256)

# Installs the menu entry; its Exec names the installed program by its full
# path, which only the install knows (the prefix may change there).
function(tavolette_menu_entry game entry)
  set(stage ${CMAKE_CURRENT_BINARY_DIR}/menu)
  file(MAKE_DIRECTORY ${stage})
  install(CODE "
    set(ENTRY \"${entry}\")
    set(PROGRAM \"${game}\")
    set(BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(STAGE \"${stage}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
endfunction()

# The scalable icon and a PNG of each fixed size, rendered from it.
function(tavolette_icons game svg)
  set(icon tavolette-${game})
  set(outputs)
  foreach(size IN LISTS TAVOLETTE_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${icon}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND render_icon ${svg} ${png} ${size}
      DEPENDS ${svg} render_icon VERBATIM)
    list(APPEND outputs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(${game}_icons ALL DEPENDS ${outputs})
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${icon}.svg)
endfunction()

# The AppStream file, filled in from its template; returns its path.
function(tavolette_metainfo game template out)
  set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/metainfo/${TAVOLETTE_APP_ID_BASE}.${game}.metainfo.xml)
  configure_file(${template} ${metainfo} @ONLY)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  set(${out} ${metainfo} PARENT_SCOPE)
endfunction()
