# Included by platform/qt/CMakeLists.txt: the card bitmaps, rendered at
# start-up from the kdegames-card-data SVG decks.
set(CARD_ARTWORK_SOURCES
  BavarianArt.cpp
  CardArtwork.cpp
  CardBacks.cpp
  CardDecks.cpp
  CardPainting.cpp
)
