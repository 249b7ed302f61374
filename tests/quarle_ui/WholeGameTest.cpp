#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// Qt
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "platform/qt/ViewWidget.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleView.h"
#include "quarle/ui/QuarleGame.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestWindow.h"

namespace {

QColor PixelAt(const QImage& image, int x, int y)
{
    qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(x * ratio), qRound(y * ratio));
}

bool IsTableGreen(const QColor& color)
{
    return color == QColor(0, 128, 0);
}

} // namespace

class QuarleWindow : public ::testing::Test {
protected:
    QuarleWindow() : test(QuarleGame(), TAVOLETTE_TEST_DATA) {}

    // The window, not yet shown, with the deck and the glides asked for.
    void Open(int bavarian, int animate = 0)
    {
        test.Open(LANGUAGE_GERMAN,
                  [=](CGameDoc& game) {
                      auto& quarle = static_cast<CQuarleDoc&>(game);
                      quarle.settings.PointsToWin = 100;
                      quarle.settings.BavarianDeck = bavarian;
                      quarle.settings.AnimateCards = animate;
                  },
                  false);
        doc = &static_cast<CQuarleDoc&>(test.Doc());
        window = &test.Window();
    }
    CQuarleView& View() { return static_cast<CQuarleView&>(window->Game()); }

    CTestWindow test;
    CQuarleDoc* doc = nullptr;
    CGameWindow* window = nullptr;
};

TEST_F(QuarleWindow, OpensWithTheTableTheTrickPlacesAndThreeStatusPanes)
{
    for (int bavarian : {0, 1}) {
        Open(bavarian);
        window->Start();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavolette 1.10 - Quarle"));
        EXPECT_EQ(window->size(), QSize(800, 600));
        EXPECT_TRUE(window->Images().Contains(bavarian != 0 ? 281 : 241));

        QImage shot = window->Table().grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(IsTableGreen(PixelAt(shot, 600, 150)));
        // The person's last card lies face up; the trick places are dark red.
        const CCardList& hand = doc->Seat(0).hand;
        ASSERT_EQ(hand.GetCount(), 6);
        const CCard& last = doc->Card(hand.GetAt(5));
        EXPECT_FALSE(IsTableGreen(PixelAt(shot, last.x + 35, last.y + 48)));
        QColor place = PixelAt(shot, 380 + 10, 110 + 10);
        EXPECT_GT(place.red(), 2 * place.green());

        QStringList panes;
        for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
            panes << label->text();
        EXPECT_TRUE(panes.contains(QStringLiteral("Schlagkarte: Nicht gewählt"))) << panes.join('|').toStdString();
        EXPECT_TRUE(panes.contains(QStringLiteral("Trumpf: Nicht gewählt")));
        // Each text is whole in its pane, the person's naming prompt too.
        for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
            int needed = label->fontMetrics().horizontalAdvance(label->text()) + label->indent();
            EXPECT_LE(needed, label->contentsRect().width()) << label->text().toStdString();
        }
        // TAVOLETTE_SCREENSHOTS names a folder to keep the picture in.
        QString folder = qEnvironmentVariable("TAVOLETTE_SCREENSHOTS");
        if (!folder.isEmpty())
            shot.save(QDir(folder).filePath(QStringLiteral("quarle-table-%1.png").arg(bavarian != 0 ? "bavarian" : "french")));
    }
}

// A whole game played with real mouse events: a click to name, cards
// dragged onto the trick place or played with the right button, to the
// results and the ranking list.
TEST_F(QuarleWindow, APersonPlaysAGameWithTheMouseToTheResults)
{
    Open(0);
    // Each trick pauses for most of a second; a short game keeps the test short.
    doc->settings.PointsToWin = 40;
    CModalAnswerer person;
    // TAVOLETTE_SCREENSHOTS names a folder to keep a picture of each kind of
    // window in.
    const QString folder = qEnvironmentVariable("TAVOLETTE_SCREENSHOTS");
    std::set<std::string> kept;
    person.onModal = [&](QWidget& modal) {
        const std::string name = modal.metaObject()->className();
        if (!folder.isEmpty() && kept.insert(name).second)
            modal.grab().save(QDir(folder).filePath(QString::fromStdString("quarle-" + name + ".png")));
    };
    person.Watch();
    window->Start();
    CViewWidget& table = window->Table();
    const CCardPile& place = doc->TrickPlaces[0];
    int namings = 0;
    int drags = 0;
    int rightClicks = 0;
    int moves = 0;
    while (person.dialogs.count("CResultsDlg") == 0 && moves < 2000) {
        ASSERT_TRUE(test.PersonToMove()) << "after " << moves << " moves";
        ++moves;
        if (doc->HittingRank == 0) {
            Qt::MouseButton button = namings % 2 == 0 ? Qt::LeftButton : Qt::RightButton;
            QTest::mouseClick(&table, button, {}, QPoint(550, 250));
            ++namings;
            continue;
        }
        int card = View().Engine().ChooseCard();
        if (moves % 2 == 0) {
            test.Drag(card, CTestWindow::Middle(place));
            ++drags;
        } else {
            test.RightClick(card);
            ++rightClicks;
        }
    }
    ASSERT_EQ(person.dialogs.count("CResultsDlg"), 1u) << "after " << moves << " moves";
    EXPECT_GT(namings, 0);
    EXPECT_GT(person.dialogs.count("CNamingDlg"), 0u);
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    // No card was refused: only the tricks, the rounds and the ranking list spoke.
    for (const std::string& message : person.messages) {
        bool known = message.rfind("Dieser Stich geht an ", 0) == 0 ||
                     message.find("Sieger dieser Runde") != std::string::npos ||
                     message.find("mehrere Sieger") != std::string::npos ||
                     message.find("Rangliste") != std::string::npos;
        EXPECT_TRUE(known) << message;
    }
    // The results went into the ranking list, which was shown, and the new
    // game starts from nothing.
    ASSERT_TRUE(test.PersonToMove());
    EXPECT_EQ(person.dialogs.count("CRankingDlg"), 1u);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_LT(doc->Seat(seat).Score, doc->settings.PointsToWin);
}
