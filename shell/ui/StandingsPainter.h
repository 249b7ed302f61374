#pragma once

// Qt
#include <QPixmap>

// The pictures of the results dialog and the ranking list, drawn rather
// than loaded: the winner's trophy in a laurel wreath with a fan of cards,
// a silver and a bronze medal, and a rosette for the fourth place.
enum class CStandingsArt { Winner, Silver, Bronze, Rosette, None };

// The picture a resource number stands for (see StandingsResources.h).
CStandingsArt StandingsArtFor(int resource);

// A square picture of `logicalSize` pixels, sharp at `devicePixelRatio`.
QPixmap StandingsPicture(CStandingsArt art, int logicalSize, qreal devicePixelRatio);
