/*
 * Opens Zim's dialogs through CQtGameDialogs, as the game would, and checks what comes back to the
 * caller. These calls are modal and return once the dialog is closed, so each test first queues
 * its action with WhenOpen and then makes the call. The action runs inside the dialog's event
 * loop, changes widgets and accepts or rejects. Afterwards the test compares the return value with
 * the data the caller passed in, which a rejected dialog must leave alone.
 */
#include <gtest/gtest.h>

// Std
#include <array>
#include <functional>
#include <memory>

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "zim/ZimDeck.h"
#include "cards/CardImages.h"
#include "platform/qt/ImageTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/FrameState.h"
#include "shell/ui/CardBackDlg.h"
#include "shell/ui/PlayersDlg.h"
#include "shell/ui/SettingsSheet.h"
#include "zim/ZimDoc.h"
#include "zim/ZimStrings.h"
#include "shell/ui/QtGameDialogs.h"
#include "zim/ZimProgram.h"

namespace {

// Acts on the dialog Zim opens, once it is up; closes every dialog when
// none came, so a broken test fails instead of waiting for ever.
void WhenOpen(std::function<void(QDialog&)> act)
{
    // A zero timer fires when an event loop next runs, which is the one of the dialog opened after
    // this function has returned. The lambda therefore captures act by copy; a reference would be
    // dangling by then.
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            act(*dialog);
            return;
        }
        ADD_FAILURE() << "no dialog open";
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<QDialog*>(window))
                open->reject();
    });
}

class ZimDialogsWiring : public ::testing::Test {
protected:
    ZimDialogsWiring() : doc(platform), dialogs(doc, ZimStrings(), frame, images, ZimProgramFacts(), &window) { window.show(); }

    // The order of these members matters: they are constructed from top to bottom, and doc needs
    // platform while dialogs needs the four before it. Being last, dialogs is also destroyed
    // first, while the objects it was given still exist.
    CHeadlessPlatform platform;
    CZimDoc doc;
    CFrameState frame;
    CImageTable images;
    QWidget window;
    CQtGameDialogs dialogs;
};

} // namespace

TEST_F(ZimDialogsWiring, PlayersComeBackOnlyAfterOk)
{
    CPlayersValues values;
    values.names = {"Peter", "Frank", "Tina", "Linda"};
    WhenOpen([](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast if another kind of dialog opened, so the
        // test cannot go on with the wrong one.
        auto& players = dynamic_cast<CPlayersDlg&>(dialog);
        players.NameEdit(3)->setText(QStringLiteral("Lore"));
        players.PlaysBox(2)->setChecked(false);
        players.reject();
    });
    EXPECT_FALSE(dialogs.EditPlayers(values, 1000));
    // The edit made before reject() must be dropped, so the second half starts from the same
    // values as the first.
    EXPECT_EQ(values.names[3], "Linda");

    WhenOpen([](QDialog& dialog) {
        auto& players = dynamic_cast<CPlayersDlg&>(dialog);
        EXPECT_EQ(players.windowTitle(), QStringLiteral("Select players"));
        players.NameEdit(3)->setText(QStringLiteral("Lore"));
        players.PlaysBox(2)->setChecked(false);
        players.accept();
    });
    EXPECT_TRUE(dialogs.EditPlayers(values, 5000));
    EXPECT_EQ(values.names[3], "Lore");
    // Box and array both count from 0, so index 2 is Tina, whose box was cleared.
    EXPECT_EQ(values.plays[2], 0);
}

TEST_F(ZimDialogsWiring, SettingsSheetCarriesZimsRulesAndReportsThroughThePlatform)
{
    // The rules start as 0, 1, 1, 1, 0. Ticking box 4 below changes the last, which gives the
    // expected 0, 1, 1, 1, 1.
    doc.settings.RuleLayAfterDraw = 0;
    doc.settings.RuleEightOnEight = 1;
    doc.settings.RuleJackAlways = 1;
    doc.settings.RuleAnythingOnFirstJack = 1;
    doc.settings.RuleEndRoundWhenOut = 0;
    std::unique_ptr<CSettingsDraft> draft = doc.DraftSettings();
    WhenOpen([this](QDialog& dialog) {
        auto& sheet = dynamic_cast<CSettingsSheet&>(dialog);
        EXPECT_EQ(frame.HelpTopic, "Einstellungen verändern");
        // 50 is below the minimum of 100, so the first accept() must leave the sheet open for the
        // correction to 300. That one refusal accounts for the single message expected from the
        // platform.
        sheet.SettingsPage().PointsEdit()->setText(QStringLiteral("50"));
        sheet.accept(); // refused: the box goes to the game's platform
        sheet.SettingsPage().PointsEdit()->setText(QStringLiteral("300"));
        ASSERT_TRUE(sheet.SelectPage(1));
        dynamic_cast<CFlagsPage&>(sheet.RulesPage()).Box(4)->setChecked(true);
        sheet.accept();
    });
    EXPECT_TRUE(dialogs.EditSettings(*draft, 1000));
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"Bitte geben Sie als 'Punkte zum Sieg' einen Wert zwischen 100 und 99999 ein."});
    EXPECT_EQ(draft->Values().PointsToWin, 300);
    std::array<int, 5> rules{};
    // Checked before the loop, which uses the size of the local array to index the draft's rules.
    ASSERT_EQ(draft->page.rules.size(), rules.size());
    for (std::size_t index = 0; index < rules.size(); ++index)
        rules[index] = *draft->page.rules[index].flag;
    EXPECT_EQ(rules, (std::array<int, 5>{0, 1, 1, 1, 1}));
    // The help topic set while the sheet was open must be cleared again once it has closed.
    EXPECT_EQ(frame.HelpTopic, "");
}

TEST_F(ZimDialogsWiring, CardBackIsTheChosenOneOrOne)
{
    for (int back = 1; back <= 4; ++back)
        images.Insert(BackImage(ZIM_CARDS, back), QPixmap(CARD_WIDTH, CARD_HEIGHT));
    // click() emits the signal at once, so the choice is made before the action returns.
    WhenOpen([](QDialog& dialog) { dynamic_cast<CCardBackDlg&>(dialog).ChooseButton(3)->click(); });
    EXPECT_EQ(dialogs.ChooseCardBack(1000), 3);
    WhenOpen([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.ChooseCardBack(1000), 1);
}

TEST_F(ZimDialogsWiring, LanguageChangesOnlyWithOk)
{
    int languageBase = 1000;
    WhenOpen([](QDialog& dialog) {
        // Setting "checked" as a Qt property works through the plain QWidget pointer, without
        // naming the radio button's type.
        dialog.findChild<QWidget*>("english")->setProperty("checked", true);
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.ChooseLanguage(languageBase));
    EXPECT_EQ(languageBase, 1000);
    WhenOpen([](QDialog& dialog) {
        dialog.findChild<QWidget*>("english")->setProperty("checked", true);
        dialog.accept();
    });
    EXPECT_TRUE(dialogs.ChooseLanguage(languageBase));
    // The base is passed by reference: after the rejected dialog it was still 1000, and only the
    // accepted one moves it to 5000.
    EXPECT_EQ(languageBase, 5000);
}
