#pragma once

#include "cards/CardStyle.h"

// Qt
#include <QString>

class CImageTable;

// Renders every card bitmap one program uses (faces in both languages, the
// four backs, the placeholder and, for Bavarian, the German-suited faces)
// into the table, CARD_WIDTH x CARD_HEIGHT logical pixels at the given pixel
// ratio. Faces come from the SVG decks of kdegames-card-data; a deck that is
// missing or cannot be read gives plain drawn cards instead. False when a
// deck is there but could not be read, which the person should be told.
bool RenderCardArtwork(CImageTable& table, const CCardStyle& style, bool bavarian, qreal devicePixelRatio);

// The same with the deck folders looked up in deckRoot (a "carddecks" folder)
// only.
bool RenderCardArtwork(CImageTable& table, const CCardStyle& style, bool bavarian, qreal devicePixelRatio,
                       const QString& deckRoot);
