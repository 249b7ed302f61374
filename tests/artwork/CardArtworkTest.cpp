/*
 * Renders whole sets of card pictures into an image table and checks them by reading pixels back.
 * The parameterised test covers ids, sizes and opacity for several styles and pixel ratios, while
 * the others look at ink colours in chosen areas or compare two pictures with each other.
 * Positions are given in logical card units and the helpers scale them by the image's own pixel
 * ratio, so an area need not be restated for each density. Every test fills a table of its own, so
 * their order does not matter.
 */
#include "cards/CardImages.h"
#include "quarle/QuarleDeck.h"
#include "zim/ZimDeck.h"
#include "cardart/CardArtwork.h"
#include "platform/qt/ImageTable.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <set>

namespace {

struct ArtworkCase {
    // Ends up in the test's name, so it has to be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    CCardStyle style;
    bool bavarian;
    qreal dpr;
};

void PrintTo(const ArtworkCase& c, std::ostream* out) { *out << c.name; }

// Collects the ids a complete table must hold. The set counts an id once even if two calls return
// the same one, so there are at most 64 + 4 + 1 = 69 ids, or 101 with the 32 Bavarian faces.
// Bavarian faces come on top of the others and do not replace them.
std::set<int> NeededImages(const CCardStyle& style, bool bavarian)
{
    std::set<int> ids;
    for (int number = 1; number <= 32; ++number) {
        ids.insert(FaceImage(style, number, true));
        ids.insert(FaceImage(style, number, false));
        if (bavarian)
            ids.insert(BavarianFaceImage(style, number));
    }
    for (int setting = 1; setting <= 4; ++setting)
        ids.insert(BackImage(style, setting));
    ids.insert(style.placeholder);
    return ids;
}

// An id the table lacks gives a null image. Two null images compare equal, so the checks that two
// pictures differ also fail when both are missing.
QImage ImageOf(const CImageTable& table, int id)
{
    const QPixmap* pixmap = table.Find(id);
    return pixmap ? pixmap->toImage() : QImage();
}

// Colour at a logical position of an image rendered at some pixel ratio.
QColor At(const QImage& image, qreal x, qreal y)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(x * dpr), int(y * dpr));
}

enum class Ink { None, Red, Black, Other };

// The most common ink among the pixels of a logical rectangle: red, black (any
// grey, as antialiased black ink is) or another colour; white is paper.
Ink InkIn(const QImage& image, const QRectF& area)
{
    const qreal dpr = image.devicePixelRatio();
    int red = 0, black = 0, other = 0;
    // The edges are cut down to whole pixels, and the right and bottom ones are excluded: at ratio
    // 1 an area from y 3 with height 14 covers rows 3 to 16.
    for (int y = int(area.top() * dpr); y < int(area.bottom() * dpr); ++y) {
        for (int x = int(area.left() * dpr); x < int(area.right() * dpr); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            // Skips see-through pixels, such as those at the rounded corners, and paper. The
            // darkest channel decides what is paper, so a pale but clearly tinted pixel still
            // counts as ink.
            if (c.alpha() < 200 || low > 225)
                continue;
            // Channels close together mean grey or black. Red has to lead both other channels by
            // more than 60: (200, 30, 30) leads by 170 and is red, whereas a gold of (214, 168,
            // 30) leads by only 46 and counts as another colour, as does green.
            if (high - low < 40)
                ++black;
            else if (c.red() - std::max(c.green(), c.blue()) > 60)
                ++red;
            else
                ++other;
        }
    }
    if (red == 0 && black == 0 && other == 0)
        return Ink::None;
    // On a tie red goes before black, and black before any other colour.
    if (red >= black && red >= other)
        return Ink::Red;
    return black >= other ? Ink::Black : Ink::Other;
}

// Where a face shows its rank letter: the top of the strip a covered card leaves visible.
const QRectF LETTER_AREA(1.5, 3, COVERED_WIDTH - 3, 14);

class CardArtworkCases : public testing::TestWithParam<ArtworkCase> {};

TEST_P(CardArtworkCases, HoldsEveryImageAtTheRightSize)
{
    const ArtworkCase& c = GetParam();
    CImageTable table;
    RenderCardArtwork(table, c.style, c.bavarian, c.dpr);

    const std::set<int> needed = NeededImages(c.style, c.bavarian);
    // The equal count, together with the lookups below, shows that the table holds the needed ids
    // and nothing else.
    EXPECT_EQ(table.Size(), needed.size());
    for (int id : needed) {
        const QPixmap* pixmap = table.Find(id);
        // Has to stop the test here, since the pointer is used right below.
        ASSERT_NE(pixmap, nullptr) << "image " << id;
        const QSize size(qRound(CARD_WIDTH * c.dpr), qRound(CARD_HEIGHT * c.dpr));
        EXPECT_EQ(pixmap->size(), size) << "image " << id;
        EXPECT_DOUBLE_EQ(pixmap->devicePixelRatio(), c.dpr) << "image " << id;
        // Rounded corners, an opaque body.
        const QImage image = pixmap->toImage();
        EXPECT_LT(image.pixelColor(0, 0).alpha(), 64) << "image " << id;
        EXPECT_EQ(At(image, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0).alpha(), 255) << "image " << id;
        // Near the left edge the card must be opaque too, which catches art narrower than the card
        // with nothing behind it.
        EXPECT_EQ(At(image, 2, CARD_HEIGHT / 2.0).alpha(), 255) << "image " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CardArtworkCases,
                         testing::Values(ArtworkCase{"Zim", ZIM_CARDS, false, 1.0},
                                         ArtworkCase{"ZimHighDensity", ZIM_CARDS, false, 2.0},
                                         ArtworkCase{"Tavolette", QUARLE_CARDS, false, 1.0},
                                         ArtworkCase{"Bavarian", QUARLE_CARDS, true, 1.0},
                                         ArtworkCase{"BavarianHighDensity", QUARLE_CARDS, true, 2.0},
                                         ArtworkCase{"BavarianFractional", QUARLE_CARDS, true, 1.5}),
                         [](const testing::TestParamInfo<ArtworkCase>& param) {
                             return std::string(param.param.name);
                         });

// Per suit block the index the covered strip shows is in the suit's colour.
void ExpectIndicesInSuitColours(const CImageTable& table, CCardStyle style)
{
    for (int number = 1; number <= 32; ++number) {
        // Eight cards make a block: card 16 gives 15 / 8 = 1 and is still red, card 17 gives 16 /
        // 8 = 2 and is black.
        const Ink expected = (number - 1) / 8 < 2 ? Ink::Red : Ink::Black;
        for (bool german : {true, false}) {
            const QImage face = ImageOf(table, FaceImage(style, number, german));
            EXPECT_EQ(InkIn(face, LETTER_AREA), expected) << "card " << number << (german ? " German" : " English");
        }
    }
}

TEST(CardArtwork, FaceIndicesShowTheSuitColourOfTheirBlock)
{
    for (CCardStyle style : {ZIM_CARDS, QUARLE_CARDS}) {
        CImageTable table;
        RenderCardArtwork(table, style, false, 1.0);
        ExpectIndicesInSuitColours(table, style);
    }
}

TEST(CardArtwork, GermanJackAndQueenDifferFromEnglishOnlyInTheirIndices)
{
    CImageTable table;
    RenderCardArtwork(table, QUARLE_CARDS, false, 2.0);
    // One card from a red block and one from a black block: 12 / 8 = 1 and 29 / 8 = 3.
    const int jackOfHearts = 13, queenOfClubs = 30;
    for (int number : {jackOfHearts, queenOfClubs}) {
        const QImage german = ImageOf(table, FaceImage(QUARLE_CARDS, number, true));
        const QImage english = ImageOf(table, FaceImage(QUARLE_CARDS, number, false));
        // The loop below reads both images at the same coordinates, so their sizes have to agree
        // first.
        ASSERT_EQ(german.size(), english.size());
        EXPECT_NE(german, english) << "card " << number;
        // The picture between the corner indices is untouched.
        const QRectF topIndex(0, 0, 12, 19);
        // The second index sits in the opposite corner, so its area is the first one turned by
        // half a circle.
        const QRectF bottomIndex(CARD_WIDTH - 12, CARD_HEIGHT - 19, 12, 19);
        int changedElsewhere = 0;
        for (int y = 0; y < german.height(); ++y) {
            for (int x = 0; x < german.width(); ++x) {
                // Rendered at ratio 2, so pixel 24 is logical 12. QRectF counts its edges as
                // inside, and column 24 therefore still belongs to the top index.
                QPointF logical(x / 2.0, y / 2.0);
                if (topIndex.contains(logical) || bottomIndex.contains(logical))
                    continue;
                changedElsewhere += german.pixel(x, y) != english.pixel(x, y);
            }
        }
        EXPECT_EQ(changedElsewhere, 0) << "card " << number;
    }
}

TEST(CardArtwork, BavarianFacesFillTheWholeCardAndShowTheirIndex)
{
    CImageTable table;
    RenderCardArtwork(table, QUARLE_CARDS, true, 1.0);
    // The index column left of the pips: a black letter over the suit symbol.
    const QRectF letter(1.5, 3, 11.5, 10);
    // Starts two units below the letter's area, so that the black letter does not count towards
    // the suit's ink.
    const QRectF symbol(1.5, 15, 11.5, 8);
    for (int number = 1; number <= 32; ++number) {
        const QImage face = ImageOf(table, BavarianFaceImage(QUARLE_CARDS, number));
        // The narrower art sits on a white card, not on transparency.
        EXPECT_EQ(At(face, 1.5, CARD_HEIGHT / 2.0), QColor(Qt::white)) << "card " << number;
        EXPECT_EQ(At(face, CARD_WIDTH - 2, CARD_HEIGHT / 2.0), QColor(Qt::white)) << "card " << number;
        EXPECT_EQ(InkIn(face, letter), Ink::Black) << "card " << number;
        // Blocks: Schellen (gold), Herz (red), Gras (green), Eichel (red acorns).
        const Ink suitInk[4] = {Ink::Other, Ink::Red, Ink::Other, Ink::Red};
        // Cards 1 to 8 use the first entry and cards 25 to 32 the last. Gold and green both come
        // out as Other, so this check cannot tell those two suits apart.
        EXPECT_EQ(InkIn(face, symbol), suitInk[(number - 1) / 8]) << "card " << number;
    }
}

TEST(CardArtwork, PlaceholderIsDarkRedWithAWhiteRing)
{
    CImageTable table;
    RenderCardArtwork(table, ZIM_CARDS, false, 1.0);
    const QImage placeholder = ImageOf(table, ZIM_CARDS.placeholder);
    const QColor centre = At(placeholder, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0);
    EXPECT_GT(centre.red(), 80);
    EXPECT_LT(centre.red(), 170);
    EXPECT_LT(centre.green(), 40);
    EXPECT_LT(centre.blue(), 40);
    // The ring crosses the horizontal middle line somewhere left of the centre.
    bool ring = false;
    // Starting at 5 keeps the card's own edge from passing for the ring. One bright pixel is
    // enough, so the ring's exact radius is left open.
    for (int x = 5; x < CARD_WIDTH / 2; ++x)
        ring = ring || At(placeholder, x, CARD_HEIGHT / 2.0).lightness() > 230;
    EXPECT_TRUE(ring);
}

TEST(CardArtwork, BacksAreDistinct)
{
    CImageTable table;
    RenderCardArtwork(table, QUARLE_CARDS, false, 1.0);
    // Starting b above a compares each of the six pairs once and never a back with itself.
    for (int a = 1; a <= 4; ++a) {
        for (int b = a + 1; b <= 4; ++b) {
            EXPECT_NE(ImageOf(table, BackImage(QUARLE_CARDS, a)),
                      ImageOf(table, BackImage(QUARLE_CARDS, b)));
        }
    }
}

TEST(CardArtwork, MissingDecksGivePlainReadableCards)
{
    QTemporaryDir noDecks;
    ASSERT_TRUE(noDecks.isValid());
    CImageTable table;
    // The empty folder stands in for the deck folder. Absent decks count as success; the return
    // value is false only for the broken decks in the hostile deck tests.
    EXPECT_TRUE(RenderCardArtwork(table, QUARLE_CARDS, true, 1.0, noDecks.path())) << "decks not installed need no word";

    EXPECT_EQ(table.Size(), NeededImages(QUARLE_CARDS, true).size());
    ExpectIndicesInSuitColours(table, QUARLE_CARDS);
    EXPECT_NE(ImageOf(table, FaceImage(QUARLE_CARDS, 13, true)),
              ImageOf(table, FaceImage(QUARLE_CARDS, 13, false)));
    // Only asks for some ink, since the plain Bavarian faces are not held to a particular colour
    // here.
    for (int number = 1; number <= 32; ++number)
        EXPECT_NE(InkIn(ImageOf(table, BavarianFaceImage(QUARLE_CARDS, number)), LETTER_AREA), Ink::None) << "card " << number;
}

} // namespace
