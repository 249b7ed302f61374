/*
 * Holds the names, inks and basic drawing steps that card pictures share. A card number from 1 to
 * 32 is split into a suit block and a rank index, which pick entries from the tables. To paint,
 * make an image with NewCardImage, open a painter on it with BeginPainting, then draw in logical
 * pixels.
 */
#include "cardart/CardPainting.h"

namespace cardart {

// The order is fixed by BlockOf(): cards 1-8 are diamonds, 9-16 hearts, and FrenchInk() takes the
// first two blocks as red.
const char* const SUIT_IDS[4] = {"diamond", "heart", "spade", "club"};
const char* const RANK_IDS[8] = {"7", "8", "9", "10", "jack", "queen", "king", "1"};
const char* const GERMAN_RANKS[8] = {"7", "8", "9", "10", "B", "D", "K", "A"};
const char* const ENGLISH_RANKS[8] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
const char* const BAVARIAN_RANKS[8] = {"7", "8", "9", "10", "U", "O", "K", "A"};
const char* const BAVARIAN_SUITS[4] = {"Schellen", "Herz", "Gras", "Eichel"};

const QColor INK_RED(255, 0, 0);
const QColor INK_BLACK(0, 0, 0);
const QColor BAVARIAN_INKS[4] = {QColor(196, 120, 0), QColor(220, 0, 0), QColor(30, 120, 40), QColor(120, 70, 20)};

// Card 13 has rank index 12 % 8 = 4 and block 12 / 8 = 1, giving "jack_heart". Numbers outside
// 1-32 would read beyond the tables.
QString ElementId(int number)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(RANK_IDS[RankIndexOf(number)]),
                                       QLatin1String(SUIT_IDS[BlockOf(number)]));
}

namespace {
// Inset by half a pixel so that the one-pixel edge, centred on this line, stays wholly inside the
// image.
const QRectF CARD_OUTLINE(0.5, 0.5, CARD_WIDTH - 1, CARD_HEIGHT - 1);
constexpr qreal CARD_RADIUS = 3;
} // namespace

QImage NewCardImage(qreal dpr)
{
    QImage image(qRound(CARD_WIDTH * dpr), qRound(CARD_HEIGHT * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, and the area outside the rounded corners is not painted
    // later.
    image.fill(Qt::transparent);
    return image;
}

void BeginPainting(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

void DrawCardShape(QPainter& painter, const QBrush& fill)
{
    painter.setPen(QPen(INK_BLACK, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(CARD_OUTLINE, CARD_RADIUS, CARD_RADIUS);
}

QFont IndexFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QPainterPath CentredText(const QString& text, const QFont& font, qreal centreX, qreal top, qreal maxWidth)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return path;
    const qreal squeeze = box.width() > maxWidth ? maxWidth / box.width() : 1;
    QTransform place;
    place.translate(centreX, top);
    place.scale(squeeze, 1);
    // Transforms apply last to first: the ink's top centre moves to the origin, is squeezed there,
    // then goes to its place. Ink 20 wide with maxWidth 10 is halved in width but keeps its
    // height.
    place.translate(-box.center().x(), -box.top());
    return place.map(path);
}

} // namespace cardart
