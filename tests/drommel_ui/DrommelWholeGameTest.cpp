#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelDoc.h"
#include "drommel/TurnRules.h"
#include "drommel/ui/DrommelGame.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameTable.h"
#include "shell/ui/GameWindow.h"

namespace {

// Where pictures of the game are kept for a person to look at, when
// TAVOLETTE_SHOTS names a folder.
void Keep(QWidget& widget, const char* name)
{
    const char* folder = std::getenv("TAVOLETTE_SHOTS");
    if (folder != nullptr)
        widget.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// Answers every modal window as a person would: OK to messages, Yes to
// entering the results, OK to the results and the ranking list.
class CPersonAtTheTable : public QObject {
public:
    explicit CPersonAtTheTable(QWidget& window) : m_window(window)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start(5);
    }

    std::vector<std::string> messages;
    std::multiset<std::string> dialogs;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::string text = box->text().toStdString();
            if (text.find("abgezogen") != std::string::npos && m_deductionsKept++ == 0) {
                Keep(*box, "deduction-message");
                Keep(m_window, "deduction-table");
            }
            messages.push_back(text);
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            std::string name = dialog->metaObject()->className();
            if (dialogs.count(name) == 0)
                Keep(*dialog, name.c_str());
            dialogs.insert(name);
            dialog->accept();
        }
    }

    QWidget& m_window;
    QTimer m_timer;
    int m_deductionsKept = 0;
};

} // namespace

class DrommelWholeGame : public ::testing::Test {
protected:
    DrommelWholeGame() : platform(QStringLiteral("Dm"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA))
    {
        doc = std::make_unique<CDrommelDoc>(platform);
        doc->settings.AnimateCards = 0;
        doc->settings.ComputerMoveTime = 1;
        doc->settings.PointsToWin = 100;
        doc->settings.SoundOn = 0;
        doc->settings.MusicOn = 0;
        doc->settings.RuleSpadeNineLocks = 1;
        doc->settings.RuleClubNinePenalty = 1;
        doc->DataDirectory = TAVOLETTE_TEST_DATA;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, DrommelGame());
    }

    bool PersonToMove()
    {
        for (int spin = 0; spin < 4000; ++spin) {
            if (doc->CurrentSeat == 0 && window->Frame().ComputerBusy == 0 && !QApplication::activeModalWidget())
                return true;
            QTest::qWait(2);
        }
        return false;
    }

    QPoint VisiblePartOf(int card)
    {
        const CCard& c = doc->Card(card);
        return {c.x + (c.covered != 0 ? 9 : 35), c.y + 48};
    }
    static QPoint Middle(const CCardPile& pile) { return {pile.x + 35, pile.y + 48}; }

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
        QTest::mouseRelease(&table, Qt::RightButton, {}, QPoint(450, 450));
    }
    void ClickDrawPile() { QTest::mouseClick(&window->Table(), Qt::LeftButton, {}, Middle(doc->DrawPile)); }

    std::string SecondPane()
    {
        QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return panes.size() > 1 ? panes[1]->text().toStdString() : "";
    }

    CQtPlatform platform;
    std::unique_ptr<CDrommelDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(DrommelWholeGame, APersonPlaysAGameWithTheMouseToTheResultsAndTheRankingList)
{
    CPersonAtTheTable person(*window);
    window->Start();
    ASSERT_TRUE(PersonToMove());
    Keep(*window, "table");

    int drags = 0, rightClicks = 0, draws = 0, refusals = 0, moves = 0;
    bool lockKept = false;
    while (person.dialogs.count("CResultsDlg") == 0 && moves < 3000) {
        ASSERT_TRUE(PersonToMove()) << "after " << moves << " moves";
        ++moves;
        if (!lockKept && SecondPane() == "Stapel gesperrt") {
            lockKept = true;
            Keep(*window, "lock");
        }
        const CCardList& hand = doc->Seat(0).hand;
        // Now and then the person tries a card that does not fit, and is told.
        int misfit = -1;
        hand.ForEach([&](int card) {
            if (misfit < 0 && !CanLay(doc->Turn(), card).legal)
                misfit = card;
        });
        if (misfit > 0 && refusals < 3) {
            std::size_t before = person.messages.size();
            LayByDragging(misfit);
            ASSERT_TRUE(PersonToMove());
            EXPECT_EQ(person.messages.size(), before + 1);
            EXPECT_EQ(doc->Card(misfit).owner, 0);
            ++refusals;
            continue;
        }
        // The deal is seeded from the clock: in some games nobody must draw,
        // so the person draws once of their own accord.
        if (draws == 0 && doc->DrawPile.CardCount() > 0) {
            ClickDrawPile();
            ++draws;
            continue;
        }
        int choice = ChooseCard(hand, doc->Turn());
        if (choice > 0 && moves % 2 == 0) {
            LayByDragging(choice);
            ++drags;
        } else if (choice > 0) {
            LayWithTheRightButton(choice);
            ++rightClicks;
        } else {
            ClickDrawPile();
            ++draws;
        }
    }
    ASSERT_EQ(person.dialogs.count("CResultsDlg"), 1u) << "after " << moves << " moves";
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    EXPECT_GT(draws, 0);
    EXPECT_EQ(refusals, 3);
    // The results went into the ranking list, which was shown, and the new
    // game starts from nothing.
    QTest::qWait(50);
    EXPECT_EQ(person.dialogs.count("CRankingDlg"), 1u);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_LT(doc->Seat(seat).Score, doc->settings.PointsToWin) << seat;
}
