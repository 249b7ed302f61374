// A spent draw pile is refilled from the discard pile only when cards come
// back; with nothing under the top card the record says "nodraw" alone, in
// every game that refills.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelStrings.h"
#include "shell/SelfPlayTable.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimStrings.h"

namespace {

// Deals, then hands every card left on the draw pile to seat 3, so that the
// discard pile holds its top card only; the current seat then tries to draw
// twice. The lines recorded after the deal.
template <typename TEngine>
std::string DrawFromSpentPile(CGameDoc& doc, TEngine& engine)
{
    std::ostringstream out;
    engine.record = CGameRecord(&out);
    engine.StartFirstRound();
    while (doc.DrawPile.CardCount() > 0)
        doc.GiveToSeat(doc.DrawPile.DrawRandom(), 3);
    out.str("");
    engine.DrawCard(0);
    doc.Current().HasDrawn = 0;
    engine.DrawCard(0);
    return out.str();
}

TEST(RefillRecord, NoCardsBackMeansNoRefill)
{
    struct Case {
        const char* game;
        std::string lines;
    };
    Case cases[2] = {{"zim", {}}, {"drommel", {}}};
    {
        CSelfPlayTable table(7);
        CZimDoc doc(table.platform);
        PrepareForSelfPlay(doc, CSelfPlayRequest{});
        doc.CreateCards();
        CZimEngine engine(doc, ZimStrings(), table.frame, table.dialogs, nullptr, table.screen);
        // The person's seat, so that no computer turn follows the draw.
        doc.Seat(0).Computer = 0;
        cases[0].lines = DrawFromSpentPile(doc, engine);
    }
    {
        CSelfPlayTable table(7);
        CDrommelDoc doc(table.platform);
        PrepareForSelfPlay(doc, CSelfPlayRequest{});
        doc.CreateCards();
        CDrommelEngine engine(doc, DrommelStrings(), table.frame, table.dialogs, table.screen);
        doc.Seat(0).Computer = 0;
        cases[1].lines = DrawFromSpentPile(doc, engine);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.lines.find("refill"), std::string::npos) << c.game << ":\n" << c.lines;
        EXPECT_NE(c.lines.find("nodraw 0"), std::string::npos) << c.game << ":\n" << c.lines;
    }
}

} // namespace
