#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleView.h"
#include "quarle/ui/QuarleGame.h"
#include "shell/FrameState.h"
#include "shell/ui/GameWindow.h"

namespace {

// Answers whatever modal window is up, as a person would: OK to messages,
// Yes to entering the results, OK to the naming, results and ranking
// dialogs.
class CDialogAnswerer : public QObject {
public:
    CDialogAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start(10);
    }

    std::multiset<std::string> seen;
    std::vector<std::string> messages;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        std::string name = modal->metaObject()->className();
        // TAVOLETTE_SCREENSHOTS names a folder to keep a picture of each
        // kind of window in.
        QString folder = qEnvironmentVariable("TAVOLETTE_SCREENSHOTS");
        if (!folder.isEmpty() && seen.count(name) == 0)
            modal->grab().save(QDir(folder).filePath(QString::fromStdString("quarle-" + name + ".png")));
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
};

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
    QuarleWindow() : platform(QStringLiteral("Quarle"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA)) {}

    void Open(int bavarian, int animate = 0)
    {
        doc = std::make_unique<CQuarleDoc>(platform);
        doc->settings.AnimateCards = animate;
        doc->settings.ComputerMoveTime = 1;
        doc->settings.PointsToWin = 100;
        doc->settings.SoundOn = 0;
        doc->settings.MusicOn = 0;
        doc->settings.BavarianDeck = bavarian;
        doc->DataDirectory = TAVOLETTE_TEST_DATA;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, QuarleGame());
    }
    CQuarleView& View() { return static_cast<CQuarleView&>(window->Game()); }

    QPoint VisiblePartOf(int card)
    {
        const CCard& c = doc->Card(card);
        return {c.x + (c.covered != 0 ? 9 : 35), c.y + 48};
    }

    void WaitForThePerson()
    {
        for (int spin = 0; spin < 2000; ++spin) {
            if (doc->CurrentSeat == 0 && window->Frame().ComputerBusy == 0 && !QApplication::activeModalWidget())
                return;
            QTest::qWait(5);
        }
    }

    CQtPlatform platform;
    std::unique_ptr<CQuarleDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(QuarleWindow, OpensWithTheTableTheTrickPlacesAndThreeStatusPanes)
{
    for (int bavarian : {0, 1}) {
        window.reset();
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
    CDialogAnswerer answerer;
    window->Start();
    CViewWidget& table = window->Table();
    const CCardPile& place = doc->TrickPlaces[0];
    int namings = 0;
    int drags = 0;
    int rightClicks = 0;
    int moves = 0;
    while (answerer.seen.count("CResultsDlg") == 0 && moves < 2000) {
        WaitForThePerson();
        ++moves;
        if (doc->HittingRank == 0) {
            Qt::MouseButton button = namings % 2 == 0 ? Qt::LeftButton : Qt::RightButton;
            QTest::mouseClick(&table, button, {}, QPoint(550, 250));
            ++namings;
            continue;
        }
        int card = View().Engine().ChooseCard();
        if (moves % 2 == 0) {
            QTest::mousePress(&table, Qt::LeftButton, {}, VisiblePartOf(card));
            QTest::mouseMove(&table, QPoint(300, 300));
            QTest::mouseRelease(&table, Qt::LeftButton, {}, QPoint(place.x + 35, place.y + 48));
            ++drags;
        } else {
            QPoint at = VisiblePartOf(card);
            QTest::mousePress(&table, Qt::RightButton, {}, at);
            QTest::mouseRelease(&table, Qt::RightButton, {}, at);
            ++rightClicks;
        }
    }
    ASSERT_EQ(answerer.seen.count("CResultsDlg"), 1u) << "after " << moves << " moves";
    EXPECT_GT(namings, 0);
    EXPECT_GT(answerer.seen.count("CNamingDlg"), 0u);
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    // No card was refused: only the tricks, the rounds and the ranking list spoke.
    for (const std::string& message : answerer.messages) {
        bool known = message.rfind("Dieser Stich geht an ", 0) == 0 ||
                     message.find("Sieger dieser Runde") != std::string::npos ||
                     message.find("mehrere Sieger") != std::string::npos ||
                     message.find("Rangliste") != std::string::npos;
        EXPECT_TRUE(known) << message;
    }
    QTest::qWait(50);
    EXPECT_EQ(answerer.seen.count("CRankingDlg"), 1u);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_LT(doc->Seat(seat).Score, doc->settings.PointsToWin);
}
