#include <gtest/gtest.h>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelStrings.h"
#include "drommel/DrommelView.h"
#include "tests/support/PaintingHost.h"

// Through deals, lays, draws, collecting and new rounds, the screen built from
// the table's partial repaints equals a whole repaint after every paint.
TEST(DrommelRepaint, PartialRepaintsMatchAWholeRepaintThroughComputerRounds)
{
    CRepaintReport report = CheckRepaintsOverComputerRounds<CDrommelDoc, CDrommelView>(DrommelStrings(), 3);

    EXPECT_GT(report.paints, 100);
    EXPECT_EQ(report.firstDifference, "");
}
