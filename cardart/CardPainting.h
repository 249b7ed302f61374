#pragma once

#include "cards/CardStyle.h"

// Qt
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

// What every card picture is drawn with: names of the decks' elements, the
// card's shape and the corners that carry its index.
namespace cardart {

extern const char* const SUIT_IDS[4];
extern const char* const RANK_IDS[8];
extern const char* const GERMAN_RANKS[8];
extern const char* const ENGLISH_RANKS[8];
extern const char* const BAVARIAN_RANKS[8];
extern const char* const BAVARIAN_SUITS[4];

constexpr int RANK_INDEX_JACK = 4;
constexpr int RANK_INDEX_QUEEN = 5;

extern const QColor INK_RED;
extern const QColor INK_BLACK;
extern const QColor BAVARIAN_INKS[4];

// The index column of the cards we letter ourselves: left of the German
// deck's pips (from x 19) and court pictures (from x 13).
constexpr qreal INDEX_CENTRE_X = 7.5;
constexpr qreal INDEX_LETTER_TOP = 3.5;
constexpr qreal INDEX_WIDTH = 10;
constexpr qreal INDEX_MARK_TOP = 15;
constexpr qreal INDEX_MARK_HEIGHT = 8;

inline int BlockOf(int number) { return (number - 1) / 8; }
inline int RankIndexOf(int number) { return (number - 1) % 8; }
inline QColor FrenchInk(int number) { return BlockOf(number) < 2 ? INK_RED : INK_BLACK; }
// "jack_heart", "1_club": the element of card 1-32 in a deck.
QString ElementId(int number);

QImage NewCardImage(qreal dpr);
void BeginPainting(QPainter& painter, QImage& image);
// The rounded card with the one-pixel black edge of the deck's faces.
void DrawCardShape(QPainter& painter, const QBrush& fill);
QFont IndexFont(int pixelSize);
// Text as an outline whose ink is centred on centreX with its top at top,
// squeezed to maxWidth (a "10" in the narrow index column).
QPainterPath CentredText(const QString& text, const QFont& font, qreal centreX, qreal top, qreal maxWidth);

// Draws at the top left as given and, turned about the card's centre, at the
// bottom right: the two corners that carry a card's index.
template <typename Draw>
void InBothCorners(QPainter& painter, Draw draw)
{
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            painter.translate(CARD_WIDTH, CARD_HEIGHT);
            painter.rotate(180);
        }
        draw();
        painter.restore();
    }
}

} // namespace cardart
