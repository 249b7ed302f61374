#include <gtest/gtest.h>

#include "cardart/CardArtwork.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleStrings.h"
#include "quarle/QuarleView.h"
#include "shell/FrameState.h"
#include "shell/ScriptedGameDialogs.h"
#include "tests/support/PaintingHost.h"

// Through deals, tricks, collecting and new rounds, the screen built from the
// table's partial repaints equals a whole repaint after every paint.
TEST(QuarleRepaint, PartialRepaintsMatchAWholeRepaintThroughComputerRounds)
{
    CHeadlessPlatform platform;
    platform.settingsDirectory = ::testing::TempDir();
    CImageTable images;
    CPaintingHost host(platform, images);
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    CQuarleDoc doc(platform);
    doc.settings.AnimateCards = 1;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).Computer = 1;
    doc.CreateCards();
    RenderCardArtwork(images, doc.CardStyle(), doc.GermanSuitedFaces(), 1.0);
    CQuarleView view(host, doc, QuarleStrings(), frame, dialogs, [](const CNamingRequest&) { return 0; });

    host.describe = [&] {
        return "moving " + std::to_string(view.Engine().MovingCard()) + ", won pile's top " +
               std::to_string(doc.WonPile.Top());
    };
    PlayComputerRounds(host, view, 3);

    EXPECT_GT(host.paints, 100);
    EXPECT_EQ(host.firstDifference, "");
}
