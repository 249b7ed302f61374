// Every game's ranking file ("zim32.rng", "Quarle.rng", ...) as each
// program reads it to show the list and to add a game's scores.
#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include "FuzzGameList.h"
#include "FuzzSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameConfig.h"
#include "shell/Ranking.h"
#include "shell/ScriptedStandingsView.h"

namespace {

std::string Describe(const std::optional<CRankingTotals>& totals)
{
    if (!totals)
        return "no totals";
    std::string text;
    for (long total : *totals)
        text += std::to_string(total) + " ";
    return text;
}

// The lowest total a nineteen-character line holds.
constexpr long LOWEST_TOTAL = -999'999'999'999'999'999;

// A total plus a score, held at the ends of what the file can keep.
long SaturatedSum(long total, long score)
{
    __int128 sum = static_cast<__int128>(total) + score;
    return static_cast<long>(std::clamp<__int128>(sum, LOWEST_TOTAL, LONG_MAX));
}

// Best first, every seat once, each beside its own name and total.
void CheckShown(const CStandings& shown, const CSeatScores& seats, const CRankingTotals& totals)
{
    std::array<int, SEAT_COUNT> order = shown.seats;
    std::sort(order.begin(), order.end());
    Require(order == std::array<int, SEAT_COUNT>{0, 1, 2, 3}, "a seat is missing from the list");
    for (int place = 0; place < SEAT_COUNT; ++place) {
        const int seat = shown.seats[place];
        Require(shown.places[place].Name == seats[seat].Name, "a total shown under another name");
        Require(shown.places[place].Score == totals[seat], "a total shown that the file does not hold");
        if (place > 0)
            Require(shown.places[place - 1].Score >= shown.places[place].Score, "the list is out of order");
    }
}

// A game's scores, taken from the input's first bytes so they vary with it.
std::array<int, SEAT_COUNT> ScoresFrom(const std::uint8_t* data, std::size_t size)
{
    std::array<int, SEAT_COUNT> scores{};
    std::memcpy(scores.data(), data, std::min(size, sizeof scores));
    return scores;
}

template <typename TDoc>
void FuzzRankingFile(const std::uint8_t* data, std::size_t size, const CStringTable& strings)
{
    static CHeadlessPlatform platform;
    platform.settingsDirectory = ScratchFolder();
    platform.recording = false;
    TDoc doc(platform);
    CScriptedStandingsView view;
    const CRankingServices services = RankingServicesOf(doc, strings, view);
    WriteInput(services.path, data, size);

    std::optional<CRankingTotals> totals = ReadRankingFile(services.path);
    Require(totals.has_value(), "a regular file did not open");
    ShowRanking(services, SeatScoresOf(doc), false);
    Require(view.rankings.size() == 1, "the list was not shown");
    CheckShown(view.rankings.back().standings, SeatScoresOf(doc), *totals);

    // Nothing added: the totals come back as they were read.
    Require(AddToRanking(services, SeatScoresOf(doc)), "the totals could not be saved");
    Require(ReadRankingFile(services.path) == totals, "totals changed on the way through the file");

    const std::array<int, SEAT_COUNT> scores = ScoresFrom(data, size);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        doc.Seat(seat).Score = scores[seat];
        (*totals)[seat] = SaturatedSum((*totals)[seat], scores[seat]);
    }
    ShowRanking(services, SeatScoresOf(doc), true);
    const std::optional<CRankingTotals> added = ReadRankingFile(services.path);
    Require(added == totals, "a game's scores were added wrongly: " + Describe(added) + "instead of " + Describe(totals));
    CheckShown(view.rankings.back().standings, SeatScoresOf(doc), *totals);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#define FUZZ_RANKING(game, Title) FuzzRankingFile<C##Title##Doc>(data, size, Title##Strings());
    TAVOLETTE_GAMES(FUZZ_RANKING)
#undef FUZZ_RANKING
    return 0;
}
