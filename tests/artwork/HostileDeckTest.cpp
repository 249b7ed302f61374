// Card decks may lie in the person's own data folder, and anything may lie
// there in a deck's place. Each of a deck's files, made hostile, must give
// the plain faces at once, within bounded memory, and say so.
#include "cardart/CardArtwork.h"
#include "cardart/DeckFiles.h"
#include "cards/CardImages.h"
#include "platform/qt/ImageTable.h"
#include "quarle/QuarleDeck.h"
#include "tests/support/HostileFile.h"
#include "tests/support/Watchdog.h"
#include "zim/ZimDeck.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

// POSIX
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Generous: the real decks render in well under a second.
constexpr auto RENDER_DEADLINE = std::chrono::seconds(30);
// 512 MB, in the kilobytes that Linux uses for ru_maxrss.
constexpr long MEMORY_BOUND_KB = 512 * 1024;
const char* const SYSTEM_DECKS = "/usr/share/carddecks/";

// Names one file of one deck as the target. The other file of that deck and the whole other deck
// stay intact, so a failure can be traced to a single reader.
struct DeckReader {
    const char* name;
    const char* deck;
    const char* svgName;
    bool bavarian;
    // The index.desktop, else the SVG file, is made hostile.
    bool index;
};

const DeckReader READERS[] = {
    {"StandardIndex", "svg-standard", "standard.svgz", false, true},
    {"StandardSvg", "svg-standard", "standard.svgz", false, false},
    {"GermanIndex", "svg-xskat-german", "german.svgz", true, true},
    {"GermanSvg", "svg-xskat-german", "german.svgz", true, false},
};

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// This is the highest use so far in the life of the process and never falls. A difference between
// two calls shows only growth beyond the earlier peak, not memory that was reused below it.
long PeakMemoryKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each test works on its own copy of both decks in a temporary folder laid out like the system
// one. SetUp writes good files, the test body then swaps exactly one of them for a hostile one,
// and the folder goes away with the fixture.
class HostileDeckTest : public testing::TestWithParam<std::tuple<DeckReader, CHostileCase>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const DeckReader& reader : READERS) {
            const std::string folder = Folder(reader);
            fs::create_directories(folder);
            // The four readers share two decks, so each folder is filled twice; without
            // overwriting, the second copy would throw because the file is already there.
            fs::copy_file(SYSTEM_DECKS + std::string(reader.deck) + "/" + reader.svgName, folder + reader.svgName,
                          fs::copy_options::overwrite_existing);
            // The unnamed stream is flushed and closed at the end of this statement, so the index
            // is complete on disk before any test reads it.
            std::ofstream(folder + "index.desktop") << IndexText(reader);
        }
    }

    std::string Folder(const DeckReader& reader) const
    {
        return m_root.path().toStdString() + "/" + reader.deck + "/";
    }
    static std::string IndexText(const DeckReader& reader)
    {
        return std::string("[KDE Backdeck]\nName=Test\nSVG=") + reader.svgName + "\n";
    }

    QTemporaryDir m_root;
};

TEST_P(HostileDeckTest, GivesPlainFacesAtOnceAndSaysSo)
{
    const auto& [reader, hostile] = GetParam();
    if (!fs::exists(SYSTEM_DECKS + std::string(reader.deck)))
        GTEST_SKIP() << "the card decks are not installed";
    const std::string folder = Folder(reader);
    if (reader.index) {
        // The good file goes first so that its name is free for whatever kind of thing takes its
        // place.
        fs::remove(folder + "index.desktop");
        MakeHostileFile(folder + "index.desktop", hostile.kind, IndexText(reader), cardart::MAX_INDEX_BYTES);
    } else {
        // The good text has to be read before the file is removed. It is unpacked here because the
        // deck's picture is stored gzipped.
        const std::string text = Gunzipped(ReadWhole(folder + reader.svgName));
        fs::remove(folder + reader.svgName);
        MakeHostileFile(folder + reader.svgName, hostile.kind, text, cardart::MAX_DECK_FILE_BYTES);
    }
    const CCardStyle style = reader.bavarian ? QUARLE_CARDS : ZIM_CARDS;
    // The plain faces as drawn without decks; drawn twice, as Qt draws the
    // first text of a run a shade differently.
    QTemporaryDir noDecks;
    CImageTable plain;
    for (int warm = 0; warm < 2; ++warm)
        ASSERT_TRUE(RenderCardArtwork(plain, style, reader.bavarian, 1.0, noDecks.path()));

    // Taken after the plain faces are drawn, so that what the first rendering loads does not count
    // against the deck.
    const long memoryBefore = PeakMemoryKb();
    CImageTable table;
    bool read = true;
    {
        // The watchdog covers the rendering alone and has to be asked before it goes out of scope
        // at the end of this block.
        CWatchdog watchdog(m_root.path().toStdString(), RENDER_DEADLINE);
        read = RenderCardArtwork(table, style, reader.bavarian, 1.0, m_root.path());
        EXPECT_FALSE(watchdog.Fired()) << "reading the deck blocked: " << hostile.why;
    }
    EXPECT_FALSE(read) << "a broken deck went unsaid: " << hostile.why;
    EXPECT_LT(PeakMemoryKb() - memoryBefore, MEMORY_BOUND_KB) << hostile.why;

    // The broken deck's faces are the plain ones, the other deck's its own.
    EXPECT_EQ(table.Size(), plain.Size());
    for (int number = 1; number <= 32; ++number) {
        // Picks the faces that depend on the broken deck: the Bavarian ones for the German deck,
        // the ordinary ones for the standard deck.
        const int face = reader.bavarian ? BavarianFaceImage(style, number) : FaceImage(style, number, true);
        ASSERT_NE(table.Find(face), nullptr);
        EXPECT_EQ(table.Find(face)->toImage(), plain.Find(face)->toImage()) << "card " << number;
    }
    // With the German deck broken, the standard deck is still good, so card 1 must not look like
    // the plain card. This shows that one broken deck does not drag the other down.
    if (reader.bavarian) {
        EXPECT_NE(table.Find(FaceImage(style, 1, true))->toImage(), plain.Find(FaceImage(style, 1, true))->toImage())
            << "the French deck was read as ever";
    }
}

TEST(DeckFilesTest, GoodDecksAreReadWithoutANotice)
{
    if (!fs::exists(SYSTEM_DECKS))
        GTEST_SKIP() << "the card decks are not installed";
    CImageTable table;
    // The counterpart to the hostile cases: without it, a renderer that reported failure for every
    // deck would still pass their check of the return value.
    EXPECT_TRUE(RenderCardArtwork(table, QUARLE_CARDS, true, 1.0, QString::fromLatin1(SYSTEM_DECKS)));
}

// Pairs each of the four readers with each hostile case. A test's name joins both names, so the
// joined names must not clash.
INSTANTIATE_TEST_SUITE_P(Decks, HostileDeckTest,
                         testing::Combine(testing::ValuesIn(READERS), testing::ValuesIn(HostileFiles())),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

} // namespace
