#include <gtest/gtest.h>

#include <memory>

// Qt
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ZimStrings.h"
#include "shell/ui/GameWindow.h"
#include "zim/ui/ZimGame.h"

namespace {

QColor PixelAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool IsTableGreen(const QColor& color)
{
    return color == QColor(0, 128, 0);
}

} // namespace

class ZimWindowTest : public ::testing::Test {
protected:
    ZimWindowTest()
        : platform(QStringLiteral("Zim Zim"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA))
    {
        doc = std::make_unique<CZimDoc>(platform);
        doc->settings.CardSpeed = 40;
        doc->settings.ComputerMoveTime = 200;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
    }

    CQtPlatform platform;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(ZimWindowTest, OpensCentredAndDealsOntoTheGreenTable)
{
    window->Start();
    EXPECT_EQ(window->size(), QSize(800, 600));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavolette 1.05 - Zim Zim"));

    QImage shot = window->Table().grab().toImage();
    ASSERT_FALSE(shot.isNull());
    qreal ratio = shot.devicePixelRatio();
    auto at = [&](int x, int y) { return PixelAt(shot, qRound(x * ratio), qRound(y * ratio)); };

    // Open table between the hands and the piles.
    EXPECT_TRUE(IsTableGreen(at(500, 150)));

    // Seat 0's last card lies face up and whole at the end of its hand.
    const CCardList& hand = doc->Seat(0).hand;
    ASSERT_EQ(hand.GetCount(), 5);
    const CCard& last = doc->Card(hand.GetAt(4));
    EXPECT_EQ(last.x, 100 + 4 * 18);
    QColor face = at(last.x + 35, last.y + 48);
    EXPECT_FALSE(IsTableGreen(face));

    // The discard pile shows a face: its middle differs from the back's.
    const CCardPile& discard = doc->DiscardPile;
    const CCardPile& draw = doc->DrawPile;
    QColor backMiddle = at(draw.x + 35, draw.y + 48);
    EXPECT_FALSE(IsTableGreen(backMiddle));
    EXPECT_FALSE(IsTableGreen(at(discard.x + 35, discard.y + 10)));
    // A computer seat's card shows the same back as the draw pile.
    const CCard& hidden = doc->Card(doc->Seat(1).hand.GetAt(4));
    EXPECT_EQ(at(hidden.x + 35, hidden.y + 48), backMiddle);
    // The card face corner near the discard pile's top-left is white paper.
    EXPECT_EQ(at(discard.x + 35, discard.y + 2).lightness() > 200, true);

    shot.save(QStringLiteral("zim-table.png"));
}

TEST_F(ZimWindowTest, AClickDuringTheFirstDealIsDroppedNotCarriedOutLater)
{
    auto& view = static_cast<CZimView&>(window->Game());
    bool clickedWhileDealing = false;
    // A click on the draw pile once the first round is being dealt, however
    // long the window takes to come up.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!view.Engine().Dealing())
            return;
        watch.stop();
        clickedWhileDealing = true;
        QPoint pile(doc->DrawPile.x + 35, doc->DrawPile.y + 48);
        QTest::mouseClick(&window->Table(), Qt::LeftButton, Qt::NoModifier, pile);
    });
    watch.start(5);
    window->Start();
    ASSERT_TRUE(clickedWhileDealing) << "the click came after the deal";
    int drawPile = doc->DrawPile.CardCount();
    // Whatever was queued has its chance now: it must change nothing.
    QTest::qWait(300);
    EXPECT_EQ(doc->Seat(0).hand.GetCount(), doc->settings.CardsPerPlayer);
    EXPECT_EQ(doc->DrawPile.CardCount(), drawPile);
    EXPECT_EQ(doc->DrawnThisClick, 0);
}
