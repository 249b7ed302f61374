#include "cardart/BavarianArt.h"

#include "cardart/CardDecks.h"
#include "cardart/CardPainting.h"
#include "cardart/DeckFiles.h"

// Qt
#include <QByteArrayMatcher>
#include <QtMath>
// Std
#include <cmath>
#include <system_error>

namespace cardart {
namespace {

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

const CDeck* BavarianDeck(const QString& file)
{
    if (file.isEmpty())
        return nullptr;
    if (const CDeck* cached = CachedDeck(file))
        return cached;

    const QByteArray svg = ReadDeckSvg(file);
    if (svg.isEmpty())
        return nullptr;
    CDeck deck;
    const QByteArray document = HalvesDocument(svg);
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
        deck.renderer = std::make_unique<QSvgRenderer>(svg);
        if (!deck.renderer->isValid() || !HasAllCards(*deck.renderer, QString()))
            return nullptr;
        deck.cardBounds = deck.renderer->boundsOnElement(QStringLiteral("1_heart"));
        if (deck.cardBounds.isEmpty())
            return nullptr;
    }
    return CacheDeck(file, std::move(deck));
}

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

} // namespace

QByteArray HalvesDocument(const QByteArray& xml)
{
    // The deck keeps its cards in <defs> and shows a few samples after them;
    // the samples give way to the grid.
    const qsizetype defsEnd = xml.lastIndexOf("</defs>");
    if (defsEnd < 0)
        return {};
    const qsizetype kept = defsEnd + 7;
    // One pass over the file: every index letter's id begins id="i.
    std::vector<QByteArray> ids;
    for (const char* glyph : GERMAN_INDEX_GLYPHS)
        ids.push_back(QByteArray("id=\"") + glyph + '"');
    std::vector<qsizetype> hides;
    const QByteArrayMatcher idStart("id=\"i");
    for (qsizetype at = idStart.indexIn(xml); at >= 0 && at < kept; at = idStart.indexIn(xml, at + 1)) {
        for (const QByteArray& id : ids) {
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

std::future<CBavarianArt> StartBavarianArt(const QString& file, qreal dpr)
{
    try {
        return std::async(std::launch::async, RenderBavarianArt, file, dpr);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, RenderBavarianArt, file, dpr);
    }
}

} // namespace cardart
