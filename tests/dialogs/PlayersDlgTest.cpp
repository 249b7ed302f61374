/*
 * Drives the players dialog as a user would, with typed keys and mouse clicks, and compares its
 * widgets and returned values with what was given. Seats() supplies the same starting values to
 * the tests, and the text cases are run once for each program and language listed. Seats are
 * counted from 0, and seat 0 has a name field but no switches. The dialog hands out edited values
 * after OK and the given ones after Cancel.
 */
#include <gtest/gtest.h>

// Qt
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/ui/PlayersDlg.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// Seats 1 to 3 each have a different pair of switches (1/1, 0/1, 1/0), so a dialog that mixed up
// seats or swapped the two switches would fail the comparisons.
CPlayersValues Seats()
{
    CPlayersValues values;
    values.names = {"Peter", "Frank", "Tina", "Linda"};
    values.plays = {1, 1, 0, 1};
    values.computer = {0, 1, 1, 0};
    return values;
}

QPushButton* Button(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

struct PlayersTextCase {
    const char* name;
    CProgram program;
    int languageBase;
    const char* caption;
    const char* seat4;
    const char* plays;
    const char* computer;
    const char* cancel;
};

class PlayersTexts : public ::testing::TestWithParam<PlayersTextCase> {};

} // namespace

TEST_P(PlayersTexts, CaptionLabelsAndButtonsComeFromTheProgramsTable)
{
    const PlayersTextCase& c = GetParam();
    CPlayersDlg dialog(c.program.strings(), c.languageBase, Seats());
    EXPECT_EQ(dialog.windowTitle(), Utf8(c.caption));
    EXPECT_EQ(dialog.findChild<QGroupBox*>("seat3")->title(), Utf8(c.seat4));
    // Starts at 1 because the box getters return null for seat 0.
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(dialog.PlaysBox(seat)->text(), Utf8(c.plays));
        EXPECT_EQ(dialog.ComputerBox(seat)->text(), Utf8(c.computer));
    }
    EXPECT_EQ(Button(dialog, "cancel")->text(), Utf8(c.cancel));
    // The help button keeps its German text in both languages.
    EXPECT_EQ(dialog.HelpButton()->text(), Utf8("Hilfe"));
    Grab(dialog, QStringLiteral("players-%1").arg(QString::fromLatin1(c.name)));
}

// GoogleTest builds the test names from the name field, so it must be unique and consist of
// letters, digits or underscores. The number is the language base: 1000 selects the German strings
// and 5000 the English ones.
INSTANTIATE_TEST_SUITE_P(
    Programs, PlayersTexts,
    ::testing::Values(
        PlayersTextCase{"ZimGerman", ZIM, 1000, "Mitspieler festlegen", "4. Spieler", "Spielt mit",
                        "Wird vom Rechner gesteuert", "&Abbrechen"},
        PlayersTextCase{"ZimEnglish", ZIM, 5000, "Select players", "4. player", "Playing", "Handled by computer",
                        "&Cancel"},
        PlayersTextCase{"QuarleEnglish", QUARLE, 5000, "Players", "4. player", "Playing", "handled by computer",
                        "&Cancel"},
        PlayersTextCase{"DrommelEnglish", DROMMEL, 5000, "players", "4. player", "Playing", "Handled by computer",
                        "&Cancel"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlayersDlg, ShowsTheSeatsGivenAndOffersNoSwitchesForTheFirst)
{
    CPlayersDlg dialog(ZimStrings(), 1000, Seats());
    const char* names[] = {"Peter", "Frank", "Tina", "Linda"};
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(dialog.NameEdit(seat)->text(), Utf8(names[seat]));
    EXPECT_EQ(dialog.PlaysBox(0), nullptr);
    EXPECT_EQ(dialog.ComputerBox(0), nullptr);
    // These arrays begin with seat 1, hence the seat - 1 below.
    const bool plays[] = {true, false, true};
    const bool computer[] = {true, true, false};
    // A seat that does not play still shows its computer switch: seat 2 is expected unchecked for
    // playing and checked for computer.
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(dialog.PlaysBox(seat)->isChecked(), plays[seat - 1]) << seat;
        EXPECT_EQ(dialog.ComputerBox(seat)->isChecked(), computer[seat - 1]) << seat;
        EXPECT_TRUE(dialog.PlaysBox(seat)->isEnabled());
    }
}

TEST(PlayersDlg, OkTakesWhatWasTypedAndClickedAnyCombinationAllowed)
{
    CPlayersDlg dialog(ZimStrings(), 5000, Seats());
    dialog.show();
    dialog.NameEdit(0)->clear();
    // Typed keys are inserted into the text already there, so the field is cleared first. The
    // umlaut also checks that the name comes back as UTF-8.
    TypeText(dialog.NameEdit(0), Utf8("Jörg"));
    dialog.NameEdit(2)->clear(); // an empty name is taken as it is
    ClickBox(dialog.PlaysBox(2));    // seat 3 joins
    ClickBox(dialog.ComputerBox(2)); // played by a person
    ClickBox(dialog.PlaysBox(1));    // seat 2 leaves, still the computer's
    QTest::mouseClick(Button(dialog, "ok"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CPlayersValues& values = dialog.Values();
    EXPECT_EQ(values.names, (std::array<std::string, 4>{"Jörg", "Frank", "", "Linda"}));
    // The clicks flip seats 1 and 2, turning 1, 1, 0, 1 into 1, 0, 1, 1. Seat 1 keeps its computer
    // switch although it no longer plays, because the two switches are independent.
    EXPECT_EQ(values.plays, (std::array<int, 4>{1, 0, 1, 1}));
    EXPECT_EQ(values.computer, (std::array<int, 4>{0, 1, 0, 0}));
}

TEST(PlayersDlg, CancelKeepsTheValuesGiven)
{
    CPlayersDlg dialog(ZimStrings(), 1000, Seats());
    dialog.show();
    dialog.NameEdit(1)->setText(QStringLiteral("Otto"));
    ClickBox(dialog.ComputerBox(3));
    QTest::mouseClick(Button(dialog, "cancel"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The edits were made in the widgets alone; Values() changes when OK is pressed.
    EXPECT_EQ(dialog.Values().names, Seats().names);
    EXPECT_EQ(dialog.Values().computer, Seats().computer);
}

TEST(PlayersDlg, NamesStopAtTheLengthTheSettingsFileKeeps)
{
    CPlayersDlg dialog(ZimStrings(), 1000, Seats());
    dialog.NameEdit(0)->clear();
    TypeText(dialog.NameEdit(0), QStringLiteral("Maximilian-Alexander von Bayern"));
    // The first 19 characters are kept and the remaining key presses are dropped, so a long name
    // is cut and not refused.
    EXPECT_EQ(dialog.NameEdit(0)->text(), QStringLiteral("Maximilian-Alexande"));
}

TEST(PlayersDlg, LockedSecondSeatKeepsItsStoredSwitch)
{
    // Both stored values are tried, since a locked seat that was written back as a fixed 0 or 1
    // would pass with one of them.
    for (int stored : {0, 1}) {
        CPlayersValues seats = Seats();
        seats.plays[1] = stored;
        CPlayersDlg dialog(QuarleStrings(), 1000, seats, CPlayersDlg::CSeatTwo::Locked);
        dialog.show();
        EXPECT_FALSE(dialog.PlaysBox(1)->isEnabled());
        EXPECT_TRUE(dialog.PlaysBox(2)->isEnabled());
        // Qt ignores clicks on a disabled box, so OK has to return the stored value.
        ClickBox(dialog.PlaysBox(1));
        QTest::mouseClick(Button(dialog, "ok"), Qt::LeftButton);
        EXPECT_EQ(dialog.Values().plays[1], stored);
    }
}

TEST(PlayersDlg, HelpAsksForTheKeywordInEitherLanguage)
{
    for (int languageBase : {1000, 5000}) {
        CPlayersDlg dialog(ZimStrings(), languageBase, Seats());
        std::vector<std::string> asked;
        dialog.SetHelpHandler([&](const std::string& keyword) { asked.push_back(keyword); });
        dialog.show();
        QTest::mouseClick(dialog.HelpButton(), Qt::LeftButton);
        // The keyword is a lookup key into the help and stays German with the English texts too.
        // Asking for help must not close the dialog.
        EXPECT_EQ(asked, std::vector<std::string>{"Mitspieler bestimmen"});
        EXPECT_TRUE(dialog.isVisible());
    }
}
