/*
 * Checks how seats are placed by points, how running totals are kept in a ranking file, and how a
 * finished game leads from its results to that ranking. The file holds one total per seat in seat
 * order and no names; sorting and naming happen only for display. The fixture supplies a temporary
 * folder, a platform that collects messages and a view that collects what it is shown, so a test
 * acts once and then compares file, messages, lists and sound slots. Failures of the disk are
 * simulated by objects that act for the length of a block.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/StringTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameResults.h"
#include "shell/Ranking.h"
#include "shell/ScriptedStandingsView.h"
#include "ShellTestSupport.h"

namespace {

using Places = std::array<int, SEAT_COUNT>;

// The points are indexed by seat, but the expected seats are indexed by place: seats[0] is the
// seat that comes first.
struct PlaceCase {
    const char* name;
    std::array<long, SEAT_COUNT> points;
    Places seats;
};

class PlaceSeatsTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceSeatsTest, OrdersSeats)
{
    EXPECT_EQ(PlaceSeats(GetParam().points), GetParam().seats);
}

// In {120, 80, 80, 0} seat 0 leads and seats 1 and 2 tie at 80; the higher seat goes first, which
// gives {0, 2, 1, 3}.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceSeatsTest,
                         testing::Values(PlaceCase{"TieInTheMiddle", {120, 80, 80, 0}, {0, 2, 1, 3}},
                                         PlaceCase{"TieAtTheTop", {120, 120, 80, 0}, {1, 0, 2, 3}},
                                         PlaceCase{"AllEqual", {0, 0, 0, 0}, {3, 2, 1, 0}},
                                         PlaceCase{"Ascending", {-5, 1, 2, 3}, {3, 2, 1, 0}},
                                         PlaceCase{"ThreeTiedBelow", {9, 4, 4, 4}, {0, 3, 2, 1}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Every pattern of ties and order among four seats: the places hold each
// seat once, by points from high to low, the higher seat first on a tie.
TEST(PlaceSeatsTest, EveryOrderGivesASortedPermutation)
{
    // Four possible values for each of four seats make 4 * 4 * 4 * 4 = 256 codes, enough for every
    // mix of ties and order.
    for (int code = 0; code < 256; ++code) {
        std::array<long, SEAT_COUNT> points;
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            points[seat] = (code >> (2 * seat)) & 3;
        Places expected = {0, 1, 2, 3};
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            return points[a] != points[b] ? points[a] > points[b] : a > b;
        });
        EXPECT_EQ(PlaceSeats(points), expected) << points[0] << ' ' << points[1] << ' ' << points[2] << ' ' << points[3];
    }
}

const CStringTable TEXTS{{1112, "nicht erstellt"}, {1113, "nicht gefunden"}, {1114, "eintragen?"}};

CSeatScores Seats(std::array<long, SEAT_COUNT> scores)
{
    return {{{"Peter", scores[0]}, {"Frank", scores[1]}, {"Tina", scores[2]}, {"Linda", scores[3]}}};
}

std::vector<std::string> NamesOf(const CStandings& standings)
{
    std::vector<std::string> names;
    for (const CSeatScore& place : standings.places)
        names.push_back(place.Name + " " + std::to_string(place.Score));
    return names;
}

class RankingTest : public testing::Test {
protected:
    CRankingServices Services(int soundOn = 1)
    {
        // The sound callback only notes the slot in the fixture, so the services must not be used
        // after the fixture is gone.
        return {platform, TEXTS, view, Path(), 1000, soundOn, [this](int slot) { slots.push_back(slot); }};
    }
    std::string Path() const { return folder.File("zim32.rng"); }

    CTempFolder folder;
    CHeadlessPlatform platform;
    CScriptedStandingsView view;
    std::vector<int> slots;
};

TEST_F(RankingTest, ResetListShowsTheHighestSeatFirst)
{
    ASSERT_TRUE(ResetRanking(Services()));
    EXPECT_EQ(ReadWhole(Path()), "0\n0\n0\n0\n");
    // With false as the last argument the four sevens are not added; the seats only lend their
    // names to the stored zeros.
    ShowRanking(Services(), Seats({7, 7, 7, 7}), false);
    ASSERT_EQ(view.rankings.size(), 1u);
    EXPECT_EQ(NamesOf(view.rankings[0].standings),
              (std::vector<std::string>{"Linda 0", "Tina 0", "Frank 0", "Peter 0"}));
    EXPECT_EQ(view.rankings[0].languageBase, 1000);
    EXPECT_EQ(slots, std::vector<int>{SOUND_SLOT_RANKING});
}

TEST_F(RankingTest, EnteredGameIsAddedAndShownUnderTheCurrentNames)
{
    // A carriage return is tolerated and absent lines count as 0, so the totals become 10 + 120, 5
    // + 80, 0 + 80 and 0 + 0, written back as four lines.
    WriteWhole(Path(), "10\r\n5\n");
    CSeatScores seats = Seats({120, 80, 80, 0});
    seats[1].Name = "Fritz";
    ShowRanking(Services(), seats, true);
    EXPECT_EQ(ReadWhole(Path()), "130\n85\n80\n0\n");
    EXPECT_EQ(NamesOf(view.rankings.at(0).standings),
              (std::vector<std::string>{"Peter 130", "Fritz 85", "Tina 80", "Linda 0"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RankingTest, MissingFileIsShownAsZerosWithoutCreatingIt)
{
    ShowRanking(Services(), Seats({1, 2, 3, 4}), false);
    EXPECT_EQ(NamesOf(view.rankings.at(0).standings),
              (std::vector<std::string>{"Linda 0", "Tina 0", "Frank 0", "Peter 0"}));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(RankingTest, MissingFileWhenEnteringIsAnnouncedAndStartedAnew)
{
    // The missing file brings a message but still counts as success, because the new totals could
    // be written.
    EXPECT_TRUE(AddToRanking(Services(), Seats({120, 80, 80, 0})));
    EXPECT_EQ(platform.messages, std::vector<std::string>{"nicht gefunden"});
    EXPECT_EQ(ReadWhole(Path()), "120\n80\n80\n0\n");
}

TEST_F(RankingTest, FailedWriteIsAnnouncedAndKeepsTheOldTotals)
{
    WriteWhole(Path(), "10\n20\n30\n40\n");
    {
        // Writing fails only inside this block. The single folder entry checked afterwards shows
        // that the failed attempts leave no partial file behind.
        CDiskFull full;
        EXPECT_FALSE(AddToRanking(Services(), Seats({1, 1, 1, 1})));
        EXPECT_FALSE(ResetRanking(Services()));
    }
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"nicht erstellt", "nicht erstellt"}));
    EXPECT_EQ(ReadWhole(Path()), "10\n20\n30\n40\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zim32.rng"});
}

TEST_F(RankingTest, ReadOnlyFolderIsAnnouncedAndKeepsTheOldTotals)
{
    WriteWhole(Path(), "10\n20\n30\n40\n");
    {
        CReadOnlyFolder readOnly(folder.Path());
        ShowRanking(Services(), Seats({1, 1, 1, 1}), true);
    }
    EXPECT_EQ(platform.messages, std::vector<std::string>{"nicht erstellt"});
    // The list shows what is stored, not the sums that could not be saved: Linda has 40 here and
    // not 41.
    EXPECT_EQ(NamesOf(view.rankings.at(0).standings),
              (std::vector<std::string>{"Linda 40", "Tina 30", "Frank 20", "Peter 10"}));
    EXPECT_EQ(ReadWhole(Path()), "10\n20\n30\n40\n");
}

TEST_F(RankingTest, FileThatIsAFolderShowsZerosAndStaysAFolder)
{
    std::filesystem::create_directory(Path());
    ShowRanking(Services(), Seats({1, 2, 3, 4}), true);
    // Reading fails first and writing second, and each failure has its own message in that order.
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"nicht gefunden", "nicht erstellt"}));
    EXPECT_EQ(NamesOf(view.rankings.at(0).standings),
              (std::vector<std::string>{"Linda 0", "Tina 0", "Frank 0", "Peter 0"}));
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zim32.rng"});
}

TEST_F(RankingTest, NoFileAndNoRoomStillShowsTheList)
{
    {
        CDiskFull full;
        ShowRanking(Services(), Seats({1, 2, 3, 4}), true);
    }
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"nicht gefunden", "nicht erstellt"}));
    EXPECT_EQ(view.rankings.size(), 1u);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(RankingTest, TotalsStopAtWhatALineHoldsInsteadOfOverflowing)
{
    WriteWhole(Path(), "9223372036854775807\n-999999999999999999\n-999999999999999990\n0\n");
    // 5 more would overflow the first total, so it stays. The second would need one digit too many
    // at -1000000000000000004, and so would the third at -1000000000000000010; both end at
    // -999999999999999999. The fourth is far from a limit and simply becomes -7.
    AddToRanking(Services(), Seats({5, -5, -20, -7}));
    // Nineteen characters a line: one more digit behind the minus would read
    // back as another number.
    EXPECT_EQ(ReadWhole(Path()), "9223372036854775807\n-999999999999999999\n-999999999999999999\n-7\n");
}

struct ResultsCase {
    const char* name;
    CAnswer answer;
    int soundOn;
    std::vector<int> slots;
    std::size_t rankingsShown;
    std::string file;
};

// RankingTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GameResultsTest : public RankingTest, public testing::WithParamInterface<ResultsCase> {};

TEST_P(GameResultsTest, ShowsResultsThenAsksAboutTheRanking)
{
    const ResultsCase& answer = GetParam();
    WriteWhole(Path(), "0\n0\n0\n0\n");
    // The answer must be queued before the call, since the question is asked and answered inside
    // it.
    platform.answers.push_back(answer.answer);
    ShowGameResults(Services(answer.soundOn), Seats({120, 80, 80, 0}));

    ASSERT_EQ(view.results.size(), 1u);
    EXPECT_EQ(NamesOf(view.results[0].standings),
              (std::vector<std::string>{"Peter 120", "Tina 80", "Frank 80", "Linda 0"}));
    EXPECT_EQ(platform.messages, std::vector<std::string>{"eintragen?"});
    EXPECT_EQ(slots, answer.slots);
    EXPECT_EQ(view.rankings.size(), answer.rankingsShown);
    EXPECT_EQ(ReadWhole(Path()), answer.file);
}

// Without sound a Yes still enters and shows the ranking; only the slots stay empty. A No leaves
// the file of zeros as it was.
INSTANTIATE_TEST_SUITE_P(
    Answers, GameResultsTest,
    testing::Values(ResultsCase{"Yes", CAnswer::Yes, 1, {SOUND_SLOT_RESULTS, SOUND_SLOT_RANKING}, 1, "120\n80\n80\n0\n"},
                    ResultsCase{"No", CAnswer::No, 1, {SOUND_SLOT_RESULTS}, 0, "0\n0\n0\n0\n"},
                    ResultsCase{"YesWithoutSound", CAnswer::Yes, 0, {}, 1, "120\n80\n80\n0\n"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
