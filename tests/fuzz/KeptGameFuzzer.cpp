// "<program>-game.txt", the game in progress as each program keeps it: read,
// and its record replayed on the document of the game its header names.
#include <memory>

#include "FuzzSupport.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelReplay.h"
#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleReplay.h"
#include "quarle/Trick.h"
#include "quarle/TrickStanding.h"
#include "shell/KeptGameFile.h"
#include "shell/KeptGameReplay.h"
#include "zim/ZimDoc.h"
#include "zim/ZimReplay.h"

namespace {

// Every card in one place: a hand, or no seat.
template <typename TDoc>
void RequireCardsInPlace(const TDoc& doc)
{
    int held = 0;
    for (const CPlayer& player : doc.Seats())
        held += player.hand.GetCount();
    int loose = 0;
    for (int card = 1; card < CARD_COUNT; ++card)
        loose += doc.Card(card).owner < 0 ? 1 : 0;
    Require(held + loose == CARD_COUNT - 1, "a card in two places or none after a replay");
}

// Replays the record on a fresh document of the game; a resumable game is
// replayed to the same place a second time.
template <typename TDoc, typename TMake>
void Replay(const std::vector<std::string>& events, TMake make)
{
    CHeadlessPlatform platform(0);
    TDoc doc(platform);
    doc.CreateCards();
    auto replay = make(doc);
    CKeptReplay outcome = ReplayKeptRecord(events, *replay);
    Require(outcome.linesUsed <= events.size(), "more lines used than read");
    RequireCardsInPlace(doc);
    if (outcome.verdict != CKeptVerdict::Resumable)
        return;
    std::vector<std::string> used(events.begin(), events.begin() + static_cast<long>(outcome.linesUsed));
    CKeptReplay again = ReplayKeptRecord(used, *replay);
    Require(again.verdict == CKeptVerdict::Resumable && again.linesUsed == outcome.linesUsed &&
                again.stop == outcome.stop,
            "the resting point replayed again is not the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchFolder() + "zim32-game.txt";
    WriteInput(path, data, size);

    CKeptGameLines kept = ReadKeptGame(path);
    Require(kept.state != CKeptGameState::Missing, "the kept game written is not found");
    if (kept.state != CKeptGameState::Read)
        return 0;
    for (const std::string& line : kept.lines) {
        for (char c : line)
            Require(c >= ' ' && c <= '~', "a line read with a byte no record has");
    }
    constexpr std::size_t HEADER_LINES = 4;
    std::vector<std::string> events(kept.lines.begin() + static_cast<long>(std::min(HEADER_LINES, kept.lines.size())),
                                    kept.lines.end());
    // The game the header names replays it (a document is slow to make);
    // any other name, Zim.
    const std::string game = kept.lines.size() > 2 ? kept.lines[2] : "";
    if (game == "game drommel") {
        int idle = 0;
        bool shown = false;
        Replay<CDrommelDoc>(events,
                            [&](CDrommelDoc& doc) { return std::make_unique<CDrommelReplay>(doc, idle, shown); });
    } else if (game == "game quarle") {
        CTrick trick;
        CTrickStanding standing;
        int winner = 0;
        bool tied = false;
        Replay<CQuarleDoc>(events, [&](CQuarleDoc& doc) {
            return std::make_unique<CQuarleReplay>(doc, CQuarleReplayState{trick, standing, winner, tied});
        });
    } else {
        int passes = 0;
        Replay<CZimDoc>(events, [&](CZimDoc& doc) { return std::make_unique<CZimReplay>(doc, passes); });
    }
    return 0;
}
