#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardart/CardArtwork.h"
#include "shell/FrameState.h"
#include "shell/ScriptedGameDialogs.h"
#include "tests/support/PaintingHost.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ZimStrings.h"

// The window repaints only what the table invalidated: through deals, the
// person's lays and draws and the computer seats' turns, the screen built from
// those partial repaints must equal a whole repaint after every paint.
namespace {

class ZimRepaint : public ::testing::Test {
protected:
    ZimRepaint() : host(platform, images)
    {
        platform.settingsDirectory = ::testing::TempDir();
        doc = std::make_unique<CZimDoc>(platform);
        doc->settings.AnimateCards = 1;
        doc->CreateCards();
        RenderCardArtwork(images, doc->CardStyle(), doc->GermanSuitedFaces(), 1.0);
        view = std::make_unique<CZimView>(host, *doc, ZimStrings(), frame, dialogs, [](int) { return 1; });
        host.view = view.get();
    }

    // The person's turn: lays the first card the rules take, else draws.
    void PersonPlays()
    {
        const CCardPile& discard = doc->DiscardPile;
        for (int i = 0; i < doc->Seat(0).hand.GetCount(); ++i) {
            const CCard& card = doc->Card(doc->Seat(0).hand.GetAt(i));
            if (!view->Engine().Verdict(card.Number()).legal)
                continue;
            view->OnLButtonDown(MK_LBUTTON, card.x + 2, card.y + 2);
            view->OnMouseMove(MK_LBUTTON, discard.x + 35, discard.y + 48);
            view->OnLButtonUp(0, discard.x + 35, discard.y + 48);
            return;
        }
        const CCardPile& draw = doc->DrawPile;
        view->OnLButtonDown(MK_LBUTTON, draw.x + 35, draw.y + 48);
        view->OnLButtonUp(0, draw.x + 35, draw.y + 48);
    }

    CHeadlessPlatform platform;
    CImageTable images;
    CPaintingHost host;
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CZimView> view;
};

TEST_F(ZimRepaint, PartialRepaintsMatchAWholeRepaintThroughDealsAndTurns)
{
    host.step = "first deal";
    view->OnSize(CPaintingHost::WIDTH, CPaintingHost::HEIGHT);
    // The window shows the bare table before the first card moves.
    host.Paint("shown");
    view->OnInitialUpdate();
    for (int round = 0; round < 3 && host.firstDifference.empty(); ++round) {
        for (int turn = 0; turn < 12 && doc->CurrentSeat == 0; ++turn) {
            host.step = "round " + std::to_string(round) + ", turn " + std::to_string(turn);
            PersonPlays();
            host.Paint("after the turn");
        }
        host.step = "deal of round " + std::to_string(round + 1);
        view->NewRound();
        host.Paint("after the deal");
    }
    EXPECT_GT(host.paints, 100);
    EXPECT_EQ(host.firstDifference, "");
}

} // namespace
