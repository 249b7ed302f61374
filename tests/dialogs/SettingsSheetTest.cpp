/*
 * Drives the three-page settings sheet (settings, rules, sound) with keys and clicks, for the Zim,
 * Quarle and Drommel string tables. CSheet assembles the sheet with a headless platform that
 * records message boxes, a frame state that receives the help topic, and the settings being
 * edited. Edits stay in the widgets until OK, which checks the entries first and then stores every
 * page; Cancel skips both. Leaving the settings page runs the same entry checks. The last tests
 * exercise the Zim rules page alone, without a sheet around it.
 */
#include <gtest/gtest.h>

// Std
#include <array>
#include <memory>

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/FrameState.h"
#include "shell/ui/SettingsSheet.h"
#include "quarle/QuarleResources.h"
#include "quarle/QuarleSettings.h"
#include "drommel/DrommelResources.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "zim/ZimResources.h"
#include "zim/ZimRulesPage.h"
#include "zim/ZimSettings.h"

namespace {

constexpr int ZIM_RULE_COUNT = 5;

// Lists the rules in the order of the page's boxes, so index n here belongs to Box(n). SetRules
// must keep the same order, or the expected arrays would no longer match the boxes that were
// clicked.
std::array<int, ZIM_RULE_COUNT> Rules(const CZimSettings& settings)
{
    return {settings.RuleLayAfterDraw, settings.RuleEightOnEight, settings.RuleJackAlways,
            settings.RuleAnythingOnFirstJack, settings.RuleEndRoundWhenOut};
}

void SetRules(CZimSettings& settings, const std::array<int, ZIM_RULE_COUNT>& rules)
{
    settings.RuleLayAfterDraw = rules[0];
    settings.RuleEightOnEight = rules[1];
    settings.RuleJackAlways = rules[2];
    settings.RuleAnythingOnFirstJack = rules[3];
    settings.RuleEndRoundWhenOut = rules[4];
}

// Zim's rules page, bound to `settings`.
CFlagsPage* MakeZimRulesPage(int languageBase, CZimSettings& settings, CFrameState* frame)
{
    // The page writes its boxes back into settings when stored, so settings must outlive it. The
    // page is created without a parent; a caller that uses it outside a sheet has to delete it, as
    // the rules tests do with a unique_ptr. They also pass a null frame.
    CRulesPage page = ZimRulesPage(settings);
    return new CFlagsPage(ZimStrings(), languageBase, page.titleOffset, page.helpKeyword, page.rules, frame);
}

// The numbers lie inside the accepted ranges, so a test can change one entry and know that the
// others pass. Speed 20 belongs to the middle radio button, and the rules alternate so that a
// shifted index shows up.
CZimSettings Settings()
{
    CZimSettings values;
    values.PointsToWin = 500;
    values.CardsPerPlayer = 6;
    values.ComputerMoveTime = 800;
    values.AnimateCards = 0;
    values.CardSpeed = 20;
    SetRules(values, {1, 0, 1, 0, 1});
    values.SoundOn = 0;
    values.MusicOn = 1;
    values.MidiFile = "gailrdge.mid";
    return values;
}

// A page standing in for the rules page of Quarle or Drommel.
class CTestRulesPage : public CSheetPage {
public:
    // The tab title is the string at languageBase + 138, which is number 1138 in German and 5138
    // in English.
    CTestRulesPage(const CStringTable& strings, int languageBase, CFrameState* frame)
        : CSheetPage(Utf8(strings.Load(languageBase + 138).c_str()), "Spielregeln einstellen", frame)
    {
    }
    // This page has no boxes, so OK has nothing to collect from it.
    void Store(CCommonSettings&) const override {}
};

// Programs are told apart by comparing the addresses of their string table functions. Whatever is
// neither Quarle nor Drommel gets Zim's texts.
const CSettingsPageTexts& TextsOf(CProgram program)
{
    if (program.strings == QuarleStrings)
        return QUARLE_EINSTELL_TEXTS;
    return program.strings == DrommelStrings ? DROMMEL_EINSTELL_TEXTS : ZIM_EINSTELL_TEXTS;
}

struct CSheet {
    // The sheet edits `values` (Zim's rules included); for Quarle, its two
    // boxes come from `quarleFlags` and the rest from `values`.
    CSheet(CProgram program, int languageBase, const CZimSettings& values = Settings(),
           const CQuarleSettings& quarleFlags = {})
        : zim(values), quarle(quarleFlags)
    {
        // Copies just the part that both settings types share, so the two Quarle switches taken
        // from quarleFlags survive the assignment.
        static_cast<CCommonSettings&>(quarle) = values;
        CSheetPage* rules = nullptr;
        // Stays on zim for Drommel as well, whose tests need no settings of their own; Quarle
        // redirects it below.
        CCommonSettings* edited = &zim;
        std::vector<CFlagBox> extras;
        if (program.strings == ZimStrings) {
            rules = MakeZimRulesPage(languageBase, zim, &frame);
        } else {
            rules = new CTestRulesPage(program.strings(), languageBase, &frame);
        }
        if (program.strings == QuarleStrings) {
            edited = &quarle;
            // The order here decides the index used with ExtraBox: 0 is the trick winner, 1 the
            // Bavarian deck. Each entry points at the switch that OK writes to.
            extras = {{QUARLE_TEXT_TRICK_WINNER, "trickWinner", &quarle.ShowTrickWinner},
                      {QUARLE_TEXT_BAVARIAN, "bavarian", &quarle.BavarianDeck}};
        }
        sheet = std::make_unique<CSettingsSheet>(program.strings(), languageBase, TextsOf(program), *edited,
                                                   std::move(extras), rules, platform, &frame);
        sheet->show();
    }
    CGeneralSettingsPage& page() { return sheet->SettingsPage(); }
    void Type(QLineEdit* edit, const QString& text)
    {
        // Selecting everything and pressing Backspace empties the field before the new keys
        // arrive. With an empty text the field stays empty, which the test for a missing number
        // depends on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, text);
    }
    void ClickOk() { QTest::mouseClick(sheet->OkButton(), Qt::LeftButton); }

    CHeadlessPlatform platform;
    CFrameState frame;
    CZimSettings zim;
    CQuarleSettings quarle;
    // Declared last so that it is destroyed first. The sheet uses the platform, the frame and the
    // settings above, and it still writes to the frame while being destroyed, when it clears the
    // help topic.
    std::unique_ptr<CSettingsSheet> sheet;
};

// tabs and speeds need three entries each, because the test indexes them from 0 to 2 without
// looking at their size.
struct SheetTextCase {
    const char* name;
    CProgram program;
    int languageBase;
    const char* caption;
    std::vector<const char*> tabs;
    const char* speed;
    std::vector<const char*> speeds;
    const char* cancel;
    const char* help;
    const char* soundOn;
    const char* midiLabel;
};

class SheetTexts : public ::testing::TestWithParam<SheetTextCase> {};

} // namespace

TEST_P(SheetTexts, PagesAndButtonsTakeTheProgramsTexts)
{
    const SheetTextCase& c = GetParam();
    CSheet s(c.program, c.languageBase);
    CSettingsSheet& sheet = *s.sheet;
    EXPECT_EQ(sheet.windowTitle(), Utf8(c.caption));
    // An ASSERT, because the loop below makes no sense when the number of tabs is wrong.
    ASSERT_EQ(sheet.Tabs()->count(), 3);
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(sheet.Tabs()->tabText(tab), Utf8(c.tabs[tab]));
    EXPECT_EQ(sheet.SettingsPage().findChild<QGroupBox*>("speed")->title(), Utf8(c.speed));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(sheet.SettingsPage().SpeedRadio(index)->text(), Utf8(c.speeds[index]));
    EXPECT_EQ(sheet.CancelButton()->text(), Utf8(c.cancel));
    EXPECT_EQ(sheet.HelpButton()->text(), Utf8(c.help));
    EXPECT_EQ(sheet.SoundPage().SoundBox()->text(), Utf8(c.soundOn));
    // Picks the second group box by its place among the page's children, so a group box inserted
    // before it would shift the index.
    EXPECT_EQ(sheet.SoundPage().findChildren<QGroupBox*>().at(1)->title(), Utf8(c.midiLabel));
    // Quarle alone shows the trick winner and the Bavarian deck.
    EXPECT_EQ(sheet.SettingsPage().findChild<QCheckBox*>("trickWinner") != nullptr,
              c.program.strings == QuarleStrings);
    EXPECT_EQ(sheet.SettingsPage().findChild<QCheckBox*>("bavarian") != nullptr, c.program.strings == QuarleStrings);
    // The range hints are recognised by their opening bracket and compared in the order of the
    // page's children: points, cards, time. They state the same limits that the entry cases below
    // test.
    QStringList hints;
    for (QLabel* label : sheet.SettingsPage().findChildren<QLabel*>())
        if (label->text().startsWith('('))
            hints << label->text();
    EXPECT_EQ(hints, (QStringList{"(100-99999)", "(3-6)", "(200-9999 ms)"}));

    QString name = QString::fromLatin1(c.name);
    Grab(sheet, "sheet-settings-" + name);
    sheet.SelectPage(1);
    Grab(sheet, "sheet-rules-" + name);
    sheet.SelectPage(2);
    Grab(sheet, "sheet-sound-" + name);
}

// The ampersand marks the keyboard shortcut letter and is part of the text, as is the trailing
// blank in Zim's English "Help ". The programs differ in such details, so a row must not be copied
// from one to another unchecked.
INSTANTIATE_TEST_SUITE_P(
    Programs, SheetTexts,
    ::testing::Values(
        SheetTextCase{"ZimGerman", ZIM, 1000, "Regeln und Einstellungen",
                      {"Einstellungen", "Regeln", "Klang"}, "Geschwindigkeit der Karten",
                      {"Langsam", "Mittel", "Schnell"}, "&Abbrechen", "&Hilfe", "&Geräusche abspielen (WAV)",
                      "Abzuspielende MIDI-Datei"},
        SheetTextCase{"ZimEnglish", ZIM, 5000, "Rules and settings",
                      {"Settings", "Rules", "Sound"}, "Speed of the cards", {"Slow", "Medium", "Fast"}, "&Cancel",
                      "Help ", "&Sound playback (WAV)", "MIDI file to be played off"},
        SheetTextCase{"QuarleEnglish", QUARLE, 5000, "Rules and settings",
                      {"Settings", "Rules", "Sound"}, "Speed of the cards", {"Slow", "Medium", "Fast"}, "&Cancel",
                      "Help", "Sound playback (&WAV)", "MIDI file to be played back"},
        SheetTextCase{"DrommelGerman", DROMMEL, 1000, "Regeln und Einstellungen",
                      {"Einstellungen", "Regeln", "Klang"}, "Geschwindigkeit der Karten",
                      {"Langsam", "Mittel", "Schnell"}, "&Abbrechen", "&Hilfe", "&Geräusche abspielen (WAV)",
                      "Abzuspielende MIDI-Datei"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsSheet, ShowsTheValuesGivenAndOkTakesTheChanges)
{
    CSheet s(ZIM, 1000);
    CGeneralSettingsPage& page = s.page();
    EXPECT_EQ(page.PointsEdit()->text(), "500");
    EXPECT_EQ(page.CardsEdit()->text(), "6");
    EXPECT_EQ(page.TimeEdit()->text(), "800");
    EXPECT_FALSE(page.AnimateBox()->isChecked());
    EXPECT_TRUE(page.SpeedRadio(1)->isChecked());

    s.Type(page.PointsEdit(), "1000");
    s.Type(page.CardsEdit(), "3");
    s.Type(page.TimeEdit(), "250");
    ClickBox(page.AnimateBox());
    ClickBox(page.SpeedRadio(2));
    // SelectPage returns whether the page changed. Leaving the settings page checks the entries,
    // so a refusal here would mean that one of the values typed above was rejected.
    ASSERT_TRUE(s.sheet->SelectPage(1));
    // The cast holds because CSheet builds a CFlagsPage for Zim; the other programs get
    // CTestRulesPage.
    auto& rules = static_cast<CFlagsPage&>(s.sheet->RulesPage());
    ClickBox(rules.Box(0));
    ClickBox(rules.Box(3));
    ASSERT_TRUE(s.sheet->SelectPage(2));
    ClickBox(s.sheet->SoundPage().SoundBox());
    ClickBox(s.sheet->SoundPage().MusicBox());
    s.Type(s.sheet->SoundPage().MidiEdit(), "/tmp/mein lied.mid");
    s.ClickOk();

    EXPECT_EQ(s.sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(s.platform.messages.empty());
    const CCommonSettings& v = s.sheet->Values();
    EXPECT_EQ(v.PointsToWin, 1000);
    EXPECT_EQ(v.CardsPerPlayer, 3);
    EXPECT_EQ(v.ComputerMoveTime, 250);
    EXPECT_EQ(v.AnimateCards, 1);
    // Speed is stored as a number behind the radio button: the middle one stands for 20 and the
    // last one for 40.
    EXPECT_EQ(v.CardSpeed, 40);
    // The rules started as 1, 0, 1, 0, 1, and the clicks flipped boxes 0 and 3. They are read from
    // s.zim because Values() returns the common settings, which do not contain them.
    EXPECT_EQ(Rules(s.zim), (std::array<int, 5>{0, 0, 1, 1, 1}));
    EXPECT_EQ(v.SoundOn, 1);
    EXPECT_EQ(v.MusicOn, 0);
    EXPECT_EQ(v.MidiFile, "/tmp/mein lied.mid");
}

TEST(SettingsSheet, CancelKeepsTheValuesGiven)
{
    CSheet s(ZIM, 1000);
    s.Type(s.page().PointsEdit(), "99"); // not even checked on the way out
    ClickBox(s.page().SpeedRadio(0));
    QTest::mouseClick(s.sheet->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(s.sheet->result(), QDialog::Rejected);
    EXPECT_TRUE(s.platform.messages.empty());
    EXPECT_EQ(s.sheet->Values().PointsToWin, 500);
    EXPECT_EQ(s.sheet->Values().CardSpeed, 20);
}

TEST(SettingsSheet, TheTableBoxSitsOnTheSettingsPageInBothLanguagesAndGoesInAndOut)
{
    struct Case {
        int languageBase;
        const char* box;
        const char* showPlayable;
        const char* scaleTable;
        const char* resumeAtStart;
        bool ok;
    };
    const Case cases[] = {
        {1000, "Tisch", "Spielbare Karten zeigen", "Tisch mit dem Fenster vergrößern", "Spiel beim Start fortsetzen",
         true},
        {5000, "Table", "Show playable cards", "Scale the table with the window", "Resume the game at start", false},
    };
    for (const Case& c : cases) {
        CSheet s(DROMMEL, c.languageBase);
        // ResumeAtStart is not named, so it takes its default, and the box is expected to show it
        // as checked.
        CPlaySettings play{.ShowPlayable = 0, .ScaleTable = 1};
        // The page writes its three boxes back into play on OK, so play has to exist until then.
        s.page().AddPlayBox(play, c.languageBase);
        auto* box = s.page().findChild<QGroupBox*>(QStringLiteral("table"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), Utf8(c.box));
        EXPECT_EQ(s.page().ShowPlayableBox()->text(), Utf8(c.showPlayable));
        EXPECT_EQ(s.page().ScaleTableBox()->text(), Utf8(c.scaleTable));
        EXPECT_FALSE(s.page().ShowPlayableBox()->isChecked());
        EXPECT_TRUE(s.page().ScaleTableBox()->isChecked());
        EXPECT_EQ(s.page().ResumeAtStartBox()->text(), Utf8(c.resumeAtStart));
        EXPECT_TRUE(s.page().ResumeAtStartBox()->isChecked());
        ClickBox(s.page().ShowPlayableBox());
        ClickBox(s.page().ScaleTableBox());
        ClickBox(s.page().ResumeAtStartBox());
        if (c.ok)
            s.ClickOk();
        else
            QTest::mouseClick(s.sheet->CancelButton(), Qt::LeftButton);
        // After OK each of the three boxes has been flipped, from 0, 1, 1 to 1, 0, 0. After Cancel
        // play must still hold its starting values, which are the same as those of a default
        // CPlaySettings.
        CPlaySettings expected =
            c.ok ? CPlaySettings{.ShowPlayable = 1, .ScaleTable = 0, .ResumeAtStart = 0} : CPlaySettings{};
        EXPECT_EQ(play, expected) << c.languageBase;
    }
}

TEST(SettingsSheet, SpeedWithoutItsRadioStaysAsItWas)
{
    CZimSettings values = Settings();
    // No radio button stands for 30, so none is checked. OK must then leave the number alone and
    // not replace it with the speed of some button.
    values.CardSpeed = 30;
    CSheet s(ZIM, 1000, values);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(s.page().SpeedRadio(index)->isChecked());
    s.ClickOk();
    EXPECT_EQ(s.sheet->Values().CardSpeed, 30);
}

TEST(SettingsSheet, QuarlesTwoSwitchesGoInAndOut)
{
    CQuarleSettings flags;
    // The two switches start with opposite values and both are clicked, so they end as 0 and 1;
    // exchanging them would be noticed. The results are read from s.quarle because CSheet works on
    // its own copy of flags.
    flags.ShowTrickWinner = 1;
    flags.BavarianDeck = 0;
    CSheet s(QUARLE, 1000, Settings(), flags);
    QCheckBox* trickWinner = s.page().ExtraBox(0);
    QCheckBox* bavarian = s.page().ExtraBox(1);
    EXPECT_EQ(trickWinner->text(), Utf8("Nach jedem Stich zeigen, wer ihn erhalten hat"));
    EXPECT_EQ(bavarian->text(), Utf8("Kartenblatt aus Bayern"));
    EXPECT_TRUE(trickWinner->isChecked());
    ClickBox(trickWinner);
    ClickBox(bavarian);
    s.ClickOk();
    EXPECT_EQ(s.quarle.ShowTrickWinner, 0);
    EXPECT_EQ(s.quarle.BavarianDeck, 1);
}

namespace {

struct EntryCase {
    const char* name;
    CProgram program;
    int languageBase;
    const char* points;
    const char* cards;
    const char* time;
    // The one message shown, or "" when the entries pass.
    const char* message;
};

class SettingsEntries : public ::testing::TestWithParam<EntryCase> {};

} // namespace

TEST_P(SettingsEntries, OkChecksNumbersThenRangesInOrder)
{
    const EntryCase& c = GetParam();
    CSheet s(c.program, c.languageBase);
    s.Type(s.page().PointsEdit(), Utf8(c.points));
    s.Type(s.page().CardsEdit(), Utf8(c.cards));
    s.Type(s.page().TimeEdit(), Utf8(c.time));
    s.ClickOk();

    std::string expected = c.message;
    if (expected.empty()) {
        EXPECT_TRUE(s.platform.messages.empty());
        EXPECT_EQ(s.sheet->result(), QDialog::Accepted);
        return;
    }
    // Comparing the whole list also proves that checking stops at the first failure, even when
    // several entries are wrong.
    EXPECT_EQ(s.platform.messages, std::vector<std::string>{expected});
    EXPECT_TRUE(s.sheet->isVisible());
    // A rejected OK stores nothing at all: in the rows where the points entry itself is valid,
    // such as 200, the old 500 must still be there.
    EXPECT_EQ(s.sheet->Values().PointsToWin, 500);
}

// Checking has two passes. First the three fields must be whole numbers, then the ranges are
// checked in the order points, cards, time. So 99, 5, x reports the x although 99 is too low,
// while 5, 5, 5 reports the points. Blanks around a number are accepted, and 99999999999999 counts
// as a number out of range, not as text. Each limit is tested on the value itself and one step
// outside it, for example 199 and 200 for the time.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SettingsEntries,
    ::testing::Values(
        EntryCase{"LowestValuesPass", ZIM, 1000, "100", "3", "200", ""},
        EntryCase{"HighestValuesPass", ZIM, 1000, "99999", "6", "9999", ""},
        EntryCase{"BlanksAroundANumberPass", ZIM, 1000, " 300 ", "4", "500", ""},
        EntryCase{"PointsTooLow", ZIM, 1000, "99", "5", "400",
                  "Bitte geben Sie als 'Punkte zum Sieg' einen Wert zwischen 100 und 99999 ein."},
        EntryCase{"PointsTooHigh", ZIM, 5000, "100000", "5", "400",
                  "Please insert a value between 100 and 99999 in 'Points to win a game'"},
        EntryCase{"CardsTooFew", ZIM, 1000, "200", "2", "400",
                  "Sie können als Wert für 'Karten pro Spieler' nur eine Zahl zwischen 3 und 6 eingeben."},
        EntryCase{"CardsTooManyZim", ZIM, 5000, "200", "7", "400",
                  "In 'Cards per Player' only a number between 3 and 6 can be entered "},
        EntryCase{"CardsTooManyDrommel", DROMMEL, 5000, "200", "7", "400",
                  "In 'Cards per player' only a number between 3 and 6 can be inserted "},
        EntryCase{"TimeTooShort", ZIM, 1000, "200", "5", "199",
                  "Sie können als Wert für 'Zeit Rechnerzug' nur eine Zahl zwischen 200 und 9999 eingeben."},
        EntryCase{"TimeTooLongQuarle", QUARLE, 5000, "200", "5", "10000",
                  "In 'Processing Time' only a number between 200 and 9999 can be inserted"},
        EntryCase{"FirstFailureOnlyPointsBeforeTime", ZIM, 1000, "5", "5", "5",
                  "Bitte geben Sie als 'Punkte zum Sieg' einen Wert zwischen 100 und 99999 ein."},
        EntryCase{"HugeNumberIsOutOfRange", ZIM, 1000, "200", "99999999999999", "400",
                  "Sie können als Wert für 'Karten pro Spieler' nur eine Zahl zwischen 3 und 6 eingeben."},
        EntryCase{"TextIsNoNumber", ZIM, 1000, "200", "fünf", "400", "Geben Sie bitte eine ganze Zahl ein."},
        EntryCase{"EmptyIsNoNumber", ZIM, 5000, "200", "5", "", "Please enter an integer."},
        EntryCase{"FractionIsNoNumber", ZIM, 1000, "200.5", "5", "400", "Geben Sie bitte eine ganze Zahl ein."},
        EntryCase{"NumberCheckComesBeforeRanges", ZIM, 1000, "99", "5", "x",
                  "Geben Sie bitte eine ganze Zahl ein."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsSheet, AWrongEntryKeepsTheUserOnTheSettingsPageWithTheFieldSelected)
{
    CSheet s(ZIM, 1000);
    s.Type(s.page().CardsEdit(), "9");
    // Clicks the middle of the rules tab. The tab bar would normally switch by itself, so a
    // refused change must also leave the bar on tab 0, which is checked separately from the
    // sheet's own index.
    QTest::mouseClick(s.sheet->Tabs(), Qt::LeftButton, {}, s.sheet->Tabs()->tabRect(1).center());

    EXPECT_EQ(s.platform.messages.size(), 1u);
    EXPECT_EQ(s.sheet->CurrentIndex(), 0);
    EXPECT_EQ(s.sheet->Tabs()->currentIndex(), 0);
    EXPECT_FALSE(s.sheet->RulesPage().isVisible());
    // The wrong entry is selected so that the next key press replaces it.
    EXPECT_EQ(s.page().CardsEdit()->selectedText(), "9");
    // The rules page never appeared, so the help topic is still the settings page's.
    EXPECT_EQ(s.frame.HelpTopic, "Einstellungen verändern");

    s.Type(s.page().CardsEdit(), "4");
    QTest::mouseClick(s.sheet->Tabs(), Qt::LeftButton, {}, s.sheet->Tabs()->tabRect(1).center());
    EXPECT_EQ(s.sheet->CurrentIndex(), 1);
    // Still the single message from the first attempt, so the corrected entry passed silently.
    EXPECT_EQ(s.platform.messages.size(), 1u);
}

TEST(SettingsSheet, HelpTopicNamesTheLatestNewPageUntilTheSheetGoes)
{
    CSheet s(ZIM, 5000);
    // Opening the sheet creates the settings page, and that already writes its topic. The topics
    // are German for the English sheet too.
    EXPECT_EQ(s.frame.HelpTopic, "Einstellungen verändern");
    s.sheet->SelectPage(2);
    EXPECT_EQ(s.frame.HelpTopic, "Sound einstellen");
    s.sheet->SelectPage(0); // already made: it does not write again
    EXPECT_EQ(s.frame.HelpTopic, "Sound einstellen");
    s.sheet->SelectPage(1);
    EXPECT_EQ(s.frame.HelpTopic, "Spielregeln einstellen");
    // Destroying the sheet resets the topic in the frame, which lives on.
    s.sheet.reset();
    EXPECT_EQ(s.frame.HelpTopic, "");
}

TEST(SettingsSheet, HelpButtonAndF1AskForTheShownPagesKeyword)
{
    CSheet s(ZIM, 1000);
    std::vector<std::string> asked;
    s.sheet->SetHelpHandler([&](const std::string& keyword) { asked.push_back(keyword); });
    QTest::mouseClick(s.sheet->HelpButton(), Qt::LeftButton);
    s.sheet->SelectPage(1);
    QTest::mouseClick(s.sheet->HelpButton(), Qt::LeftButton);
    s.sheet->SelectPage(2);
    // Qt matches window shortcuts against the active window, so the sheet is made active before F1
    // is sent to one of its fields.
    QApplication::setActiveWindow(s.sheet.get());
    QTest::keyClick(s.sheet->SoundPage().MidiEdit(), Qt::Key_F1);
    s.sheet->SelectPage(0);
    QTest::mouseClick(s.sheet->HelpButton(), Qt::LeftButton);
    // Returning to page 0 asks for that page's keyword again. This differs from HelpTopic in the
    // frame, which is written when a page is first created and so keeps the latest new page.
    EXPECT_EQ(asked, (std::vector<std::string>{"Einstellungen verändern", "Spielregeln einstellen",
                                                "Sound einstellen", "Einstellungen verändern"}));
    EXPECT_TRUE(s.sheet->isVisible());
}

TEST(SettingsSheet, BrowseOffersMidiFilesAndTakesTheChosenPath)
{
    for (int languageBase : {1000, 5000}) {
        CSheet s(ZIM, languageBase);
        CSoundPage& sound = s.sheet->SoundPage();
        EXPECT_EQ(sound.BrowseButton()->text(), languageBase == 1000 ? "&Wahl" : "&Browse");
        // Settings() names the MIDI file without a folder, so this folder is where the first
        // search is expected to begin.
        sound.SetDataFolder(QStringLiteral("/opt/tavolette/zim"));
        struct Asked {
            QString title, filter, folder;
            QWidget* owner;
        };
        std::vector<Asked> asked;
        QString answer = QStringLiteral("/home/peter/Musik/walzer.mid");
        // The lambda captures answer by reference, so clearing it between the clicks makes the
        // second call return an empty path, which stands for a cancelled chooser.
        sound.SetFileChooser([&](QWidget* owner, const QString& title, const QString& filter, const QString& folder) {
            asked.push_back({title, filter, folder, owner});
            return answer;
        });
        s.sheet->SelectPage(2);
        QTest::mouseClick(sound.BrowseButton(), Qt::LeftButton);
        answer.clear(); // the second time the user cancels
        QTest::mouseClick(sound.BrowseButton(), Qt::LeftButton);

        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].title, languageBase == 1000 ? Utf8("Datei wählen") : Utf8("Open file"));
        EXPECT_EQ(asked[0].filter, "Mididatei (*.mid)");
        // The chooser is owned by the sheet and not by the page inside it.
        EXPECT_EQ(asked[0].owner, s.sheet.get());
        // A plain name lives in the data folder; a chosen file's folder is where to look next.
        EXPECT_EQ(asked[0].folder, "/opt/tavolette/zim");
        EXPECT_EQ(asked[1].folder, "/home/peter/Musik");
        // The cancelled second call must not wipe the path chosen by the first one.
        EXPECT_EQ(sound.MidiEdit()->text(), "/home/peter/Musik/walzer.mid");
        s.ClickOk();
        EXPECT_EQ(s.sheet->Values().MidiFile, "/home/peter/Musik/walzer.mid");
    }
}

namespace {

struct RulesCase {
    const char* name;
    int languageBase;
    const char* title;
    std::vector<const char*> rules;
};

class RulesTexts : public ::testing::TestWithParam<RulesCase> {};

} // namespace

TEST_P(RulesTexts, ZimsRulesPageShowsTheFiveRulesInOrder)
{
    const RulesCase& c = GetParam();
    CZimSettings settings = Settings();
    // Works without a sheet or a frame, so the page has no parent to delete it and the unique_ptr
    // does.
    std::unique_ptr<CFlagsPage> page(MakeZimRulesPage(c.languageBase, settings, nullptr));
    EXPECT_EQ(page->Title(), Utf8(c.title));
    EXPECT_EQ(page->HelpKeyword(), "Spielregeln einstellen");
    // Each row must list exactly as many texts as there are rules, since c.rules is indexed
    // without a size check.
    for (int index = 0; index < ZIM_RULE_COUNT; ++index) {
        EXPECT_EQ(page->Box(index)->text(), Utf8(c.rules[index]));
        EXPECT_TRUE(page->Box(index)->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RulesTexts,
    ::testing::Values(RulesCase{"German", 1000, "Regeln",
                                {"Nach dem Ziehen einer Karte darf noch eine abgelegt werden",
                                 "Auf eine Acht darf man noch eine Acht legen",
                                 "Einen Buben darf man immer legen (außer bei Sieben und Acht)",
                                 "Auf einen Buben als erste Karte darf man alles legen",
                                 "Runde beenden, wenn ein Spieler alle Karten abgelegt hat"}},
                      RulesCase{"English", 5000, "Rules",
                                {"After drawing a card, one more may be laid down",
                                 "Upon one Eight another Eight may be laid down",
                                 "A Jack always may be laid down (except by Seven and Eight)",
                                 "If the first card is a Jack, any card may be laid down.",
                                 "Round ends, if a player has laid down all his cards"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RegelPage, EachRuleGoesInAndOutInItsOwnPlace)
{
    // Turns on one rule at a time, so a box tied to the wrong field cannot hide behind another
    // that is also set.
    for (int rule = 0; rule < ZIM_RULE_COUNT; ++rule) {
        CZimSettings values;
        std::array<int, ZIM_RULE_COUNT> given{0, 0, 0, 0, 0};
        given[rule] = 1;
        SetRules(values, given);
        std::unique_ptr<CFlagsPage> page(MakeZimRulesPage(1000, values, nullptr));
        for (int index = 0; index < ZIM_RULE_COUNT; ++index)
            EXPECT_EQ(page->Box(index)->isChecked(), index == rule);
        page->Box(rule)->setChecked(false);
        // Moves the tick to the following box, wrapping at the end: for rule 4 it is (4 + 1) % 5 =
        // 0, so 0, 0, 0, 0, 1 becomes 1, 0, 0, 0, 0.
        page->Box((rule + 1) % ZIM_RULE_COUNT)->setChecked(true);
        // Store needs common settings as its argument, but the rules go into values, to which the
        // page was bound when it was made.
        CCommonSettings common;
        page->Store(common);
        std::array<int, 5> expected{0, 0, 0, 0, 0};
        expected[(rule + 1) % ZIM_RULE_COUNT] = 1;
        EXPECT_EQ(Rules(values), expected);
    }
}
