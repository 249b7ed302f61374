/*
 * Compares the menus and toolbars of three game programs with spelled-out expectations and checks
 * that their menu items lead to a command. Each popup is flattened to one line of text, so a
 * change of order, wording, separator or mnemonic shows up as a plain string difference. One test
 * looks at chosen popups and the toolbar; the other walks the items of both languages and looks
 * their ids up among the frame's command ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drommel/DrommelCommands.h"
#include "drommel/DrommelProgram.h"
#include "quarle/QuarleCommands.h"
#include "quarle/QuarleProgram.h"
#include "shell/PlayTexts.h"
#include "zim/ZimCommands.h"
#include "zim/ZimProgram.h"

namespace {

// The menus as one line per popup: its title, then its items ("-" for a separator).
std::vector<std::string> Lines(const CMenuBarLayout& menu)
{
    std::vector<std::string> lines;
    for (const CMenuPopup& popup : menu) {
        std::string line = popup.title + ":";
        // The item texts keep their ampersands, and an id of 0 marks a separator whatever its text
        // says.
        for (const CMenuItem& item : popup.items)
            line += " " + (item.id == 0 ? std::string("-") : item.text);
        lines.push_back(line);
    }
    return lines;
}

// The expected strings cover popups 0 and 4 of the German menu and popups 1 and 4 of the English
// one. The frame is held by reference and must outlive the row.
struct FrameCase {
    const char* game;
    const CProgramFrame& frame;
    std::vector<std::string> germanGameAndHelp, englishSettingsAndHelp;
    CToolbarLayout germanToolbar;
};

} // namespace

TEST(ProgramFrame, EachProgramsMenusAndToolbarFromTheSharedTable)
{
    // The place of the ampersand counts: Drommel's English menu has "&Define language" where the
    // other two have "Define &language".
    const FrameCase cases[] = {
        {"zim",
         ZimFrame(),
         {"&Spiel: &Neu Nächster &Spieler &Letzte Runde - &Beenden",
          "&Hilfe: &Bedienung und Spielregeln - Inf&o über Zim Zim..."},
         {"&Settings: &Players... &Rules and settings Define &language - &Choose cardback Change &background color",
          "&Help: &Index - &About Zim Zim..."},
         {zim::ID_NEW_GAME, 0, zim::ID_NEXT_PLAYER, 0, zim::ID_SHOW_RANKING, zim::ID_SETTINGS, 0, zim::ID_MANUAL}},
        {"quarle",
         QuarleFrame(),
         {"&Spiel: &Neu &Letzte Runde - &Beenden", "&Hilfe: &Bedienung und Spielregeln - Inf&o über Quarle..."},
         {"&Settings: &Players... &Rules and settings Define &language - &Choose cardback Change &background color",
          "&Help: &Index - &About Quarle..."},
         {quarle::ID_NEW_GAME, 0, quarle::ID_SHOW_RANKING, quarle::ID_SETTINGS, 0, quarle::ID_MANUAL}},
        {"drommel",
         DrommelFrame(),
         {"&Spiel: &Neu &Letzte Runde - &Beenden", "&Hilfe: &Bedienung und Spielregeln - Inf&o über Drommel..."},
         {"&Settings: &Players... &Rules and settings &Define language - &Choose cardback Change &background color",
          "&Help: &Index - &About Drumble..."},
         {drommel::ID_NEW_GAME, 0, drommel::ID_SHOW_RANKING, drommel::ID_SETTINGS, 0, drommel::ID_MANUAL}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.game);
        const std::vector<std::string> german = Lines(c.frame.layout.germanMenu);
        const std::vector<std::string> english = Lines(c.frame.layout.englishMenu);
        // The indexes up to 4 used below need five popups, so a wrong count has to stop the test
        // here.
        ASSERT_EQ(german.size(), 5u);
        ASSERT_EQ(english.size(), 5u);
        EXPECT_EQ(german[0], c.germanGameAndHelp[0]);
        EXPECT_EQ(german[4], c.germanGameAndHelp[1]);
        EXPECT_EQ(english[1], c.englishSettingsAndHelp[0]);
        EXPECT_EQ(english[4], c.englishSettingsAndHelp[1]);
        // The German toolbar is compared entry by entry, zeros included; the English one only has
        // to be as long.
        EXPECT_EQ(c.frame.layout.germanToolbar, c.germanToolbar);
        EXPECT_EQ(c.frame.layout.germanToolbar.size(), c.frame.layout.englishToolbar.size());
        EXPECT_EQ(c.frame.layout.busyText, c.frame.commandTexts.busy);
    }
}

// Each item is the window's own (exit, toolbar, status bar), the game's own or a shared command.
TEST(ProgramFrame, EveryMenuCommandIsHandled)
{
    for (const CProgramFrame* frame : {&ZimFrame(), &QuarleFrame(), &DrommelFrame()}) {
        for (const CMenuBarLayout* menu : {&frame->layout.germanMenu, &frame->layout.englishMenu}) {
            for (const CMenuPopup& popup : *menu) {
                for (const CMenuItem& item : popup.items) {
                    // Frames are told apart by address, which needs ZimFrame() to hand out the
                    // same object on each call. The next-player ids are excused for Zim alone; in
                    // another game's menu they would have to be mapped.
                    const bool zimsOwn = frame == &ZimFrame() && (item.id == zim::ID_NEXT_PLAYER ||
                                                                  item.id == zim::ID_NEXT_PLAYER_EN);
                    if (item.id == 0 || item.id == ID_FRAME_EXIT || item.id == ID_FRAME_TOOLBAR ||
                        item.id == ID_FRAME_STATUS_BAR || zimsOwn)
                        continue;
                    // Only the presence of the id counts, not which command it is paired with.
                    bool mapped = false;
                    for (const auto& [id, command] : frame->commandIds)
                        mapped = mapped || id == item.id;
                    EXPECT_TRUE(mapped) << item.text;
                }
            }
        }
    }
}
