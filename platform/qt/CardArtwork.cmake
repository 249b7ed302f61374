# Included by platform/qt/CMakeLists.txt before it creates platform_qt: the
# card bitmaps, rendered at start-up from the kdegames-card-data SVG decks.
set(CARD_ARTWORK_SOURCES
  CardArtwork.cpp
  CardArtwork.h
)

# zlib unpacks the German deck, which is edited before Qt parses it. The link
# is added once the directory is read, when platform_qt exists.
find_package(ZLIB REQUIRED)

function(card_artwork_link_zlib)
  target_link_libraries(platform_qt PRIVATE ZLIB::ZLIB)
endfunction()
cmake_language(DEFER CALL card_artwork_link_zlib)
