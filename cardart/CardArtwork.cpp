#include "cardart/CardArtwork.h"

#include "cards/CardImages.h"
#include "cardart/BavarianArt.h"
#include "cardart/CardBacks.h"
#include "cardart/CardDecks.h"
#include "cardart/CardPainting.h"
#include "platform/qt/ImageTable.h"

using namespace cardart;

namespace {

// svg-standard is drawn on the 71 x 96 grid itself: its indices and pips land
// on whole pixels and its index sits in the strip a covered card shows. The
// other French decks blur at this size or index the top right corner.
constexpr char FRENCH_DECK[] = "svg-standard";
constexpr char BAVARIAN_DECK[] = "svg-xskat-german";

// B and D in the slab-serif style of svg-standard's own K and A (12 pixels
// high, 1.5-pixel strokes), origin at the top left of the letter.
QPainterPath SlabLetter(char letter)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (letter == 'B') {
        path.moveTo(0, 0);
        path.lineTo(5.5, 0);
        path.cubicTo(7.6, 0, 8.75, 1.1, 8.75, 3);
        path.cubicTo(8.75, 4.2, 8.1, 5.1, 7, 5.6);
        path.cubicTo(8.4, 6, 9.25, 7.2, 9.25, 8.7);
        path.cubicTo(9.25, 10.8, 7.9, 12, 5.6, 12);
        path.lineTo(0, 12);
        path.lineTo(0, 10.5);
        path.lineTo(1, 10.5);
        path.lineTo(1, 1.5);
        path.lineTo(0, 1.5);
        path.closeSubpath();
        path.moveTo(2.5, 1.5);
        path.lineTo(5.2, 1.5);
        path.cubicTo(6.5, 1.5, 7.2, 2.1, 7.2, 3.2);
        path.cubicTo(7.2, 4.3, 6.5, 4.9, 5.2, 4.9);
        path.lineTo(2.5, 4.9);
        path.closeSubpath();
        path.moveTo(2.5, 6.4);
        path.lineTo(5.4, 6.4);
        path.cubicTo(6.9, 6.4, 7.7, 7.2, 7.7, 8.5);
        path.cubicTo(7.7, 9.8, 6.9, 10.5, 5.4, 10.5);
        path.lineTo(2.5, 10.5);
        path.closeSubpath();
    } else {
        path.moveTo(0, 0);
        path.lineTo(4.8, 0);
        path.cubicTo(7.6, 0, 9.25, 2.2, 9.25, 6);
        path.cubicTo(9.25, 9.8, 7.6, 12, 4.8, 12);
        path.lineTo(0, 12);
        path.lineTo(0, 10.5);
        path.lineTo(1, 10.5);
        path.lineTo(1, 1.5);
        path.lineTo(0, 1.5);
        path.closeSubpath();
        path.moveTo(2.5, 1.5);
        path.lineTo(4.6, 1.5);
        path.cubicTo(6.6, 1.5, 7.7, 3.1, 7.7, 6);
        path.cubicTo(7.7, 8.9, 6.6, 10.5, 4.6, 10.5);
        path.lineTo(2.5, 10.5);
        path.closeSubpath();
    }
    return path;
}

// svg-standard's rank letter sits in x 3-10, y 4-16 (the Q's tail reaches 18),
// the small pip below it from y 19, the court picture from x 12; the bottom
// index is the same turned about the centre.
const QRectF STANDARD_LETTER_AREA(1.5, 3.5, 10, 15);
const QPointF STANDARD_LETTER_ORIGIN(2, 4);

void ReletterStandardCourt(QPainter& painter, char letter, const QColor& ink)
{
    const QPainterPath glyph = SlabLetter(letter).translated(STANDARD_LETTER_ORIGIN);
    InBothCorners(painter, [&] {
        painter.fillRect(STANDARD_LETTER_AREA, Qt::white);
        painter.fillPath(glyph, ink);
    });
}

QString FrenchSuitGlyph(int block)
{
    static const char16_t glyphs[4] = {u'\u2666', u'\u2665', u'\u2660', u'\u2663'};
    return QString(QChar(glyphs[block]));
}

// A card that needs no deck: rank and suit in both corners and in the middle.
void DrawPlainFace(QPainter& painter, const QString& rank, const QString& suitMark, const QString& suitName,
                   const QColor& ink)
{
    DrawCardShape(painter, Qt::white);
    const QPainterPath rankPath = CentredText(rank, IndexFont(11), INDEX_CENTRE_X, INDEX_LETTER_TOP, INDEX_WIDTH);
    const QPainterPath markPath = CentredText(suitMark, IndexFont(10), INDEX_CENTRE_X, INDEX_MARK_TOP, INDEX_WIDTH);
    InBothCorners(painter, [&] {
        painter.fillPath(rankPath, ink);
        painter.fillPath(markPath, ink);
    });
    painter.setPen(ink);
    painter.setFont(IndexFont(suitName.isEmpty() ? 30 : 10));
    painter.drawText(QRectF(4, 30, CARD_WIDTH - 8, 36), Qt::AlignCenter, suitName.isEmpty() ? suitMark : suitName);
}

QPixmap FrenchFace(const CDeck* deck, int number, bool german, qreal dpr)
{
    const int rank = RankIndexOf(number);
    const bool relettered = german && (rank == RANK_INDEX_JACK || rank == RANK_INDEX_QUEEN);
    QImage image = NewCardImage(dpr);
    QPainter painter;
    BeginPainting(painter, image);
    if (deck) {
        deck->renderer->render(&painter, ElementId(number), QRectF(0, 0, CARD_WIDTH, CARD_HEIGHT));
        if (relettered)
            ReletterStandardCourt(painter, rank == RANK_INDEX_JACK ? 'B' : 'D', FrenchInk(number));
    } else {
        DrawPlainFace(painter, QLatin1String(german ? GERMAN_RANKS[rank] : ENGLISH_RANKS[rank]),
                      FrenchSuitGlyph(BlockOf(number)), QString(), FrenchInk(number));
    }
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap BavarianFace(const CBavarianArt& art, const QPainterPath& rankLetter, int number, qreal dpr)
{
    const int block = BlockOf(number);
    QImage image = NewCardImage(dpr);
    QPainter painter;
    BeginPainting(painter, image);
    if (!art.faces.empty()) {
        DrawCardShape(painter, Qt::white);
        const CFaceArt& face = art.faces[number - 1];
        // Centred on whole device pixels, so the art is copied, not resampled.
        const QPointF centre = QPointF(CARD_WIDTH, CARD_HEIGHT) * dpr / 2 - face.centre;
        painter.drawImage(QPointF(qRound(centre.x()), qRound(centre.y())) / dpr, face.image);
        if (art.ownIndex) {
            InBothCorners(painter, [&] { painter.fillPath(rankLetter, INK_BLACK); });
            painter.drawImage(QPointF(0, 0), art.indexMarks[block]);
        }
    } else {
        const QString suit = QLatin1String(BAVARIAN_SUITS[block]);
        DrawPlainFace(painter, QLatin1String(BAVARIAN_RANKS[RankIndexOf(number)]), suit.left(1), suit,
                      BAVARIAN_INKS[block]);
    }
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace

bool RenderCardArtwork(CImageTable& table, const CCardStyle& style, bool bavarian, qreal devicePixelRatio)
{
    return RenderCardArtwork(table, style, bavarian, devicePixelRatio, QString());
}

bool RenderCardArtwork(CImageTable& table, const CCardStyle& style, bool bavarian, qreal devicePixelRatio,
                       const QString& deckRoot)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // The German deck takes longest to read and draw: a second thread does it
    // while this one draws the rest.
    CDeckFile bavarianFile;
    std::future<CBavarianArt> bavarianArt;
    if (bavarian) {
        bavarianFile = FindDeck(deckRoot, BAVARIAN_DECK);
        bavarianArt = StartBavarianArt(bavarianFile.path, dpr);
    }

    const CDeckFile frenchFile = FindDeck(deckRoot, FRENCH_DECK);
    const CDeck* french = FrenchDeck(frenchFile.path);
    const bool decksRead = !frenchFile.broken && (french || frenchFile.path.isEmpty());
    for (int number = 1; number <= 32; ++number) {
        table.Insert(FaceImage(style, number, true), FrenchFace(french, number, true, dpr));
        const int english = FaceImage(style, number, false);
        if (english != FaceImage(style, number, true))
            table.Insert(english, FrenchFace(french, number, false, dpr));
    }
    for (int setting = 1; setting <= 4; ++setting)
        table.Insert(BackImage(style, setting), Back(setting, dpr));
    table.Insert(style.placeholder, Placeholder(dpr));

    if (!bavarian)
        return decksRead;
    QPainterPath rankLetters[8];
    for (int rank = 0; rank < 8; ++rank) {
        rankLetters[rank] = CentredText(QLatin1String(BAVARIAN_RANKS[rank]), IndexFont(11), INDEX_CENTRE_X,
                                        INDEX_LETTER_TOP, INDEX_WIDTH);
    }
    const CBavarianArt art = bavarianArt.get();
    for (int number = 1; number <= 32; ++number) {
        table.Insert(BavarianFaceImage(style, number),
                     BavarianFace(art, rankLetters[RankIndexOf(number)], number, dpr));
    }
    return decksRead && !bavarianFile.broken && (!art.faces.empty() || bavarianFile.path.isEmpty());
}
