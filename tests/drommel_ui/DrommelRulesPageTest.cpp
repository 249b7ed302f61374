/*
 * Works the rules page of the real settings sheet without a person. A test sets the options, takes
 * a draft of the settings, queues what is to be done on the sheet with WhenOpen and then calls
 * EditSettings, which shows the sheet. The order matters, because the queued action runs while
 * EditSettings is still waiting for the sheet to close. Afterwards the test compares the draft
 * with the document, which are separate until Apply.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelProgram.h"
#include "drommel/DrommelStrings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/ImageTable.h"
#include "shell/FrameState.h"
#include "shell/ui/QtGameDialogs.h"
#include "shell/ui/SettingsSheet.h"

namespace {

// Acts on the sheet once it is up; closes every dialog when none came, so a
// broken test fails instead of waiting for ever.
void WhenOpen(std::function<void(CSettingsSheet&)> act)
{
    // The timer fires once an event loop runs, which here is that of the open sheet. The action is
    // copied into the lambda because WhenOpen has long returned by then.
    QTimer::singleShot(0, [act] {
        // Nothing closes the sheet after act, so act itself has to end with accept or reject.
        if (auto* sheet = qobject_cast<CSettingsSheet*>(QApplication::activeModalWidget())) {
            act(*sheet);
            return;
        }
        ADD_FAILURE() << "no settings sheet open";
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<QDialog*>(window))
                open->reject();
    });
}

using CRuleFlags = std::array<int, 4>;

class DrommelRulesPage : public ::testing::Test {
protected:
    DrommelRulesPage() : doc(platform), dialogs(doc, DrommelStrings(), frame, images, DrommelProgramFacts(), &window)
    {
        window.show();
    }

    void SetRules(const CRuleFlags& flags)
    {
        doc.settings.RuleSpadeNineLocks = flags[0];
        doc.settings.RuleClubNinePenalty = flags[1];
        doc.settings.RuleRedSuitNineWild = flags[2];
        doc.settings.RuleEndRoundWhenOut = flags[3];
    }
    static CRuleFlags RulesOf(const CDrommelSettings& settings)
    {
        return {settings.RuleSpadeNineLocks, settings.RuleClubNinePenalty, settings.RuleRedSuitNineWild,
                settings.RuleEndRoundWhenOut};
    }

    // The order of these members counts: doc is built on platform, and dialogs on doc, frame,
    // images and window. Declared last, dialogs is also destroyed first.
    CHeadlessPlatform platform;
    CDrommelDoc doc;
    CFrameState frame;
    CImageTable images;
    QWidget window;
    CQtGameDialogs dialogs;
};

} // namespace

TEST_F(DrommelRulesPage, TheFourOptionsInTheLanguageCheckedAsTheyStand)
{
    struct Case {
        int languageBase;
        std::string tab;
        std::array<std::string, 4> boxes;
    };
    // Texts are compared exactly, down to the full stop that the English red nine option alone
    // has.
    const Case cases[] = {
        {1000,
         "Regeln",
         {"Pik-Neun sperrt den Stapel", "Kreuz-Neun bringt Punktabzug", "Rote Neun kann auf jede Karte gelegt werden",
          "Runde beenden, wenn ein Spieler alle Karten abgelegt hat"}},
        {5000,
         "Rules",
         {"Spade Nine blocks the deck", "Club Nine brings deduction of score", "Red Nine can be laid on every card.",
          "Round ends, if a player has laid down all his cards"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageBase);
        // Set again for each language, since the case before left the document at {1, 0, 0, 1}.
        // The mixed pattern has boxes toggled in both directions.
        SetRules({0, 1, 1, 0});
        std::unique_ptr<CSettingsDraft> draft = doc.DraftSettings();
        WhenOpen([&](CSettingsSheet& sheet) {
            EXPECT_EQ(sheet.Tabs()->tabText(1).toStdString(), c.tab);
            ASSERT_TRUE(sheet.SelectPage(1));
            EXPECT_EQ(frame.HelpTopic, "Spielregeln einstellen");
            auto& rules = dynamic_cast<CFlagsPage&>(sheet.RulesPage());
            for (int index = 0; index < 4; ++index) {
                EXPECT_EQ(rules.Box(index)->text().toStdString(), c.boxes[index]) << index;
                EXPECT_EQ(rules.Box(index)->isChecked(), index == 1 || index == 2) << index;
                // Toggling comes after the box has been checked for its starting state. All four
                // together turn {0, 1, 1, 0} into {1, 0, 0, 1}.
                rules.Box(index)->toggle();
            }
            sheet.accept();
        });
        EXPECT_TRUE(dialogs.EditSettings(*draft, c.languageBase));
        EXPECT_EQ(RulesOf(static_cast<CDrommelSettings&>(draft->Values())), (CRuleFlags{1, 0, 0, 1}));
        // The game's own rules change only when the draft is taken over.
        EXPECT_EQ(RulesOf(doc.settings), (CRuleFlags{0, 1, 1, 0}));
        draft->Apply();
        EXPECT_EQ(RulesOf(doc.settings), (CRuleFlags{1, 0, 0, 1}));
        // Selecting the page set the help topic; it must be gone once the sheet has closed.
        EXPECT_EQ(frame.HelpTopic, "");
    }
}

TEST_F(DrommelRulesPage, CancelKeepsTheOptions)
{
    SetRules({1, 1, 0, 0});
    std::unique_ptr<CSettingsDraft> draft = doc.DraftSettings();
    WhenOpen([](CSettingsSheet& sheet) {
        ASSERT_TRUE(sheet.SelectPage(1));
        auto& rules = dynamic_cast<CFlagsPage&>(sheet.RulesPage());
        for (int index = 0; index < 4; ++index)
            rules.Box(index)->toggle();
        sheet.reject();
    });
    // Had the toggles reached the draft, it would now hold {0, 0, 1, 1}.
    EXPECT_FALSE(dialogs.EditSettings(*draft, 1000));
    EXPECT_EQ(RulesOf(static_cast<CDrommelSettings&>(draft->Values())), (CRuleFlags{1, 1, 0, 0}));
}
