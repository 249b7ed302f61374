// Renders every card bitmap of one program into a labelled PNG grid, with the
// faces also fanned as a hand shows them, for checking the artwork by eye.
//
//   card_contact_sheet zim|quarle|quarle-bavarian|drommel OUTPUT.png [PIXEL-RATIO [DECK-FOLDER]]
//
// DECK-FOLDER replaces the installed "carddecks" folder, e.g. an empty one to
// see the cards drawn without decks.

#include "cards/CardImages.h"
#include "cardart/CardArtwork.h"
#include "quarle/QuarleDeck.h"
#include "zim/ZimDeck.h"
#include "platform/qt/ImageTable.h"

// Qt
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
// Std
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int COLUMNS = 10;
constexpr int CELL_WIDTH = CARD_WIDTH + 10;
// The label starts 2 pixels below the card and is 14 high, which leaves 2 pixels before the next
// row.
constexpr int CELL_HEIGHT = CARD_HEIGHT + 18;
constexpr int MARGIN = 8;

// Returns 2 for main to pass on, apart from the 1 that a failed write gives.
int Usage()
{
    std::fprintf(stderr, "usage: card_contact_sheet zim|quarle|quarle-bavarian|drommel OUTPUT.png "
                         "[PIXEL-RATIO [DECK-FOLDER]]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is built, since Qt chooses its platform then. A
    // value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 3)
        return Usage();
    const char* program = argv[1];
    // Both quarle and drommel keep this default; quarle-bavarian adds only the flag.
    CCardStyle style = QUARLE_CARDS;
    bool bavarian = false;
    if (std::strcmp(program, "zim") == 0)
        style = ZIM_CARDS;
    else if (std::strcmp(program, "quarle-bavarian") == 0)
        bavarian = true;
    else if (std::strcmp(program, "quarle") != 0 && std::strcmp(program, "drommel") != 0)
        return Usage();
    // atof gives 0 for text that is no number, so the check below turns that away along with zero
    // and negative ratios.
    const qreal dpr = argc > 3 ? std::atof(argv[3]) : 1.0;
    if (dpr <= 0)
        return Usage();

    // Qt needs the application object before any pixmap is made, so it precedes the rendering.
    QGuiApplication app(argc, argv);
    CImageTable table;
    if (argc > 4)
        RenderCardArtwork(table, style, bavarian, dpr, QString::fromLocal8Bit(argv[4]));
    else
        RenderCardArtwork(table, style, bavarian, dpr);

    std::vector<int> ids;
    // Tries the ids in rising order and skips gaps, so the grid is sorted by id.
    for (int id = 0; id < 1000; ++id) {
        if (table.Contains(id))
            ids.push_back(id);
    }
    // The faces as a hand shows them: each covered by the next but for its
    // left COVERED_WIDTH pixels.
    std::vector<std::vector<int>> hands;
    // Card numbers start at 1 but the list at 0, so card 17 is at index 16.
    auto addHand = [&](auto face) {
        std::vector<int> hand;
        for (int number = 1; number <= 32; ++number)
            hand.push_back(face(number));
        hands.push_back(hand);
    };
    addHand([&](int n) { return FaceImage(style, n, true); });
    addHand([&](int n) { return FaceImage(style, n, false); });
    if (bavarian)
        addHand([&](int n) { return BavarianFaceImage(style, n); });

    // Rounds up so that a part-filled row counts: 41 images give (41 + 9) / 10 = 5 rows.
    const int rows = (static_cast<int>(ids.size()) + COLUMNS - 1) / COLUMNS;
    // Half a hand is 16 cards: 15 show only their uncovered strip and the last shows whole.
    const int handWidth = 15 * COVERED_WIDTH + CARD_WIDTH;
    const int width = std::max(COLUMNS * CELL_WIDTH, 2 * handWidth + MARGIN) + 2 * MARGIN;
    const int height = rows * CELL_HEIGHT + static_cast<int>(hands.size()) * (CARD_HEIGHT + MARGIN) + 2 * MARGIN;
    // The image is sized in device pixels while all drawing below stays in card units: at ratio 2
    // a sheet 800 wide gets 1600 pixels, and the painter scales to match.
    QImage sheet(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(0, 110, 40));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int x = MARGIN + static_cast<int>(i % COLUMNS) * CELL_WIDTH;
        const int y = MARGIN + static_cast<int>(i / COLUMNS) * CELL_HEIGHT;
        painter.drawPixmap(x, y, *table.Find(ids[i]));
        painter.drawText(QRect(x, y + CARD_HEIGHT + 2, CARD_WIDTH, 14), Qt::AlignCenter, QString::number(ids[i]));
    }
    int y = MARGIN + rows * CELL_HEIGHT;
    for (const auto& hand : hands) {
        for (int half = 0; half < 2; ++half) {
            for (int k = 0; k < 16; ++k) {
                // The second half starts one half-hand and a margin further right, on the same
                // row. Drawing in rising k lets each card cover the one before.
                const int x = MARGIN + half * (handWidth + MARGIN) + k * COVERED_WIDTH;
                painter.drawPixmap(x, y, *table.Find(hand[half * 16 + k]));
            }
        }
        y += CARD_HEIGHT + MARGIN;
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    // No format is named, so Qt takes it from the file name's ending.
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "card_contact_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
