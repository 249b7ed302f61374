// Zim's own side of the shared commands; what every program does alike is
// tested over all three in tests/games.
#include "ZimFixture.h"

#include <array>

#include "zim/ZimCommands.h"

using namespace zim;

// The commands are given from inside the computer's thinking wait, so they arrive in the middle of
// seat 1's turn.
TEST_F(ZimTable, CommandsGivenWhileTheComputerThinksAreRefusedAndItsTurnGoesOn)
{
    SetPlaying(2, true, false);
    SetPlaying(3, true, false);
    Start();
    Arrange({{"KZ", "P9"}, {"H7", "HA", "K9"}, {"KD"}, {"PD"}}, "H9");
    doc->CurrentSeat = 1;
    SetScores({12, 30, 7, 45});
    QueueDialogAnswers();
    const std::size_t answersQueued = DialogAnswersLeft();
    const int guarded[] = {ID_NEW_GAME, ID_NEXT_PLAYER, ID_PLAYERS, ID_SETTINGS, ID_CARD_BACK};
    bool asked = false;
    platform.onWait = [&](int) {
        if (asked)
            return;
        // Set before the commands run, so a further wait gives none of them again.
        asked = true;
        for (int id : guarded) {
            // With a Yes at hand, a command that asked its question instead of being refused would
            // go through and show in the checks below.
            platform.answers.push_back(CAnswer::Yes);
            RunCommand(id);
        }
    };

    engine->ComputerTurn();

    EXPECT_TRUE(asked);
    // One refusal for each of the five commands, and no other message.
    EXPECT_EQ(platform.messages, std::vector<std::string>(std::size(guarded), ZimText(1137)));
    EXPECT_EQ(DialogAnswersLeft(), answersQueued);
    // Seat 1 still finished its turn: of H7, HA and K9 it laid the ace on H9.
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HA"));
    EXPECT_EQ(Hand(1), HandNamed("H7 K9"));
    EXPECT_EQ(Hand(0), HandNamed("KZ P9"));
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{12, 30, 7, 45}));
    EXPECT_EQ(frame.ComputerBusy, 0);
}
