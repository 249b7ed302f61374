# `make package`: a Debian package from the install rules, through CPack.
# The Makefile configures a tree of its own for it (build-deb/) with the
# Debian games' layout: programs in /usr/games, data in
# /usr/share/games/tavolette. Shared libraries are found by dpkg-shlibdeps;
# the data the programs read from other packages is named here.

# The changelog and copyright every Debian package carries in its doc folder.
function(tavolette_package_docs)
  set(docs ${CMAKE_BINARY_DIR}/doc)
  add_custom_command(OUTPUT ${docs}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${docs}/changelog
    COMMAND gzip -9nf ${docs}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
  add_custom_target(package_docs ALL DEPENDS ${docs}/changelog.gz)
  # Named after the package, not the project.
  install(FILES ${docs}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavolette)
endfunction()
tavolette_package_docs()

set(TAVOLETTE_MAINTAINER "Tavolette developers <tavolette@tavolette.github.io>" CACHE STRING
    "The package's maintainer, name and mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavolette)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavolette developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card games Zim Zim, Quarle and Drumble for one person")
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three card games at a green table, each a program of its own, played against
up to three computer players:
 - Zim Zim: match the top card in suit or rank and be the first to lay down
   all your cards; sevens, eights and jacks have their own effects.
 - Quarle: name the hitting card and trump, then take the most tricks; with a
   French or a Bavarian deck.
 - Drumble (Drommel): lay as many matching cards as you like, and mind the
   nines.

Every refused move is explained; the games keep scores and a high-score list,
play sounds and a looping tune, and speak German or English.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVOLETTE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVOLETTE_HOMEPAGE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, not linked: the card decks, a SoundFont for the tunes
# (any the sound system looks for), Qt's German texts and the fonts the table
# names. Qt's X11 plugin and its SVG plugins come with the libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "kdegames-card-data-kf5, timgm6mb-soundfont | fluid-soundfont-gm | sf3-soundfont-gm, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# Installs with DESTDIR under the real prefix, so what the install writes
# (the menu entries' Exec) names /usr, not CPack's staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
