// How much the strong computer player wins against normal seats, beside a
// player that sees every card (the ceiling luck leaves), and its CPU time
// per decision. One row per game and table size.
//
//   bench_strong [GAMES_PER_FIGURE [GAME]]   (default 600: about +-4 points;
//                                             GAME: only zim, quarle or drommel)
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelSelfPlay.h"
#include "drommel/StrongSeats.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleSelfPlay.h"
#include "quarle/StrongSeats.h"
#include "zim/StrongSeats.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimSelfPlay.h"

namespace {

// CPU time of the calling thread alone, so time spent waiting for a processor doesn't count. A
// search that handed work to other threads would be under-reported.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Games played and won by the strong seat, and the CPU of its decisions.
struct CFigure {
    long games = 0;
    long wins = 0;
    std::vector<double> decisionMs;

    // Keeps the individual decision times rather than a summary, because percentiles of separate
    // seats can't be combined afterwards.
    void Add(const CFigure& other)
    {
        games += other.games;
        wins += other.wins;
        decisionMs.insert(decisionMs.end(), other.decisionMs.begin(), other.decisionMs.end());
    }
};

// Times every search that gets to choose (a decision with one move costs nothing).
CSearchRunner TimingRunner(std::vector<double>& decisionMs)
{
    // The runner holds a reference to the vector, which must outlive it. It runs the search on the
    // calling thread, as ThreadSeconds requires, and passes null for the flag and ignores the int.
    return [&decisionMs](const std::function<int(const std::atomic<bool>*)>& search, int) {
        double started = ThreadSeconds();
        int choice = search(nullptr);
        decisionMs.push_back((ThreadSeconds() - started) * 1000.0);
        return choice;
    };
}

// The unseen cards as they truly lie: every hand and the draw pile.
CHiddenDeal TrueDeal(const CGameDoc& doc)
{
    // Includes the strong seat's own hand. Cards are ORed in as bits, so the order of the draw
    // pile is not kept.
    CHiddenDeal deal;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).hand.ForEach([&](int card) { deal.hands[seat] |= CardBit(card); });
    for (int card : doc.DrawPile.Cards())
        deal.rest |= CardBit(card);
    return deal;
}

// Rounds of a game until the strong seat has played `games` games; `run` is
// the game's self-play, TStrong its strong seats.
template <typename TStrong, typename TOptions, typename TRun>
CFigure PlayGame(TRun run, int strongSeat, const std::vector<int>& seats, bool peek, long games, long seed)
{
    // Declared before the strong seats, whose runner writes into its decisionMs.
    CFigure figure;
    // The mask has one bit set: seat 2 gives binary 100.
    TStrong strong(1U << strongSeat, seed, TimingRunner(figure.decisionMs));
    TOptions options;
    options.request.seed = seed;
    options.request.seats = seats;
    // Points the engine at the one strong player shared by all batches. With peek, the truth
    // callback reads the document when it is called, so it gives the cards as they lie at that
    // moment; it is usable only while that document lives.
    options.configure = [&](auto& engine) {
        engine.chooser = &strong;
        const CGameDoc& doc = engine.Document();
        if (peek)
            strong.search.truth = [&doc](CStrongRandom&) { return TrueDeal(doc); };
    };
    // A batch is counted in rounds but the target in games, so batches repeat until enough games
    // are finished. With 150 games missing it asks for 600 rounds; if those finish 100, the next
    // asks for 200. Surplus games count too, so the total may exceed the target.
    while (figure.games < games) {
        options.request.rounds = std::max(50L, (games - figure.games) * 4);
        CSelfPlayResult result = run(options);
        figure.games += result.games;
        figure.wins += result.wins[strongSeat];
        // Moves on to a new seed, or the next batch would start from the same one.
        options.request.seed += 1000;
    }
    return figure;
}

// This and the two wrappers below fix the template's types, giving the games one signature that
// fits CPlayRun.
CFigure PlayZim(int strongSeat, const std::vector<int>& seats, bool peek, long games, long seed)
{
    return PlayGame<CZimStrongSeats, CZimSelfPlayOptions>(RunZimSelfPlay, strongSeat, seats, peek, games, seed);
}

CFigure PlayQuarle(int strongSeat, const std::vector<int>& seats, bool peek, long games, long seed)
{
    return PlayGame<CQuarleStrongSeats, CQuarleSelfPlayOptions>(RunQuarleSelfPlay, strongSeat, seats, peek, games,
                                                               seed);
}

CFigure PlayDrommel(int strongSeat, const std::vector<int>& seats, bool peek, long games, long seed)
{
    return PlayGame<CDrommelStrongSeats, CDrommelSelfPlayOptions>(RunDrommelSelfPlay, strongSeat, seats, peek, games,
                                                                 seed);
}

// Normal approximation of a 95 % interval: 240 wins in 600 games give 40.0 % +- 3.9. At a share of
// 0 or 1 the half-width comes out as 0.
std::string Interval(const CFigure& figure)
{
    double share = figure.games > 0 ? static_cast<double>(figure.wins) / figure.games : 0;
    double half = figure.games > 0 ? 1.96 * std::sqrt(share * (1 - share) / figure.games) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%5.1f %% +- %4.1f (%ld games)", 100 * share, 100 * half, figure.games);
    return text;
}

// Takes a copy because it sorts. The index is rounded down: the median of four values is at 0.5 *
// 3 = 1.5, so the second smallest.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

using CPlayRun = std::function<CFigure(int strongSeat, const std::vector<int>& seats, bool peek, long games, long seed)>;

// The strong seat at each playing seat in turn, games split evenly.
CFigure Rotated(const CPlayRun& play, const std::vector<int>& seats, bool peek, long games)
{
    CFigure figure;
    for (std::size_t index = 0; index < seats.size(); ++index) {
        // Rounded up, so 601 games at four seats become 151 each, 604 in all.
        long share = (games + static_cast<long>(seats.size()) - 1) / static_cast<long>(seats.size());
        // The seed depends only on the seat's index, so the normal and the peeking pass start from
        // the same seeds.
        figure.Add(play(seats[index], seats, peek, share, 11 + 7919 * static_cast<long>(index)));
    }
    return figure;
}

void PrintRow(const char* game, const char* table, const CPlayRun& play, const std::vector<int>& seats, long games,
              double goal)
{
    // The CPU figures come from this pass alone; the peeking pass contributes only its win share.
    // The goal is printed, not checked.
    CFigure strong = Rotated(play, seats, false, games);
    std::fprintf(stderr, "%s %s strong %s\n", game, table, Interval(strong).c_str());
    CFigure peeking = Rotated(play, seats, true, games);
    std::printf("%-8s %-8s strong %s  goal >= %2.0f %%   sees all %s   CPU/decision median %5.2f ms, p99 %5.2f ms "
                "(goal <= 50)\n",
                game, table, Interval(strong).c_str(), goal, Interval(peeking).c_str(),
                Percentile(strong.decisionMs, 0.5), Percentile(strong.decisionMs, 0.99));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Text that isn't a number reads as 0 and so falls back to 600.
    long games = argc > 1 ? std::atol(argv[1]) : 600;
    if (games <= 0)
        games = 600;
    std::string only = argc > 2 ? argv[2] : "";
    auto row = [&](const char* game, const char* table, const CPlayRun& play, const std::vector<int>& seats,
                   double goal) {
        if (only.empty() || only == game)
            PrintRow(game, table, play, seats, games, goal);
    };
    std::printf("Strong player: share of games won by one strong seat against normal seats (seats rotated), 95 %% "
                "interval\n");
    // Equal players would win about 25 % each at four seats and 50 % at two, which is what the
    // goals of 40 and 65 compare with.
    row("zim", "4 seats", PlayZim, {0, 1, 2, 3}, 40);
    row("quarle", "4 seats", PlayQuarle, {0, 1, 2, 3}, 40);
    row("drommel", "4 seats", PlayDrommel, {0, 1, 2, 3}, 40);
    row("zim", "2 seats", PlayZim, {0, 2}, 65);
    row("quarle", "2 seats", PlayQuarle, {0, 2}, 65);
    row("drommel", "2 seats", PlayDrommel, {0, 2}, 65);
    return 0;
}
