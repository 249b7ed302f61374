/*
 * Checks that the settings sheet shows Quarle's settings and that changed boxes reach the game in
 * two steps. CQuarleSheet fills a document's settings, takes a draft of them and builds the sheet
 * from the draft's values. The tests click boxes and then OK, which accepts the sheet, and after
 * that call Apply() on the draft. The new values are expected in doc.settings only after that last
 * call.
 */
#include <gtest/gtest.h>

// Std
#include <memory>

// Qt
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleProgram.h"
#include "quarle/QuarleStrings.h"
#include "shell/FrameState.h"
#include "shell/ui/SettingsSheet.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// The settings sheet as the rules-and-settings command opens it, on a copy
// of Quarle's settings.
struct CQuarleSheet {
    explicit CQuarleSheet(int languageBase) : doc(platform)
    {
        // The settings have to be in place before DraftSettings() is called, since the draft
        // starts from them. On both pages one setting is 1 and the other 0, so a checked and an
        // unchecked box are tested side by side.
        doc.settings.LanguageBase = languageBase;
        doc.settings.RuleTrumpOnTrump = 1;
        doc.settings.RuleTrickPoints = 0;
        doc.settings.ShowTrickWinner = 1;
        doc.settings.BavarianDeck = 0;
        draft = doc.DraftSettings();
        const CRulesPage& page = draft->page;
        // The page is kept in a member as well as handed to the sheet, so that the tests can reach
        // its boxes directly.
        rules = new CFlagsPage(QuarleStrings(), languageBase, page.titleOffset, page.helpKeyword, page.rules, &frame);
        sheet = std::make_unique<CSettingsSheet>(QuarleStrings(), languageBase, QuarleProgramFacts().einstell,
                                                   draft->Values(), page.settingsPageBoxes, rules, platform, &frame);
        sheet->show();
    }

    // The order of the members matters: the platform must exist before doc is constructed with it,
    // and the sheet comes last so that it is destroyed before the draft, document, frame and
    // platform it was built on.
    CHeadlessPlatform platform;
    CFrameState frame;
    CQuarleDoc doc;
    std::unique_ptr<CSettingsDraft> draft;
    CFlagsPage* rules = nullptr;
    std::unique_ptr<CSettingsSheet> sheet;
};

} // namespace

TEST(QuarleSettingsSheet, TheRulesPageShowsBothRulesAndOkStoresThem)
{
    struct Case {
        int language;
        const char* tab;
        const char* trumpOnTrump;
        const char* trickPoints;
    };
    const Case cases[] = {
        {1000, "Regeln", "Auf Trumpf muß Trumpf gelegt werden", "Punkte für jeden Stich vergeben"},
        {5000, "Rules", "A trump has to be put on a trump.", "Give points for each hit"},
    };
    for (const Case& c : cases) {
        // A new document and sheet for each language, so the rules switched in the German pass do
        // not carry over into the English one.
        CQuarleSheet s(c.language);
        ASSERT_TRUE(s.sheet->SelectPage(1));
        EXPECT_EQ(s.sheet->Tabs()->tabText(1), Utf8(c.tab));
        // The help topic is the German keyword in both languages; just the visible texts are
        // translated.
        EXPECT_EQ(s.frame.HelpTopic, "Spielregeln einstellen");
        EXPECT_EQ(s.rules->Box(0)->text(), Utf8(c.trumpOnTrump));
        EXPECT_EQ(s.rules->Box(1)->text(), Utf8(c.trickPoints));
        EXPECT_TRUE(s.rules->Box(0)->isChecked());
        EXPECT_FALSE(s.rules->Box(1)->isChecked());
        Grab(*s.sheet, QStringLiteral("quarle-rules-%1").arg(c.language));

        // Both boxes are flipped, so the expected result is the starting pair 1 and 0 turned into
        // 0 and 1. A page that mixed up its two boxes would already fail the checks on the
        // starting state.
        ClickBox(s.rules->Box(0));
        ClickBox(s.rules->Box(1));
        QTest::mouseClick(s.sheet->OkButton(), Qt::LeftButton);
        ASSERT_EQ(s.sheet->result(), QDialog::Accepted);
        // Nothing reaches the game before the draft is taken over.
        EXPECT_EQ(s.doc.settings.RuleTrumpOnTrump, 1);
        s.draft->Apply();
        EXPECT_EQ(s.doc.settings.RuleTrumpOnTrump, 0);
        EXPECT_EQ(s.doc.settings.RuleTrickPoints, 1);
    }
}

TEST(QuarleSettingsSheet, TheSettingsPageCarriesTheTrickWinnerAndTheDeck)
{
    CQuarleSheet s(1000);
    CGeneralSettingsPage& page = s.sheet->SettingsPage();
    // Extra box 0 stands for ShowTrickWinner and extra box 1 for BavarianDeck, as the values after
    // Apply() confirm.
    EXPECT_EQ(page.ExtraBox(0)->text(), Utf8("Nach jedem Stich zeigen, wer ihn erhalten hat"));
    EXPECT_EQ(page.ExtraBox(1)->text(), Utf8("Kartenblatt aus Bayern"));
    EXPECT_TRUE(page.ExtraBox(0)->isChecked());
    EXPECT_FALSE(page.ExtraBox(1)->isChecked());
    Grab(*s.sheet, QStringLiteral("quarle-settings"));

    ClickBox(page.ExtraBox(0));
    ClickBox(page.ExtraBox(1));
    QTest::mouseClick(s.sheet->OkButton(), Qt::LeftButton);
    s.draft->Apply();
    EXPECT_EQ(s.doc.settings.ShowTrickWinner, 0);
    EXPECT_EQ(s.doc.settings.BavarianDeck, 1);
    // The cards stay as they were made.
    EXPECT_FALSE(s.doc.GermanSuitedFaces());
}
