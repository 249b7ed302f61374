/*
 * Shows the naming dialog and checks its texts, the radio it starts on, what OK and Escape leave
 * in Value(), and its read-only form. Request() builds the input, and the two parameterized suites
 * feed it rows of language, deck and choice. The tests then act on the dialog with simulated mouse
 * and key events and read the outcome from result() and Value(). They reach the widgets through
 * the object names "group", "prompt" and "ok" and through Radio(value), so renaming one of those
 * objects breaks them.
 */
#include <gtest/gtest.h>

#include <algorithm>

// Qt
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "quarle/QuarleStrings.h"
#include "quarle/ui/NamingDlg.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

using CWhat = CNamingRequest::CWhat;

// The defaults describe an editable German dialog without Bavarian names and with nothing named
// yet, so a test spells out just what it varies. Language base 1000 gives German texts and 5000
// English ones.
CNamingRequest Request(CWhat what, int language = 1000, bool bavarian = false, int preselected = 0,
                       bool readOnly = false)
{
    CNamingRequest request;
    request.what = what;
    // The two blanks before "soll" matter: the text test compares the prompt label with the same
    // literal, so both places have to change together.
    request.prompt = "Peter darf bestimmen, welche Karte Schlagkarte sein  soll.";
    request.preselected = preselected;
    request.readOnly = readOnly;
    request.languageBase = language;
    request.bavarian = bavarian;
    return request;
}

// The texts come in the order in which findChildren walks the dialog's children, so comparing this
// list checks the number and order of the radios as well as their wording.
QStringList RadioTexts(const CNamingDlg& dialog)
{
    QStringList texts;
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        texts << radio->text();
    return texts;
}

struct TextCase {
    // Used both as the test's name suffix and in the picture's name, so it has to be unique and
    // made of characters GoogleTest accepts in a test name.
    const char* name;
    CWhat what;
    int language;
    bool bavarian;
    const char* caption;
    const char* group;
    QStringList radios;
};

class NamingDlgTexts : public ::testing::TestWithParam<TextCase> {};

} // namespace

TEST_P(NamingDlgTexts, SpeakTheLanguageAndTheDeckOnTheTable)
{
    const TextCase& c = GetParam();
    CNamingDlg dialog(QuarleStrings(), Request(c.what, c.language, c.bavarian));
    EXPECT_EQ(dialog.windowTitle(), Utf8(c.caption));
    EXPECT_EQ(dialog.findChild<QGroupBox*>("group")->title(), Utf8(c.group));
    EXPECT_EQ(RadioTexts(dialog), c.radios);
    EXPECT_EQ(dialog.findChild<QLabel*>("prompt")->text(),
              Utf8("Peter darf bestimmen, welche Karte Schlagkarte sein  soll."));
    // OK is the single push button, which is why the tests leave a dialog without accepting it
    // through the Escape key.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
    Grab(dialog, QStringLiteral("naming-%1").arg(c.name));
}

// The trump rows differ by deck in the radios alone: Karo, Kreuz and Pik become Schellen, Eichel
// and Gras, while Herz, the caption and the group title stay the same.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, NamingDlgTexts,
    ::testing::Values(
        TextCase{"HittingRankGerman", CWhat::HittingRank, 1000, false, "Schlagkarte bestimmen",
                 "Schlagkarte soll sein:",
                 {"Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", Utf8("König"), "Ass"}},
        TextCase{"HittingRankEnglishBavarian", CWhat::HittingRank, 5000, true, "Name the hitting card",
                 "Hitting card should be:", {"Seven", "Eight", "Nine", "Ten", "Unter", "Ober", "King", "Ace"}},
        TextCase{"TrumpGerman", CWhat::Trump, 1000, false, "Trumpf bestimmen", "Trumpf soll sein:",
                 {"Herz", "Karo", "Kreuz", "Pik"}},
        TextCase{"TrumpGermanBavarian", CWhat::Trump, 1000, true, "Trumpf bestimmen", "Trumpf soll sein:",
                 {"Herz", "Schellen", "Eichel", "Gras"}},
        TextCase{"TrumpEnglish", CWhat::Trump, 5000, false, "Name the trump", "Trump should be:",
                 {"Hearts", "Diamonds", "Clubs", "Spades"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NamingDlg, OkTakesTheCheckedRadioAndEscapeKeepsThePreselection)
{
    CNamingDlg chosen(QuarleStrings(), Request(CWhat::HittingRank, 1000, false, 6));
    // show() returns at once, unlike exec(), so the test can send its own events and read result()
    // afterwards.
    chosen.show();
    EXPECT_TRUE(chosen.Radio(6)->isChecked());
    ClickBox(chosen.Radio(12));
    QTest::mouseClick(chosen.findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(chosen.result(), QDialog::Accepted);
    EXPECT_EQ(chosen.Value(), 12);

    CNamingDlg escaped(QuarleStrings(), Request(CWhat::Trump, 1000, false, 1));
    escaped.show();
    EXPECT_TRUE(escaped.Radio(1)->isChecked());
    ClickBox(escaped.Radio(4));
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    // Radio 4 was checked when Escape came, yet the value falls back to the preselected 1: a click
    // counts only once OK accepts it.
    EXPECT_EQ(escaped.Value(), 1);
}

namespace {

// The darkest pixel of a radio's picture: its text in full contrast or greyed.
int Darkest(QRadioButton* radio)
{
    // The grabbed picture holds the radio's round mark as well as its text, so both count towards
    // the darkest pixel.
    QImage image = radio->grab().toImage();
    // Starts at white, the top of the grey range 0 to 255, so the first darker pixel replaces it.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

// The values chosen and other must differ and both need a radio in the dialog, because the test
// compares the looks of the two radios and clicks both.
struct ReadOnlyCase {
    const char* name;
    CWhat what;
    int language;
    int chosen;
    int other;
};

class NamingDlgReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

} // namespace

TEST_P(NamingDlgReadOnly, TheComputersChoiceReadsPlainlyButCannotBeChanged)
{
    const ReadOnlyCase& c = GetParam();
    CNamingDlg dialog(QuarleStrings(), Request(c.what, c.language, false, c.chosen, true));
    Grab(dialog, QStringLiteral("naming-readonly-%1").arg(c.name));
    QRadioButton* chosen = dialog.Radio(c.chosen);
    EXPECT_TRUE(chosen->isChecked());
    // The chosen radio stays enabled because a disabled one would be greyed. The dialog therefore
    // has to keep the choice fixed by other means, which the clicks and keys below try out.
    EXPECT_TRUE(chosen->isEnabled()) << "drawn as plainly as the person's own choice";
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio != chosen)
            EXPECT_FALSE(radio->isEnabled()) << radio->text().toStdString();
    }
    // Lower is darker, and 60 grey levels are the margin: if the chosen radio reaches 0, the other
    // one's darkest pixel must be above 60.
    EXPECT_LT(Darkest(chosen) + 60, Darkest(dialog.Radio(c.other))) << "the choice stands out from the greyed rest";

    ClickBox(dialog.Radio(c.other));
    ClickBox(chosen);
    chosen->setFocus();
    // Arrow keys can move the check within a group of exclusive radios and Space presses the
    // focused one, so the keyboard is a second way to change the choice besides the mouse.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space})
        QTest::keyClick(chosen, key);
    EXPECT_TRUE(chosen->isChecked());
    QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(dialog.Value(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, NamingDlgReadOnly,
                         ::testing::Values(ReadOnlyCase{"TrumpGerman", CWhat::Trump, 1000, 3, 2},
                                           ReadOnlyCase{"TrumpEnglish", CWhat::Trump, 5000, 4, 3},
                                           ReadOnlyCase{"HittingRankGerman", CWhat::HittingRank, 1000, 11, 12},
                                           ReadOnlyCase{"HittingRankEnglish", CWhat::HittingRank, 5000, 6, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(NamingDlg, NothingNamedYetChecksTheFirstRadio)
{
    CNamingDlg ranks(QuarleStrings(), Request(CWhat::HittingRank, 1000, false, 0));
    // Radio() takes the value a radio stands for, not its position: with 0 preselected the first
    // radio is checked, which is 6 for the ranks and 2 for the suits.
    EXPECT_TRUE(ranks.Radio(6)->isChecked());
    CNamingDlg suits(QuarleStrings(), Request(CWhat::Trump, 1000, false, 0));
    // The first radio is Herz.
    EXPECT_TRUE(suits.Radio(2)->isChecked());
}
