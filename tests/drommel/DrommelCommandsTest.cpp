#include "DrommelFixture.h"

#include <filesystem>
#include <fstream>

#include "drommel/DrommelCommands.h"

using namespace drommel;

namespace {

const std::string BUSY = DrommelText(1100);

// The commands that would start the game afresh.
const int RESTARTING[] = {ID_NEW_GAME, ID_NEW_GAME_EN, ID_PLAYERS, ID_SETTINGS, ID_SETTINGS_EN, ID_CARD_BACK};

class DrommelCommands : public DrommelTable {
protected:
    // Every command refused with the busy text, each tried with Yes queued.
    void RunRestartingCommands()
    {
        for (int id : RESTARTING) {
            platform.answers.push_back(CAnswer::Yes);
            RunCommand(id);
        }
    }
};

} // namespace

TEST_F(DrommelCommands, RestartingCommandsWaitWhileTheComputerThinksAndItsTurnGoesOn)
{
    SetPlaying(2, true, false);
    SetPlaying(3, true, false);
    Start();
    Arrange({"KZ P9", "H7 HA X9", "KD", "PD"}, "H9");
    KeepOnDrawPile("K8");
    doc->CurrentSeat = 1;
    SetScores({12, 30, 7, 45});
    QueueDialogAnswers();
    const std::size_t answersQueued = DialogAnswersLeft();
    bool asked = false;
    platform.onWait = [&](int) {
        if (!asked) {
            asked = true;
            RunRestartingCommands();
        }
    };

    engine->ComputerTurn();

    EXPECT_TRUE(asked);
    EXPECT_EQ(platform.messages, std::vector<std::string>(std::size(RESTARTING), BUSY));
    EXPECT_EQ(DialogAnswersLeft(), answersQueued);
    // Hearts held most: the ace, the seven, then the draw.
    EXPECT_EQ(Top(), "H7");
    EXPECT_EQ(Hand(1), "K8 X9");
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{12, 30, 7, 45}));
    EXPECT_EQ(frame.ComputerBusy, 0);
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
}

TEST_F(DrommelCommands, RestartingCommandsWaitWhileThePersonsCardGlides)
{
    SetPlaying(1, true, false);
    Start();
    doc->settings.AnimateCards = 1;
    Arrange({"H9 HK", "PD"}, "HZ");
    QueueDialogAnswers();
    bool asked = false;
    bool tableTookInput = false;
    host.onUpdate = [&] {
        // Once the button is up the card flies to the pile.
        if (asked || engine->MovingCard() == 0 || view->HeldBy() != 0)
            return;
        asked = true;
        RunRestartingCommands();
        // The table is deaf meanwhile, too.
        view->OnRButtonDown(MK_RBUTTON, At("H9").x, At("H9").y);
        tableTookInput = view->HeldBy() != 0;
    };

    RightClick(At("HK"));

    EXPECT_TRUE(asked);
    EXPECT_FALSE(tableTookInput);
    EXPECT_EQ(platform.messages, std::vector<std::string>(std::size(RESTARTING), BUSY));
    EXPECT_EQ(Top(), "HK");
    EXPECT_EQ(Hand(0), "H9");
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(DrommelCommands, TheRulesPageCarriesTheFourOptionsIntoTheGameAndItsFile)
{
    Start();
    SetScores({12, 30, 7, 45});
    std::vector<int> offsets;
    std::string keyword;
    dialogs.settings.push_back([&](CSettingsDraft& draft) {
        keyword = draft.page.helpKeyword;
        EXPECT_EQ(draft.page.titleOffset, 138);
        for (const CFlagBox& box : draft.page.rules) {
            offsets.push_back(box.textOffset);
            *box.flag = *box.flag == 0 ? 1 : 0;
        }
    });
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_SETTINGS_EN);

    EXPECT_EQ(offsets, (std::vector<int>{50, 51, 98, 53}));
    EXPECT_EQ(keyword, "Spielregeln einstellen");
    const CDrommelSettings& settings = doc->settings;
    EXPECT_EQ(settings.RuleSpadeNineLocks, 1);
    EXPECT_EQ(settings.RuleClubNinePenalty, 1);
    EXPECT_EQ(settings.RuleRedSuitNineWild, 0);
    EXPECT_EQ(settings.RuleEndRoundWhenOut, 1);
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 0}));
    std::ifstream file(ConfigPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Drommel Initialisierungsdatei");
    // After the seats: points, cards, animation, then the rules in the
    // file's order: spade nine, club nine, end of round, red nine.
    EXPECT_EQ((std::vector<std::string>{lines[16], lines[17], lines[18], lines[19]}),
              (std::vector<std::string>{"1", "1", "1", "0"}));
}

// A card held with the mouse is not a sequence: a restart from the keyboard
// takes it back with the rest, and the release then lays nothing.
TEST_F(DrommelCommands, ARestartWhileACardIsHeldLeavesNothingToDrop)
{
    for (int button : {MK_LBUTTON, MK_RBUTTON}) {
        Start();
        Arrange({"H9 HK", "PD"}, "HZ");
        auto at = At("HK");
        if (button == MK_LBUTTON)
            view->OnLButtonDown(button, at.x, at.y);
        else
            view->OnRButtonDown(button, at.x, at.y);
        ASSERT_EQ(engine->MovingCard(), CardNamed("HK"));
        platform.answers = {CAnswer::Yes};
        RunCommand(ID_NEW_GAME);
        int top = doc->DiscardPile.Top();
        std::string hand = Hand(0);
        if (button == MK_LBUTTON)
            view->OnLButtonUp(0, DiscardSpot().x, DiscardSpot().y);
        else
            view->OnRButtonUp(0, DiscardSpot().x, DiscardSpot().y);
        EXPECT_EQ(doc->DiscardPile.Top(), top) << button;
        EXPECT_EQ(Hand(0), hand) << button;
        EXPECT_EQ(doc->Seat(0).hand.GetCount(), 5) << button;
        EXPECT_FALSE(host.captured) << button;
        Rebuild();
    }
}
