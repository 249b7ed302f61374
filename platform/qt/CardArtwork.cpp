#include "platform/qt/CardArtwork.h"

#include "cards/CardImages.h"
#include "platform/qt/ImageTable.h"

// Qt
#include <QByteArrayMatcher>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThread>
#include <QtMath>
// Std
#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>
// zlib
#include <zlib.h>

namespace {

// svg-standard is drawn on the 71 x 96 grid itself: its indices and pips land
// on whole pixels and its index sits in the strip a covered card shows. The
// other French decks blur at this size or index the top right corner.
constexpr char FRENCH_DECK[] = "svg-standard";
constexpr char BAVARIAN_DECK[] = "svg-xskat-german";

// Element names by suit block (diamonds, hearts, spades, clubs); the German
// deck names Schellen, Herz, Gras and Eichel the same way.
const char* const SUIT_IDS[4] = {"diamond", "heart", "spade", "club"};
const char* const RANK_IDS[8] = {"7", "8", "9", "10", "jack", "queen", "king", "1"};
const char* const GERMAN_RANKS[8] = {"7", "8", "9", "10", "B", "D", "K", "A"};
const char* const ENGLISH_RANKS[8] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
const char* const BAVARIAN_RANKS[8] = {"7", "8", "9", "10", "U", "O", "K", "A"};
const char* const BAVARIAN_SUITS[4] = {"Schellen", "Herz", "Gras", "Eichel"};

constexpr int RANK_INDEX_JACK = 4;
constexpr int RANK_INDEX_QUEEN = 5;

const QColor INK_RED(255, 0, 0);
const QColor INK_BLACK(0, 0, 0);
const QColor BAVARIAN_INKS[4] = {QColor(196, 120, 0), QColor(220, 0, 0), QColor(30, 120, 40), QColor(120, 70, 20)};

int BlockOf(int number) { return (number - 1) / 8; }
int RankIndexOf(int number) { return (number - 1) % 8; }
QColor FrenchInk(int number) { return BlockOf(number) < 2 ? INK_RED : INK_BLACK; }

QString ElementId(int number)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(RANK_IDS[RankIndexOf(number)]),
                                       QLatin1String(SUIT_IDS[BlockOf(number)]));
}

const QRectF CARD_OUTLINE(0.5, 0.5, CARD_WIDTH - 1, CARD_HEIGHT - 1);
constexpr qreal CARD_RADIUS = 3;

QImage NewCardImage(qreal dpr)
{
    QImage image(qRound(CARD_WIDTH * dpr), qRound(CARD_HEIGHT * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

void BeginPainting(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

// The rounded card with the one-pixel black edge of the deck's faces.
void DrawCardShape(QPainter& painter, const QBrush& fill)
{
    painter.setPen(QPen(INK_BLACK, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(CARD_OUTLINE, CARD_RADIUS, CARD_RADIUS);
}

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

QFont IndexFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// ---- Deck files -----------------------------------------------------------

// The SVG file a deck's index.desktop names; empty when the deck is missing.
QString DeckFile(const QString& deckRoot, const char* deck)
{
    QString folder;
    if (deckRoot.isEmpty()) {
        folder = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                        QStringLiteral("carddecks/") + QLatin1String(deck),
                                        QStandardPaths::LocateDirectory);
    } else {
        folder = deckRoot + QLatin1Char('/') + QLatin1String(deck);
    }
    if (folder.isEmpty())
        return {};
    QFile index(folder + QStringLiteral("/index.desktop"));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!index.atEnd()) {
        const QByteArray line = index.readLine().trimmed();
        if (line.startsWith("SVG=")) {
            const QString file = folder + QLatin1Char('/') + QString::fromUtf8(line.mid(4).trimmed());
            return QFile::exists(file) ? file : QString();
        }
    }
    return {};
}

struct CDeck {
    std::unique_ptr<QSvgRenderer> renderer;
    // The German deck: true when its upper halves are laid out on our grid
    // (see HalvesDocument), else its cards are drawn one by one.
    bool halves = false;
    // A whole card's bounds in document units, for drawing it by element.
    QRectF cardBounds;
};

// Parsed decks live as long as the application: parsing costs more than
// drawing, and a program renders again when its screen's pixel ratio changes.
// The German deck is read on a second thread, hence the lock.
std::mutex g_deckCacheLock;
std::map<QString, CDeck> g_deckCache;

const CDeck* CachedDeck(const QString& file)
{
    std::lock_guard<std::mutex> lock(g_deckCacheLock);
    auto found = g_deckCache.find(file);
    return found == g_deckCache.end() ? nullptr : &found->second;
}

const CDeck* CacheDeck(const QString& file, CDeck deck)
{
    // Owned by the main thread like the rest of the program's objects.
    if (QCoreApplication* app = QCoreApplication::instance())
        deck.renderer->moveToThread(app->thread());
    std::lock_guard<std::mutex> lock(g_deckCacheLock);
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) {
        // Drop the documents while Qt's font and image caches still exist.
        qAddPostRoutine([] {
            std::lock_guard<std::mutex> clearLock(g_deckCacheLock);
            g_deckCache.clear();
            cleanupRegistered = false;
        });
        cleanupRegistered = true;
    }
    return &g_deckCache.emplace(file, std::move(deck)).first->second;
}

bool HasAllCards(const QSvgRenderer& renderer, const QString& prefix)
{
    for (int number = 1; number <= 32; ++number) {
        if (!renderer.elementExists(prefix + ElementId(number)))
            return false;
    }
    return true;
}

const CDeck* FrenchDeck(const QString& file)
{
    if (file.isEmpty())
        return nullptr;
    if (const CDeck* cached = CachedDeck(file))
        return cached;
    CDeck deck;
    deck.renderer = std::make_unique<QSvgRenderer>(file);
    if (!deck.renderer->isValid() || !HasAllCards(*deck.renderer, QString()))
        return nullptr;
    return CacheDeck(file, std::move(deck));
}

// ---- The German-suited deck -----------------------------------------------

// The deck builds a card on a 144.8 x 224.8 box from a frame (outline and
// corner pips), its upper half "g-<card>" placed at (6, 6), the same half
// turned about the centre (72, 111.8), and a shading overlay. We take only
// the halves, with the deck's index letters hidden (5 pixels high at our
// size): the cards get our white frame and larger indices instead.
//
// QSvgRenderer, asked for one element, first measures it by stroking every
// path, which for this detailed deck costs as much as drawing it. Drawing a
// whole document needs no measuring, so the upper halves are laid out on a
// grid of our own and drawn in one pass; each lower half is the upper one
// turned pixel for pixel.
const QSizeF GERMAN_CARD(144.8, 224.8);
const QPointF GERMAN_HALF_AT(6, 6);
const QPointF GERMAN_CENTRE(72, 111.8);
constexpr qreal GERMAN_SCALE = CARD_HEIGHT / 224.8;
const char* const GERMAN_INDEX_GLYPHS[] = {"i1", "i7", "i8", "i9", "i10", "iu", "io", "ik"};
// The suit symbols by block: Schellen, Herz, Gras, Eichel.
const char* const GERMAN_SYMBOLS[4] = {"bell", "heart", "leaf", "acorn"};

// The grid, in logical pixels. Card centres fall on even coordinates, which
// stay on pixel edges or centres at any pixel ratio in steps of 0.25, so that
// turning about them maps pixels onto pixels.
constexpr qreal CELL_WIDTH = 72;
constexpr qreal CELL_HEIGHT = 100;
constexpr int SHEET_COLUMNS = 8;
constexpr int SHEET_ROWS = 4;
constexpr qreal SHEET_LEFT = 10000; // document units, clear of the deck's own samples

QPointF SheetCentre(int number)
{
    const int index = number - 1;
    return {(index % SHEET_COLUMNS) * CELL_WIDTH + 32, (index / SHEET_COLUMNS) * CELL_HEIGHT + 48};
}

QByteArray ReadSvg(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = input.readAll();
    if (!data.startsWith("\x1f\x8b"))
        return data;
    z_stream stream{};
    if (data.size() < 18 || inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    // gzip ends with the unpacked size, so one buffer and one call do.
    const auto* tail = reinterpret_cast<const uchar*>(data.constData() + data.size() - 4);
    const quint32 size = tail[0] | tail[1] << 8 | tail[2] << 16 | quint32(tail[3]) << 24;
    if (size > 64 * 1024 * 1024) {
        inflateEnd(&stream);
        return {};
    }
    QByteArray text(qsizetype(size), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = size;
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? text : QByteArray();
}

// The deck's definitions, index letters hidden, followed by our grid of upper
// halves; empty when the file has no <defs> to keep.
QByteArray HalvesDocument(const QByteArray& xml)
{
    // The deck keeps its cards in <defs> and shows a few samples after them;
    // the samples give way to the grid.
    const qsizetype defsEnd = xml.lastIndexOf("</defs>");
    if (defsEnd < 0)
        return {};
    const qsizetype kept = defsEnd + 7;
    // One pass over the file: every index letter's id begins id="i.
    std::vector<qsizetype> hides;
    const QByteArrayMatcher idStart("id=\"i");
    for (qsizetype at = idStart.indexIn(xml); at >= 0 && at < kept; at = idStart.indexIn(xml, at + 1)) {
        for (const char* glyph : GERMAN_INDEX_GLYPHS) {
            const QByteArray id = QByteArray("id=\"") + glyph + '"';
            if (QByteArrayView(xml).sliced(at).startsWith(id))
                hides.push_back(at + id.size());
        }
    }
    QByteArray document;
    document.reserve(kept + 8 * 16 + 32 * 80);
    qsizetype from = 0;
    for (qsizetype hide : hides) {
        document.append(xml.constData() + from, hide - from);
        document.append(" opacity=\"0\"");
        from = hide;
    }
    document.append(xml.constData() + from, kept - from);
    for (int number = 1; number <= 32; ++number) {
        const QPointF at = SheetCentre(number) / GERMAN_SCALE - GERMAN_CENTRE + GERMAN_HALF_AT + QPointF(SHEET_LEFT, 0);
        document += QStringLiteral("<use xlink:href=\"#g-%1\" x=\"%2\" y=\"%3\"/>\n")
                        .arg(ElementId(number), QString::number(at.x(), 'f', 4), QString::number(at.y(), 'f', 4))
                        .toUtf8();
    }
    document += "</svg>";
    return document;
}

const CDeck* BavarianDeck(const QString& file)
{
    if (file.isEmpty())
        return nullptr;
    if (const CDeck* cached = CachedDeck(file))
        return cached;

    CDeck deck;
    const QByteArray document = HalvesDocument(ReadSvg(file));
    if (!document.isEmpty()) {
        auto renderer = std::make_unique<QSvgRenderer>(document);
        if (renderer->isValid() && HasAllCards(*renderer, QStringLiteral("g-"))) {
            deck.renderer = std::move(renderer);
            deck.halves = true;
        }
    }
    if (!deck.renderer) {
        // Whole cards one by one: slower and with the deck's small indices,
        // but needing nothing of its construction.
        deck.renderer = std::make_unique<QSvgRenderer>(file);
        if (!deck.renderer->isValid() || !HasAllCards(*deck.renderer, QString()))
            return nullptr;
        deck.cardBounds = deck.renderer->boundsOnElement(QStringLiteral("1_heart"));
        if (deck.cardBounds.isEmpty())
            return nullptr;
    }
    return CacheDeck(file, std::move(deck));
}

// The index column of the cards we letter ourselves: left of the German
// deck's pips (from x 19) and court pictures (from x 13).
constexpr qreal INDEX_CENTRE_X = 7.5;
constexpr qreal INDEX_LETTER_TOP = 3.5;
constexpr qreal INDEX_WIDTH = 10;
constexpr qreal INDEX_MARK_TOP = 15;
constexpr qreal INDEX_MARK_HEIGHT = 8;

// One face's art, pixel ratio set, with the device pixel that goes on the
// card's centre.
struct CFaceArt {
    QImage image;
    QPointF centre;
};

// What the second thread makes of the German deck, as images only: pixmaps
// and fonts stay with the main thread.
struct CBavarianArt {
    bool ownIndex = false;
    std::vector<CFaceArt> faces;
    // By suit block, a card-sized layer with the suit symbol under both
    // index letters.
    std::array<QImage, 4> indexMarks;
};

bool OnPixelGrid(qreal device) { return std::abs(device - std::round(device)) < 1e-6; }

std::vector<CFaceArt> RenderHalves(const CDeck& deck, qreal dpr)
{
    const qreal toDevice = GERMAN_SCALE * dpr;
    QImage sheet(qCeil(SHEET_COLUMNS * CELL_WIDTH * dpr), qCeil(SHEET_ROWS * CELL_HEIGHT * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        deck.renderer->setViewBox(QRectF(SHEET_LEFT, 0, sheet.width() / toDevice, sheet.height() / toDevice));
        deck.renderer->render(&painter);
    }
    // The card box reaches this far from its centre, in device pixels.
    const QPointF reach(std::max(GERMAN_CENTRE.x(), GERMAN_CARD.width() - GERMAN_CENTRE.x()) * toDevice,
                        std::max(GERMAN_CENTRE.y(), GERMAN_CARD.height() - GERMAN_CENTRE.y()) * toDevice);
    std::vector<CFaceArt> faces;
    faces.reserve(32);
    for (int number = 1; number <= 32; ++number) {
        const QPointF centre = SheetCentre(number) * dpr;
        // Rounded outwards; symmetric about the centre when that lies on a
        // pixel edge or centre.
        const QRect pixels = QRectF(centre - reach, centre + reach).toAlignedRect();
        CFaceArt art{sheet.copy(pixels), centre - pixels.topLeft()};
        const QImage upper = art.image;
        QPainter painter(&art.image);
        if (OnPixelGrid(2 * art.centre.x()) && OnPixelGrid(2 * art.centre.y())) {
            painter.drawImage(0, 0, upper.mirrored(true, true));
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(art.centre);
            painter.rotate(180);
            painter.translate(-art.centre);
            painter.drawImage(0, 0, upper);
        }
        painter.end();
        art.image.setDevicePixelRatio(dpr);
        faces.push_back(std::move(art));
    }
    return faces;
}

std::vector<CFaceArt> RenderWholeCards(const CDeck& deck, qreal dpr)
{
    const QSizeF size = deck.cardBounds.size() * (CARD_HEIGHT / deck.cardBounds.height());
    std::vector<CFaceArt> faces;
    faces.reserve(32);
    for (int number = 1; number <= 32; ++number) {
        CFaceArt art{QImage(qCeil(size.width() * dpr), qCeil(size.height() * dpr), QImage::Format_ARGB32_Premultiplied),
                     QPointF(size.width(), size.height()) * dpr / 2};
        art.image.setDevicePixelRatio(dpr);
        art.image.fill(Qt::transparent);
        QPainter painter(&art.image);
        deck.renderer->render(&painter, ElementId(number), QRectF(QPointF(0, 0), size));
        painter.end();
        faces.push_back(std::move(art));
    }
    return faces;
}

QImage IndexMarkLayer(const CDeck& deck, int block, qreal dpr)
{
    QImage layer = NewCardImage(dpr);
    const QString symbol = QLatin1String(GERMAN_SYMBOLS[block]);
    if (!deck.renderer->elementExists(symbol))
        return layer;
    const QRectF bounds = deck.renderer->boundsOnElement(symbol);
    if (bounds.isEmpty())
        return layer;
    const qreal width = INDEX_MARK_HEIGHT * bounds.width() / bounds.height();
    QPainter painter;
    BeginPainting(painter, layer);
    InBothCorners(painter, [&] {
        deck.renderer->render(&painter, symbol,
                              QRectF(INDEX_CENTRE_X - width / 2, INDEX_MARK_TOP, width, INDEX_MARK_HEIGHT));
    });
    return layer;
}

CBavarianArt RenderBavarianArt(const QString& file, qreal dpr)
{
    CBavarianArt art;
    const CDeck* deck = BavarianDeck(file);
    if (!deck)
        return art;
    art.ownIndex = deck->halves;
    art.faces = deck->halves ? RenderHalves(*deck, dpr) : RenderWholeCards(*deck, dpr);
    if (deck->halves) {
        for (int block = 0; block < 4; ++block)
            art.indexMarks[block] = IndexMarkLayer(*deck, block, dpr);
    }
    return art;
}

// ---- Faces ----------------------------------------------------------------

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

// Text as an outline whose ink is centred on centreX with its top at top,
// squeezed to maxWidth (a "10" in the narrow index column).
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
    place.translate(-box.center().x(), -box.top());
    return place.map(path);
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

// ---- Backs and placeholder -----------------------------------------------

const QRectF BACK_PANEL(4, 4, CARD_WIDTH - 8, CARD_HEIGHT - 8);

void DrawBlueLattice(QPainter& painter)
{
    painter.fillRect(BACK_PANEL, QColor(28, 58, 140));
    painter.setPen(QPen(QColor(120, 160, 235), 0.8));
    const qreal step = 6;
    for (qreal d = -CARD_HEIGHT; d < CARD_WIDTH + CARD_HEIGHT; d += step) {
        painter.drawLine(QPointF(d, 0), QPointF(d + CARD_HEIGHT, CARD_HEIGHT));
        painter.drawLine(QPointF(d, 0), QPointF(d - CARD_HEIGHT, CARD_HEIGHT));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 242, 255));
    for (qreal y = 0; y < CARD_HEIGHT; y += step) {
        for (qreal x = (qRound(y / step) % 2) * step / 2; x < CARD_WIDTH; x += step)
            painter.drawEllipse(QPointF(x + 0.5, y + 0.5), 0.8, 0.8);
    }
}

void DrawRedDiamonds(QPainter& painter)
{
    painter.fillRect(BACK_PANEL, QColor(150, 18, 30));
    const qreal w = 9, h = 12;
    painter.setPen(QPen(QColor(240, 200, 120), 0.6));
    for (int row = -1; row * h / 2 < CARD_HEIGHT + h; ++row) {
        for (int column = -1; column * w < CARD_WIDTH + w; ++column) {
            const QPointF centre(column * w + (row % 2 ? w / 2 : 0) + 3.5, row * h / 2 + 4);
            const QPolygonF diamond({centre + QPointF(0, -h / 2), centre + QPointF(w / 2, 0),
                                     centre + QPointF(0, h / 2), centre + QPointF(-w / 2, 0)});
            painter.setBrush((row + 2) % 4 < 2 ? QColor(200, 40, 50) : QColor(120, 10, 22));
            painter.drawPolygon(diamond);
        }
    }
}

void DrawGreenOrnament(QPainter& painter)
{
    const QColor green(18, 84, 48);
    const QColor gold(222, 184, 80);
    painter.fillRect(BACK_PANEL, green);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 120, 70));
    for (qreal y = BACK_PANEL.top() + 2; y < BACK_PANEL.bottom(); y += 4) {
        for (qreal x = BACK_PANEL.left() + 2 + (qRound(y) % 8 ? 2 : 0); x < BACK_PANEL.right(); x += 4)
            painter.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gold, 1));
    painter.drawRect(BACK_PANEL.adjusted(2.5, 2.5, -2.5, -2.5));
    // The medallion: a double ring round a four-leafed rosette.
    const QPointF centre(CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0);
    painter.setPen(QPen(gold, 1.4));
    painter.drawEllipse(centre, 17, 24);
    painter.setPen(QPen(gold, 0.8));
    painter.drawEllipse(centre, 14, 21);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    QPainterPath petal;
    petal.moveTo(0, 0);
    petal.cubicTo(4, -4, 4, -10, 0, -15);
    petal.cubicTo(-4, -10, -4, -4, 0, 0);
    for (int leaf = 0; leaf < 4; ++leaf) {
        painter.save();
        painter.translate(centre);
        painter.rotate(leaf * 90);
        painter.scale(leaf % 2 ? 0.75 : 1, 1);
        painter.drawPath(petal);
        painter.restore();
    }
    painter.setBrush(green);
    painter.drawEllipse(centre, 2.5, 2.5);
    // Corner flourishes, mirrored into each corner.
    for (int corner = 0; corner < 4; ++corner) {
        painter.save();
        painter.translate(centre);
        painter.scale(corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
        painter.translate(-centre);
        const QPointF inner = BACK_PANEL.topLeft() + QPointF(2.5, 2.5);
        painter.setPen(QPen(gold, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(inner - QPointF(9, 9), QSizeF(18, 18)), -90 * 16, 90 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawEllipse(inner + QPointF(5, 5), 1.4, 1.4);
        painter.restore();
    }
}

void DrawPurpleScales(QPainter& painter)
{
    painter.fillRect(BACK_PANEL, QColor(70, 24, 104));
    const qreal radius = 5;
    painter.setPen(QPen(QColor(190, 150, 225), 0.8));
    for (int row = 0; row * radius < CARD_HEIGHT + radius; ++row) {
        const qreal y = row * radius;
        const qreal shift = row % 2 ? radius : 0;
        painter.setBrush(row % 2 ? QColor(96, 40, 138) : QColor(84, 32, 122));
        for (qreal x = -radius + shift; x < CARD_WIDTH + radius; x += 2 * radius) {
            QPainterPath scale;
            scale.moveTo(x - radius, y);
            scale.arcTo(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), 180, 180);
            painter.drawPath(scale);
        }
    }
}

QPixmap Back(int design, qreal dpr)
{
    QImage image = NewCardImage(dpr);
    QPainter painter;
    BeginPainting(painter, image);
    DrawCardShape(painter, Qt::white);
    painter.save();
    painter.setClipRect(BACK_PANEL);
    switch (design) {
    case 1: DrawBlueLattice(painter); break;
    case 2: DrawRedDiamonds(painter); break;
    case 3: DrawGreenOrnament(painter); break;
    default: DrawPurpleScales(painter); break;
    }
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BACK_PANEL);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap Placeholder(qreal dpr)
{
    QImage image = NewCardImage(dpr);
    QPainter painter;
    BeginPainting(painter, image);
    DrawCardShape(painter, QColor(112, 12, 16));
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0), 20, 20);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

std::future<CBavarianArt> StartBavarianArt(const QString& file, qreal dpr)
{
    try {
        return std::async(std::launch::async, RenderBavarianArt, file, dpr);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, RenderBavarianArt, file, dpr);
    }
}

} // namespace

void RenderCardArtwork(CImageTable& table, CCardStyle style, bool bavarian, qreal devicePixelRatio)
{
    RenderCardArtwork(table, style, bavarian, devicePixelRatio, QString());
}

void RenderCardArtwork(CImageTable& table, CCardStyle style, bool bavarian, qreal devicePixelRatio,
                       const QString& deckRoot)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // The German deck takes longest to read and draw: a second thread does it
    // while this one draws the rest.
    std::future<CBavarianArt> bavarianArt;
    if (bavarian)
        bavarianArt = StartBavarianArt(DeckFile(deckRoot, BAVARIAN_DECK), dpr);

    const CDeck* french = FrenchDeck(DeckFile(deckRoot, FRENCH_DECK));
    for (int number = 1; number <= 32; ++number) {
        table.Insert(FaceImage(style, number, true), FrenchFace(french, number, true, dpr));
        const int english = FaceImage(style, number, false);
        if (english != FaceImage(style, number, true))
            table.Insert(english, FrenchFace(french, number, false, dpr));
    }
    for (int setting = 1; setting <= 4; ++setting)
        table.Insert(BackImage(style, setting), Back(setting, dpr));
    table.Insert(PlaceholderImage(style), Placeholder(dpr));

    if (!bavarian)
        return;
    QPainterPath rankLetters[8];
    for (int rank = 0; rank < 8; ++rank) {
        rankLetters[rank] = CentredText(QLatin1String(BAVARIAN_RANKS[rank]), IndexFont(11), INDEX_CENTRE_X,
                                        INDEX_LETTER_TOP, INDEX_WIDTH);
    }
    const CBavarianArt art = bavarianArt.get();
    for (int number = 1; number <= 32; ++number) {
        table.Insert(BavarianFaceImage(number),
                     BavarianFace(art, rankLetters[RankIndexOf(number)], number, dpr));
    }
}
