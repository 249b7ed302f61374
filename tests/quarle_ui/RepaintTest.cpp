#include <gtest/gtest.h>

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleStrings.h"
#include "quarle/QuarleView.h"
#include "tests/support/PaintingHost.h"

// Through deals, tricks, collecting and new rounds, the screen built from the
// table's partial repaints equals a whole repaint after every paint.
TEST(QuarleRepaint, PartialRepaintsMatchAWholeRepaintThroughComputerRounds)
{
    CRepaintReport report = CheckRepaintsOverComputerRounds<CQuarleDoc, CQuarleView>(
        QuarleStrings(), 3, CNamer([](const CNamingRequest&) { return 0; }));

    EXPECT_GT(report.paints, 100);
    EXPECT_EQ(report.firstDifference, "");
}
