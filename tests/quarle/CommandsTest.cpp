#include "QuarleFixture.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "QuarleCards.h"
#include "quarle/QuarleCommands.h"

using namespace quarle;

namespace {

const std::string BUSY = "Bitte seien Sie so nett und lassen Ihren Computer noch fertig spielen...";

// The commands that would start a new game.
constexpr int RESTARTING[] = {ID_NEW_GAME, ID_NEW_GAME_EN, ID_PLAYERS, ID_SETTINGS, ID_SETTINGS_EN, ID_CARD_BACK};

class QuarleCommands : public QuarleTable {
protected:
    // Everything a person could do: each restarting command (answering
    // Yes), and presses of both buttons on a card of the person and on the
    // bare table. Returns how many of them were refused with the busy text.
    int TryEverything()
    {
        std::size_t before = platform.messages.size();
        for (int id : RESTARTING) {
            platform.answers.push_front(CAnswer::Yes);
            RunCommand(id);
        }
        const CCardList& hand = doc->Seat(0).hand;
        if (hand.GetCount() > 0) {
            const CCard& card = doc->Card(hand.GetAt(hand.GetCount() - 1));
            Drag({card.x + 40, card.y + 40}, TrickPlace(0));
            RightClick(Spot{card.x + 40, card.y + 40});
        }
        Drag(TableSpot(), TableSpot());
        RightClick(TableSpot());
        int refused = 0;
        for (std::size_t index = before; index < platform.messages.size(); ++index)
            refused += platform.messages[index] == BUSY ? 1 : 0;
        return refused;
    }
};

} // namespace

// While anything runs (a computer's think time, the pause after a trick,
// collecting it, dealing) the restarting commands refuse and the table
// takes no card and opens no dialog.
TEST_F(QuarleCommands, NothingRestartsOrPlaysWhileAnythingRuns)
{
    Start();
    doc->settings.ShowTrickWinner = 0;
    QueueDialogAnswers();
    const std::size_t answersQueued = DialogAnswersLeft();
    std::set<int> waitsSeen;
    int attempts = 0;
    int refusals = 0;
    bool trying = false;
    auto attempt = [&] {
        if (trying)
            return;
        trying = true;
        EXPECT_EQ(frame.ComputerBusy, 1);
        int rankBefore = doc->HittingRank;
        std::size_t requestsBefore = namingRequests.size();
        std::string trickBefore = TrickPlaces();
        ++attempts;
        refusals += TryEverything();
        EXPECT_EQ(namingRequests.size(), requestsBefore);
        EXPECT_EQ(doc->HittingRank, rankBefore);
        EXPECT_EQ(TrickPlaces(), trickBefore);
        trying = false;
    };
    platform.onWait = [&](int milliseconds) {
        waitsSeen.insert(milliseconds);
        attempt();
    };

    // The naming hands the turn to the computer seats until the person's.
    namings = {RankNamed('A')};
    RightClick(TableSpot());
    ASSERT_EQ(doc->CurrentSeat, 0);
    EXPECT_EQ(frame.ComputerBusy, 0);
    // The person's card completes no trick yet; the computers' cards after
    // it do, and the trick is finished and collected.
    const CCardList& hand = doc->Seat(0).hand;
    RightClick(Spot{doc->Card(hand.GetAt(0)).x + 2, doc->Card(hand.GetAt(0)).y + 2});
    // A deal that glides.
    doc->settings.AnimateCards = 1;
    host.onUpdate = attempt;
    engine->RoundWinner = 1;
    engine->NewRound();
    host.onUpdate = nullptr;

    EXPECT_EQ(waitsSeen, (std::set<int>{150, 250, 400}));
    EXPECT_GT(attempts, 10);
    EXPECT_EQ(refusals, attempts * static_cast<int>(std::size(RESTARTING)));
    EXPECT_EQ(DialogAnswersLeft(), answersQueued);
    EXPECT_FALSE(std::filesystem::exists(settingsFolder + "Quarle.ini"));
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(QuarleCommands, NewGameClearsAllScoresAndTheFirstSeatNamesAfterATie)
{
    AllPeople();
    Start();
    Arrange({"K7", "XA", "K8", "K9"}, 'Z', 'H', 0);
    doc->settings.ShowTrickWinner = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).Tricks = seat == 0 ? 2 : 1;
    for (const char* card : {"K7", "XA", "K8", "K9"})
        DragToTrickPlace(card);
    // Tied: the last trick's winner names next.
    ASSERT_TRUE(engine->RoundTied);
    ASSERT_EQ(doc->CurrentSeat, 1);
    doc->Seat(2).Score = 40;
    SetPlaying(3, false, false);
    doc->Seat(3).Score = 12;

    platform.answers = {CAnswer::No};
    RunCommand(ID_NEW_GAME);
    EXPECT_EQ(doc->Seat(2).Score, 40);
    EXPECT_EQ(doc->CurrentSeat, 1);

    ClearRecords();
    platform.answers = {CAnswer::Yes};
    RunCommand(ID_NEW_GAME_EN);

    EXPECT_EQ(platform.messages, std::vector<std::string>{QuarleText(1115)});
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(doc->Seat(seat).Score, 0) << seat;
    EXPECT_EQ(doc->CurrentSeat, 0);
    EXPECT_FALSE(engine->RoundTied);
    EXPECT_EQ(Status(0), "Peter darf bestimmen, welche Karte Schlagkarte sein  soll. – Klick auf den Tisch oder Eingabetaste");
    EXPECT_EQ(Hand(3), "");
}

// The new deck is stored and announced, but the cards on the table and
// every word about them keep to the deck the program started with.
TEST_F(QuarleCommands, ANewDeckIsStoredAndShownFromTheNextStart)
{
    AllPeople();
    SetPlaying(3, false, false);
    Start();
    doc->Seat(1).Score = 30;
    doc->Seat(3).Score = 25;
    dialogs.settings.push_back([](CSettingsDraft& draft) {
        ASSERT_EQ(draft.page.settingsPageBoxes.size(), 2u);
        // The settings page's second box of this game: "Kartenblatt aus Bayern".
        *draft.page.settingsPageBoxes[1].flag = 1;
        draft.Values().CardsPerPlayer = 4;
    });
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_SETTINGS);

    EXPECT_EQ(platform.messages, (std::vector<std::string>{QuarleText(1117), QuarleText(1173)}));
    EXPECT_EQ(doc->settings.BavarianDeck, 1);
    EXPECT_FALSE(doc->GermanSuitedFaces());
    EXPECT_EQ(doc->Card(CardNamed("HB")).FaceImageId(), 222);
    // A new game for every seat, the one sitting out too.
    EXPECT_EQ(doc->Seat(1).Score, 0);
    EXPECT_EQ(doc->Seat(3).Score, 0);
    EXPECT_EQ(Hand(0).size(), std::string("K7 K8 K9 KZ").size());
    std::vector<std::string> lines = ConfigLines();
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[27], "1");
    namings = {RankNamed('B'), SuitNamed('K')};
    RightClick(TableSpot());
    EXPECT_EQ(Status(1), "Schlagkarte: Bube");
    EXPECT_EQ(Status(2), "Trumpf ist: Karo");

    // Said once: confirming the sheet again changes no deck.
    ClearRecords();
    dialogs.settings.push_back([](CSettingsDraft&) {});
    platform.answers = {CAnswer::Yes};
    RunCommand(ID_SETTINGS_EN);
    EXPECT_EQ(platform.messages, std::vector<std::string>{QuarleText(1117)});
}

// The restart after a change of seats, settings or back deals without
// glides and starts a new game: the person names first, whoever won the last
// round, and the computer's moves after the naming glide again.
TEST_F(QuarleCommands, AQuietRestartDealsStillAndThenPlaysOnAsSet)
{
    struct Case {
        const char* command;
        int id;
    };
    const Case cases[] = {{"players", ID_PLAYERS}, {"settings", ID_SETTINGS}, {"card back", ID_CARD_BACK}};
    for (const Case& c : cases) {
        Rebuild();
        Start();
        doc->settings.AnimateCards = 1;
        // The computer at seat 1 won the last round, a tie before it.
        engine->RoundWinner = 1;
        engine->RoundTied = true;
        dialogs.players.push_back([](CPlayersValues&) {});
        dialogs.settings.push_back([](CSettingsDraft&) {});
        dialogs.cardBacks.push_back(2);
        platform.answers = {CAnswer::Yes, CAnswer::No};
        // Glide frames counted while the cards are collected and dealt.
        int dealFrames = 0;
        host.glideFrames = 0;
        host.onUpdate = [&] {
            if (doc->HittingRank == 0)
                dealFrames = host.glideFrames;
        };
        const long rounds = engine->RoundsStarted;

        RunCommand(c.id);
        EXPECT_EQ(doc->CurrentSeat, 0) << c.command;
        EXPECT_TRUE(engine->AwaitsHumanNaming()) << c.command;
        namings = {1, 1};
        engine->HumanNameHittingRank();
        host.onUpdate = nullptr;

        EXPECT_EQ(engine->RoundsStarted, rounds + 1) << c.command;
        EXPECT_EQ(dealFrames, 0) << c.command;
        EXPECT_GT(host.glideFrames, dealFrames) << c.command;
        EXPECT_EQ(doc->settings.AnimateCards, 1) << c.command;
        EXPECT_EQ(doc->CurrentSeat, 0) << c.command;
        EXPECT_EQ(frame.ComputerBusy, 0) << c.command;
    }
}
