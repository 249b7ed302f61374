#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// Qt
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "shell/FrameState.h"
#include "cards/CardStyle.h"
#include "zim/ComputerChoice.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ZimCommands.h"
#include "shell/ui/GameWindow.h"
#include "zim/ui/ZimGame.h"

namespace {

// Answers whatever modal window is up, as a person would: OK to messages,
// Yes to entering the results, OK to the suit, results and ranking dialogs.
class CDialogAnswerer : public QObject {
public:
    CDialogAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start(10);
    }

    std::multiset<std::string> seen;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        std::string name = modal->metaObject()->className();
        if (seen.count(name) == 0 || name != "QMessageBox")
            seen.insert(name);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->text().toStdString());
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->accept();
        }
    }

    QTimer m_timer;

public:
    std::vector<std::string> messages;
};

} // namespace

class ZimWholeGame : public ::testing::Test {
protected:
    ZimWholeGame() : platform(QStringLiteral("Zim Zim"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA))
    {
        doc = std::make_unique<CZimDoc>(platform);
        doc->settings.AnimateCards = 0;
        doc->settings.ComputerMoveTime = 1;
        doc->settings.PointsToWin = 100;
        doc->settings.SoundOn = 0;
        doc->settings.MusicOn = 0;
        doc->DataDirectory = TAVOLETTE_TEST_DATA;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
    }

    QPoint VisiblePartOf(int card)
    {
        const CCard& c = doc->Card(card);
        return {c.x + (c.covered != 0 ? 9 : 35), c.y + 48};
    }
    QPoint Middle(const CCardPile& pile) { return {pile.x + 35, pile.y + 48}; }

    void WaitForThePerson()
    {
        for (int spin = 0; spin < 2000; ++spin) {
            if (doc->CurrentSeat == 0 && window->Frame().ComputerBusy == 0 && !QApplication::activeModalWidget())
                return;
            QTest::qWait(5);
        }
    }

    void LayByDragging(int card)
    {
        CViewWidget& table = window->Table();
        QTest::mousePress(&table, Qt::LeftButton, {}, VisiblePartOf(card));
        QTest::mouseMove(&table, QPoint(500, 300));
        QTest::mouseRelease(&table, Qt::LeftButton, {}, Middle(doc->DiscardPile));
    }

    void LayWithTheRightButton(int card)
    {
        CViewWidget& table = window->Table();
        QPoint at = VisiblePartOf(card);
        QTest::mousePress(&table, Qt::RightButton, {}, at);
        QTest::mouseRelease(&table, Qt::RightButton, {}, at);
    }

    void ClickDrawPile()
    {
        CViewWidget& table = window->Table();
        QTest::mouseClick(&table, Qt::LeftButton, {}, Middle(doc->DrawPile));
    }

    CQtPlatform platform;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(ZimWholeGame, APersonPlaysAGameWithTheMouseToTheResults)
{
    CDialogAnswerer answerer;
    window->Start();
    // First the person tries to pass without drawing, is told to draw first,
    // and draws.
    // (An eight turned up first may simply be passed, so deal again until
    // something else lies there.)
    WaitForThePerson();
    while (doc->Card(doc->DiscardPile.Top()).rank == RANK_EIGHT) {
        window->Game().NewRound();
        WaitForThePerson();
    }
    window->Action(ID_NEXT_PLAYER)->trigger();
    QTest::qWait(50);
    ASSERT_FALSE(answerer.messages.empty());
    EXPECT_EQ(answerer.messages.back(), "Bitte ziehen Sie erst eine Karte.");
    ClickDrawPile();
    EXPECT_EQ(doc->Seat(0).hand.GetCount(), doc->settings.CardsPerPlayer + 1);
    int drags = 0, rightClicks = 0, draws = 0, passes = 0;
    int moves = 0;
    std::size_t messagesBefore = 0;
    bool lastWasLay = false;
    while (answerer.seen.count("CResultsDlg") == 0 && moves < 3000) {
        WaitForThePerson();
        ++moves;
        int choice = ChooseCard(*doc);
        // A person who was told no draws or passes instead of trying again.
        bool refused = answerer.messages.size() > messagesBefore && lastWasLay;
        messagesBefore = answerer.messages.size();
        lastWasLay = false;
        if (refused) {
            bool canDraw = doc->DrawPile.hasCards == 1 && (doc->Current().HasDrawn == 0 || doc->PendingDraws > 0);
            choice = canDraw ? CHOICE_DRAW : CHOICE_PASS_EIGHT;
        }
        if (choice >= 0) {
            lastWasLay = true;
            if (moves % 2 == 0) {
                LayByDragging(choice);
                ++drags;
            } else {
                LayWithTheRightButton(choice);
                ++rightClicks;
            }
        } else if (choice == CHOICE_DRAW && doc->DrawPile.hasCards == 1 && doc->Current().HasDrawn == 0) {
            ClickDrawPile();
            ++draws;
        } else if (choice == CHOICE_DRAW && doc->PendingDraws > 0 && doc->DrawPile.hasCards == 1) {
            ClickDrawPile();
            ++draws;
        } else {
            window->Action(ID_NEXT_PLAYER)->trigger();
            ++passes;
        }
    }
    std::string seen = answerer.messages.empty() ? "" : "last message: " + answerer.messages.back();
    ASSERT_EQ(answerer.seen.count("CResultsDlg"), 1u) << "after " << moves << " moves; seen: " << seen
                                                       << "; seat " << doc->CurrentSeat << ", busy "
                                                       << window->Frame().ComputerBusy;
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    (void)draws;
    (void)passes;
    // The results went into the ranking list, which was shown, and the new
    // game starts from nothing.
    QTest::qWait(50);
    EXPECT_EQ(answerer.seen.count("CRankingDlg"), 1u);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_LT(doc->Seat(seat).Score, doc->settings.PointsToWin);
}
