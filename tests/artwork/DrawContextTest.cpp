// Text on the table is drawn where the window repaints and skipped, unmeasured,
// where it does not.
#include <gtest/gtest.h>

// Qt
#include <QImage>
#include <QPainter>

#include "platform/qt/ImageTable.h"
#include "platform/qt/QtDrawContext.h"

namespace {

constexpr CColor kInk{255, 255, 255};
constexpr CColor kTable{0, 128, 0};

// Whether anything but the table's green shows inside `area`.
bool Inked(const QImage& image, const QRect& area)
{
    // QRect's bottom and right are the last row and column inside it, hence the inclusive loops: a
    // strip from y 12 with height 4 covers rows 12 to 15.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != QColor(0, 128, 0))
                return true;
        }
    }
    return false;
}

TEST(DrawContext, TextIsDrawnOnlyWhereTheWindowRepaints)
{
    struct Case {
        const char* why;
        QRect repainted;
        bool inked;
    };
    // The text starts at (10, 10). The cases rely on the line reaching down to rows 20 to 23 and
    // on the word ending before x 150, so another position, word or font size may call for other
    // rectangles.
    const Case cases[] = {
        {"the whole table", QRect(0, 0, 200, 100), true},
        {"a strip across the line", QRect(0, 12, 200, 4), true},
        {"the line's first letters", QRect(8, 8, 10, 20), true},
        {"its last pixel rows", QRect(0, 20, 200, 4), true},
        {"far right on the line", QRect(150, 10, 40, 10), false},
        {"above the line", QRect(0, 0, 200, 8), false},
        {"below the line", QRect(0, 60, 200, 40), false},
    };
    const CImageTable images;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (bool label : {false, true}) {
            QImage image(200, 100, QImage::Format_RGB32);
            image.fill(QColor(0, 128, 0));
            {
                // The inner block ends the painter before the image's pixels are read.
                QPainter painter(&image);
                painter.setClipRect(c.repainted);
                CQtDrawContext dc(painter, images);
                if (label)
                    dc.DrawLabel(10, 10, "Punkte", kInk, kTable, 60);
                else
                    dc.DrawText(10, 10, "Punkte", kInk, kTable);
            }
            // Looks only inside the repainted area, because the clip keeps everything outside it
            // green whatever the context does.
            EXPECT_EQ(Inked(image, c.repainted), c.inked) << (label ? "label" : "text");
        }
    }
}

} // namespace
