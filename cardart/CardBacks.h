#pragma once

// Qt
#include <QPixmap>

// The four card backs and the empty-pile placeholder, drawn, not taken from
// a deck.
namespace cardart {

// Design 1 blue lattice, 2 red diamonds, 3 green and gold ornament,
// 4 purple scales.
QPixmap Back(int design, qreal dpr);
// A dark red card with a white ring.
QPixmap Placeholder(qreal dpr);

} // namespace cardart
