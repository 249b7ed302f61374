/*
 * Plays a whole game through the real window with simulated mouse input. The fixture opens the
 * window and offers the person's moves as drags and clicks; the test chooses a move for seat 0
 * from the document, makes it with the mouse and waits until the person is to move again.
 * Meanwhile a modal answerer deals with the message boxes and dialogs and records them, and that
 * record tells the loop when the results have been shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Qt
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelDoc.h"
#include "drommel/TurnRules.h"
#include "drommel/ui/DrommelGame.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestWindow.h"

using namespace drommel;

namespace {

// Where pictures of the game are kept for a person to look at, when
// TAVOLETTE_SHOTS names a folder.
void Keep(QWidget& widget, const char* name)
{
    // Without the variable no picture is taken. The outcome of save is not looked at, so a folder
    // that cannot be written to does not fail the test.
    const char* folder = std::getenv("TAVOLETTE_SHOTS");
    if (folder != nullptr)
        widget.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

} // namespace

class DrommelWholeGame : public ::testing::Test {
protected:
    DrommelWholeGame() : test(DrommelGame(), TAVOLETTE_TEST_DATA)
    {
        // The language has to be German, because the test looks for "abgezogen" in a message and
        // "Stapel gesperrt" in the status bar. Both black nine options are on so that deductions
        // and locks can come up.
        test.Open(LANGUAGE_GERMAN,
                  [](CGameDoc& game) {
                      auto& drommel = static_cast<CDrommelDoc&>(game);
                      drommel.settings.PointsToWin = 100;
                      drommel.settings.RuleSpadeNineLocks = 1;
                      drommel.settings.RuleClubNinePenalty = 1;
                  },
                  false);
        doc = &static_cast<CDrommelDoc&>(test.Doc());
        window = &test.Window();
    }

    void LayByDragging(int card) { test.Drag(card, CTestWindow::Middle(doc->DiscardPile)); }
    void LayWithTheRightButton(int card) { test.RightClick(card, QPoint(450, 450)); }
    void ClickDrawPile() { test.Click(CTestWindow::Middle(doc->DrawPile)); }

    std::string SecondPane()
    {
        // Only labels directly on the status bar count as panes; a label nested in another widget
        // would shift the index. With fewer than two panes the answer is an empty string.
        QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return panes.size() > 1 ? panes[1]->text().toStdString() : "";
    }

    CTestWindow test;
    CDrommelDoc* doc = nullptr;
    CGameWindow* window = nullptr;
};

TEST_F(DrommelWholeGame, APersonPlaysAGameWithTheMouseToTheResultsAndTheRankingList)
{
    // Pictures of the first deduction and of each kind of dialog.
    CModalAnswerer person;
    bool deductionKept = false;
    std::set<std::string> kept;
    // Of the message boxes only the first about a deduction is kept. For other dialogs the insert
    // succeeds once per class name, which gives one picture of each kind.
    person.onModal = [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box != nullptr && !deductionKept && box->text().contains(QStringLiteral("abgezogen"))) {
            deductionKept = true;
            Keep(modal, "deduction-message");
            Keep(*window, "deduction-table");
        } else if (box == nullptr && kept.insert(modal.metaObject()->className()).second) {
            Keep(modal, modal.metaObject()->className());
        }
    };
    // The answerer has to be at work before play starts, or a modal window would wait with nobody
    // to close it.
    person.Watch();
    window->Start();
    ASSERT_TRUE(test.PersonToMove());
    Keep(*window, "table");

    int drags = 0, rightClicks = 0, draws = 0, refusals = 0, moves = 0;
    bool lockKept = false;
    // The limit ends the test if the results never come. Refused lays count as moves too.
    while (person.dialogs.count("CResultsDlg") == 0 && moves < 3000) {
        ASSERT_TRUE(test.PersonToMove()) << "after " << moves << " moves";
        ++moves;
        if (!lockKept && SecondPane() == "Stapel gesperrt") {
            lockKept = true;
            Keep(*window, "lock");
        }
        const CCardList& hand = doc->Seat(0).hand;
        // Now and then the person tries a card that does not fit, and is told.
        int misfit = -1;
        // ForEach runs through the whole hand, so the test for a negative misfit keeps the first
        // card found.
        hand.ForEach([&](int card) {
            if (misfit < 0 && !CanLay(doc->Turn(), card).legal)
                misfit = card;
        });
        if (misfit > 0 && refusals < 3) {
            std::size_t before = person.messages.size();
            LayByDragging(misfit);
            ASSERT_TRUE(test.PersonToMove());
            // A refused lay must bring exactly one message, leave the card with seat 0 and leave
            // the turn with the person.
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
        // A choice of 0 or less means drawing. Otherwise even moves drag and odd ones use the
        // right button, so that both ways of laying are tried.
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
    // Tells a finished game from a loop that stopped at the limit.
    ASSERT_EQ(person.dialogs.count("CResultsDlg"), 1u) << "after " << moves << " moves";
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    EXPECT_GT(draws, 0);
    EXPECT_EQ(refusals, 3);
    // The results went into the ranking list, which was shown, and the new
    // game starts from nothing.
    ASSERT_TRUE(test.PersonToMove());
    EXPECT_EQ(person.dialogs.count("CRankingDlg"), 1u);
    // The fixture set the limit to 100, so a seat at or above that would still carry the old
    // game's total.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_LT(doc->Seat(seat).Score, doc->settings.PointsToWin) << seat;
}
