/*
 * Keeps each seat's running total in a file and shows the totals as a ranked list. Adding a game's
 * scores reads the file, adds seat by seat and writes it back; showing reads the file again, so
 * the list gives what is really stored, even after a failed write. The file and the scores share
 * the seat order.
 */
#include "shell/Ranking.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/ShellTexts.h"
#include "shell/StandingsView.h"
#include "shell/TextLines.h"

namespace {

// The lowest total a line of the file gives back whole: a number line is
// read as at most SHORT_LINE characters, its minus sign among them.
constexpr long LOWEST_TOTAL = -999'999'999'999'999'999;

// An overflow needs two numbers of the same sign, so the score's sign tells which limit was
// passed: LONG_MAX plus 5 stays LONG_MAX.
long SaturatingSum(long total, long score)
{
    long sum = 0;
    if (__builtin_add_overflow(total, score, &sum))
        return score > 0 ? LONG_MAX : LONG_MIN;
    return sum;
}

void Tell(const CRankingServices& services, int text)
{
    services.platform.MessageBox(services.strings.Load(services.languageBase + text));
}

} // namespace

void PlayStandingsSound(const CRankingServices& services, int slot)
{
    // An empty std::function throws when called, so a program without a sound player must be
    // caught here.
    if (services.soundOn != 0 && services.playSound)
        services.playSound(slot);
}

std::optional<CRankingTotals> ReadRankingFile(const std::string& path)
{
    auto reader = CLineReader::Open(path);
    if (!reader)
        return std::nullopt;
    CRankingTotals totals{};
    for (long& total : totals)
        total = reader->ReadNumber();
    return totals;
}

bool WriteRankingFile(const std::string& path, const CRankingTotals& totals)
{
    std::vector<std::string> lines;
    // Only the low end needs a limit: LONG_MAX has 19 characters, as LOWEST_TOTAL has, but
    // LONG_MIN has 20.
    for (long total : totals)
        lines.push_back(std::to_string(std::max(total, LOWEST_TOTAL)));
    return WriteLinesSafely(path, lines);
}

bool ResetRanking(const CRankingServices& services)
{
    if (WriteRankingFile(services.path, CRankingTotals{}))
        return true;
    Tell(services, TEXT_RANKING_UNWRITABLE);
    return false;
}

bool AddToRanking(const CRankingServices& services, const CSeatScores& seats)
{
    std::optional<CRankingTotals> totals = ReadRankingFile(services.path);
    if (!totals) {
        Tell(services, TEXT_RANKING_MISSING);
        ResetRanking(services);
        // Reading again shows whether the reset worked; if not, ResetRanking has already told the
        // user.
        totals = ReadRankingFile(services.path);
        if (!totals)
            return false;
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        (*totals)[seat] = SaturatingSum((*totals)[seat], seats[seat].Score);
    if (WriteRankingFile(services.path, *totals))
        return true;
    Tell(services, TEXT_RANKING_UNWRITABLE);
    return false;
}

void ShowRanking(const CRankingServices& services, const CSeatScores& seats, bool enter)
{
    if (enter)
        AddToRanking(services, seats);
    CRankingTotals totals = ReadRankingFile(services.path).value_or(CRankingTotals{});
    // The copy keeps the names while totals replace the scores, so the ranking goes by totals and
    // the caller's scores stay untouched.
    CSeatScores named = seats;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        named[seat].Score = totals[seat];
    CStandings standings = RankSeats(named);
    PlayStandingsSound(services, SOUND_SLOT_RANKING);
    services.view.ShowRanking(standings, services.languageBase);
}
