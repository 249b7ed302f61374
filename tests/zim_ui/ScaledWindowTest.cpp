// The real window made larger: the table grows with it, its cards drawn
// pixel for pixel at the new size, and the mouse and keys reach the same
// cards as before.
#include <gtest/gtest.h>

#include <memory>

// Qt
#include <QApplication>
#include <QImage>
#include <QTest>

#include "cards/CardImages.h"
#include "platform/Keys.h"
#include "platform/qt/ImageTable.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/TestWindow.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ui/ZimGame.h"

namespace {

class ZimScaledWindow : public ::testing::Test {
protected:
    // The platform is given the sound system at construction, and both settings are changed before
    // the window exists, so the first round already runs with them.
    ZimScaledWindow() : platform(QStringLiteral("Zim Zim"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA))
    {
        doc = std::make_unique<CZimDoc>(platform);
        doc->settings.CardSpeed = 40;
        doc->settings.ComputerMoveTime = 0;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
        // Start comes last because the tests read dealt hands and card positions straight after
        // it.
        window->Start();
    }

    CViewWidget& Table() { return window->Table(); }
    // The cast holds because the window was built from ZimGame().
    CZimView& View() { return static_cast<CZimView&>(window->Game()); }
    // The window pixel where a table pixel begins.
    QPoint OnWindow(int x, int y)
    {
        // Maps a square of one table pixel and steps one window pixel in from its corner, so
        // rounding at the edge cannot land on the neighbour. At scale 2 the square is about two
        // pixels wide and the step stays inside it.
        CRect shown = Table().Scale().ToWindow({x, y, x + 1, y + 1});
        return {shown.left + 1, shown.top + 1};
    }
    void Grow(int width, int height)
    {
        // The order matters: the first round of events lets the table take its new size, the
        // images are then made for that scale, and the second round handles whatever this queued.
        window->resize(width, height);
        QApplication::processEvents();
        Table().RenderImagesNow();
        QApplication::processEvents();
    }
    bool PersonToMove()
    {
        return WaitUntil([&] {
            // Seat 0 being current is not enough: a computer turn or a card still moving would
            // make the next mouse event arrive too early.
            return doc->CurrentSeat == 0 && window->Frame().ComputerBusy == 0 && !View().Engine().Busy();
        });
    }

    // Members are destroyed in reverse order, so the window goes before the document and the
    // platform it was built on.
    CQtPlatform platform;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(ZimScaledWindow, AtItsNormalSizeTheTableIsShownAsItIs)
{
    EXPECT_TRUE(Table().Scale().Identity());
    CRect client = Table().Scale().LogicalClient();
    EXPECT_EQ(client.Width(), Table().width());
    EXPECT_EQ(client.Height(), Table().height());
}

TEST_F(ZimScaledWindow, ALargeWindowShowsTheTableLargerWithItsCardsDrawnPixelForPixel)
{
    // Copied before growing, so the later comparison is with the old layout.
    const CRect normal = Table().Scale().LogicalClient();
    Grow(1600, 1200);
    const CTableScale& scale = Table().Scale();
    ASSERT_GT(scale.Scale(), 1.9);
    EXPECT_EQ(scale.LogicalClient(), normal) << "the layout keeps its own size";

    // The card images are made for the scale, not stretched.
    const CCard& last = doc->Card(doc->Seat(0).hand.GetAt(doc->Seat(0).hand.GetCount() - 1));
    // The last card of the hand is used because no other card covers it.
    const QPixmap* face = Table().Images().Find(last.ShownImage());
    ASSERT_NE(face, nullptr);
    qreal ratio = Table().devicePixelRatioF() * scale.Scale();
    EXPECT_EQ(face->width(), qRound(CARD_WIDTH * ratio));

    // Where the card lies on the window, its pixels are the image's own.
    QImage shot = Table().grab().toImage();
    QImage art = face->toImage();
    CRect shown = scale.ToWindow({last.x, last.y, last.x + CARD_WIDTH, last.y + CARD_HEIGHT});
    // Rounding may shift the card by a pixel, so nine offsets are tried and the best match counts.
    int best = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            int same = 0;
            for (int y = 20; y < art.height() - 20; y += 3) {
                for (int x = 20; x < art.width() - 20; x += 3)
                    same += shot.pixelColor(shown.left + dx + x, shown.top + dy + y) == art.pixelColor(x, y) ? 1 : 0;
            }
            best = std::max(best, same);
        }
    }
    // Counts the loop's steps, rounding up: a height of 101 samples y from 20 to 80, which is (61
    // + 2) / 3 = 21 rows.
    int sampled = ((art.height() - 40 + 2) / 3) * ((art.width() - 40 + 2) / 3);
    EXPECT_GE(best, sampled * 98 / 100) << "copied, not resampled";

    // Table colour in the margin and between the hands and the piles.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 128, 0));
    QPoint open = OnWindow(500, 150);
    EXPECT_EQ(shot.pixelColor(open), QColor(0, 128, 0));
}

TEST_F(ZimScaledWindow, TheMouseAndTheKeysReachTheSameCardsAtAnySize)
{
    Grow(1600, 1200);
    ASSERT_TRUE(PersonToMove());
    const CCardList& hand = doc->Seat(0).hand;
    int first = hand.GetAt(0);
    const CCard& card = doc->Card(first);
    // Cards in a hand overlap, so the press stays near the left edge, in the strip the next card
    // leaves uncovered.
    QPoint press = OnWindow(card.x + 5, card.y + 40);
    QTest::mousePress(&Table(), Qt::LeftButton, {}, press);
    EXPECT_EQ(View().Engine().MovingCard(), first) << "the press took the card under it";
    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, press);
    // Waits for the released card to settle before its owner is read.
    ASSERT_TRUE(PersonToMove());
    EXPECT_EQ(card.owner, 0) << "let go beside the pile, it went back";

    Table().setFocus();
    QTest::keyClick(&Table(), Qt::Key_Tab);
    QTest::keyClick(&Table(), Qt::Key_Tab);
    EXPECT_TRUE(Table().hasFocus()) << "Tab walks the hand, not the window";
    EXPECT_EQ(View().FocusedCard(), hand.GetAt(1));
    QTest::keyClick(&Table(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(View().FocusedCard(), hand.GetAt(0));
}

TEST_F(ZimScaledWindow, WithScalingOffTheTableSpreadsOneToOne)
{
    Grow(1600, 1200);
    doc->Play.ScaleTable = 0;
    Table().SetScaling(false);
    QApplication::processEvents();
    EXPECT_TRUE(Table().Scale().Identity());
    // At one to one, table and window coordinates agree, so the pile can be measured against the
    // widget's width.
    EXPECT_EQ(doc->DrawPile.x, Table().width() - 81) << "the piles stand at the right edge again";
}

} // namespace
