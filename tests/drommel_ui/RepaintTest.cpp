#include <gtest/gtest.h>

#include "cardart/CardArtwork.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelStrings.h"
#include "drommel/DrommelView.h"
#include "shell/FrameState.h"
#include "shell/ScriptedGameDialogs.h"
#include "tests/support/PaintingHost.h"

// Through deals, lays, draws, collecting and new rounds, the screen built from the
// table's partial repaints equals a whole repaint after every paint.
TEST(DrommelRepaint, PartialRepaintsMatchAWholeRepaintThroughComputerRounds)
{
    CHeadlessPlatform platform;
    platform.settingsDirectory = ::testing::TempDir();
    CImageTable images;
    CPaintingHost host(platform, images);
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    CDrommelDoc doc(platform);
    doc.settings.AnimateCards = 1;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).Computer = 1;
    doc.CreateCards();
    RenderCardArtwork(images, doc.CardStyle(), doc.GermanSuitedFaces(), 1.0);
    CDrommelView view(host, doc, DrommelStrings(), frame, dialogs);

    host.describe = [&] {
        return "moving " + std::to_string(view.Engine().MovingCard()) + ", discard pile's top " +
               std::to_string(doc.DiscardPile.Top());
    };
    PlayComputerRounds(host, view, 3);

    EXPECT_GT(host.paints, 100);
    EXPECT_EQ(host.firstDifference, "");
}
