// The seat panels show the scores that the loser message and the results
// speak of, in every game: the computer plays whole games on a table that is
// watched, and each message is checked against what the panels last showed.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelStrings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleStrings.h"
#include "shell/FrameState.h"
#include "shell/ScriptedGameDialogs.h"
#include "shell/SelfPlayTable.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimStrings.h"

namespace {

using CScores = std::array<int, SEAT_COUNT>;

// A copy by value, so that later changes to the document do not alter what was remembered.
CScores ScoresOf(const CGameDoc& doc)
{
    CScores scores{};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        scores[seat] = doc.Seat(seat).Score;
    return scores;
}

// A watched table that remembers the scores its panels showed last.
class CPanelScreen : public CTableScreen {
public:
    // The screen keeps a reference to the pointer, not the pointer's value: the document does not
    // exist yet at this point, and the address assigned later is seen through it. Painting before
    // that assignment would dereference null.
    explicit CPanelScreen(const CGameDoc*& doc) : CTableScreen(true), m_doc(doc) {}
    CScores shown{};

protected:
    // Either way of painting brings the remembered scores up to date. A score changed without a
    // repaint leaves them behind, and that difference is what the test looks for.
    void PaintPanels() override { shown = ScoresOf(*m_doc); }
    void PaintAll() override { shown = ScoresOf(*m_doc); }

private:
    const CGameDoc*& m_doc;
};

struct CCheckedTable {
    CHeadlessPlatform platform{static_cast<std::time_t>(7)};
    const CGameDoc* doc = nullptr;
    // Bound to the doc member of this very object, so a copied table would have a screen that
    // still follows the original's document.
    CPanelScreen screen{doc};
    CFrameState frame;
    // Messages checked: loser boxes and results.
    int checked = 0;
    int games = 0;
    std::string fault;

    void Check(const char* what)
    {
        // Counted before the comparison, so the number says how often something was checked, not
        // how often it agreed. Only the first mismatch is kept in the fault.
        ++checked;
        if (fault.empty() && screen.shown != ScoresOf(*doc))
            fault = std::string(what) + " opened while the panels showed older scores";
    }
};

class CResultsDialogs : public CScriptedGameDialogs {
public:
    explicit CResultsDialogs(CCheckedTable& table) : m_table(table) {}
    // Takes the place of the results window: it checks the panels at the moment the results would
    // open and counts the game as ended, which is what later stops play.
    void ShowGameResults() override
    {
        m_table.Check("the results");
        ++m_table.games;
    }

private:
    CCheckedTable& m_table;
};

struct CGameCase {
    const char* name;
    // Plays until two games ended; the messages are checked on the way.
    void (*play)(CCheckedTable& table);
};

// The engine comes from a factory because the constructors differ: Zim and Quarle take a null
// pointer before the screen, Drommel does not.
template <typename TDoc, typename TMake>
void PlayGames(CCheckedTable& table, const CStringTable& strings, TMake make)
{
    table.platform.recording = false;
    table.platform.onMessage = [&](const std::string&) { table.Check("a message"); };
    TDoc doc(table.platform);
    PrepareForSelfPlay(doc, CSelfPlayRequest{});
    doc.CreateCards();
    // Must be set before the engine starts, since painting and message checks read the scores
    // through this pointer. It points to a local document and is valid only until this function
    // returns.
    table.doc = &doc;
    CResultsDialogs dialogs(table);
    auto engine = make(doc, strings, table.frame, dialogs, table.screen);
    engine->RoundLimit = 400;
    // The stop is requested from within a wait, so play can end in the middle of a turn instead of
    // running into another game. The callback refers to the local engine and may only run while
    // this function does.
    table.platform.onWait = [&](int) {
        if (table.games >= 2)
            engine->StopRequested = true;
    };
    engine->StartFirstRound();
    // The flag is read before each turn, so a stop requested during StartFirstRound means that no
    // turn is played here.
    while (!engine->StopRequested)
        engine->ComputerTurn();
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table.
const CGameCase GAMES[] = {
    {"zim",
     [](CCheckedTable& table) {
         PlayGames<CZimDoc>(table, ZimStrings(), [](CZimDoc& doc, const CStringTable& strings, CFrameState& frame,
                                                    CGameDialogs& dialogs, CTableScreen& screen) {
             return std::make_unique<CZimEngine>(doc, strings, frame, dialogs, nullptr, screen);
         });
     }},
    {"quarle",
     [](CCheckedTable& table) {
         PlayGames<CQuarleDoc>(table, QuarleStrings(),
                               [](CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame,
                                  CGameDialogs& dialogs, CTableScreen& screen) {
                                   return std::make_unique<CQuarleEngine>(doc, strings, frame, dialogs, nullptr,
                                                                          screen);
                               });
     }},
    {"drommel",
     [](CCheckedTable& table) {
         PlayGames<CDrommelDoc>(table, DrommelStrings(),
                                [](CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame,
                                   CGameDialogs& dialogs, CTableScreen& screen) {
                                    return std::make_unique<CDrommelEngine>(doc, strings, frame, dialogs, screen);
                                });
     }},
};

class RoundEndPanels : public testing::TestWithParam<CGameCase> {};

TEST_P(RoundEndPanels, ShowTheScoresOfEveryMessageAndOfTheResults)
{
    CCheckedTable table;
    GetParam().play(table);
    EXPECT_EQ(table.fault, "");
    EXPECT_EQ(table.games, 2);
    // Two games account for two checks by their results alone, so a third proves that at least one
    // message was compared as well.
    EXPECT_GT(table.checked, table.games);
}

INSTANTIATE_TEST_SUITE_P(Games, RoundEndPanels, testing::ValuesIn(GAMES),
                         [](const testing::TestParamInfo<CGameCase>& row) { return std::string(row.param.name); });

} // namespace
