/*
 * Plays the last trick of a round at the table and checks what follows: scores, messages, sounds,
 * the next deal and who names the hitting rank. The fixture starts a game with people at all
 * seats, LastTrick sets up hands and trick counts, and PlayAll drags the cards in turn. Laying the
 * last card runs the whole end of the round and deals the next one, so the checks after it already
 * see the new hands and the new turn.
 */
#include "QuarleFixture.h"

#include <sstream>

#include "QuarleCards.h"

namespace {

const std::string STICH = "stich.wav";
const std::string KARTEN = "karten.wav";

// The last trick of a round, played by the people at all four seats: one
// card each, seat 0 leading.
class QuarleRoundEnd : public QuarleTable {
protected:
    QuarleRoundEnd()
    {
        AllPeople();
        Start();
    }

    // The default hitting rank and trump match none of the cards these tests lay, so the highest
    // suit decides and XA takes the trick from whichever seat plays it.
    void LastTrick(const std::vector<std::string>& cards, std::array<int, SEAT_COUNT> tricksBefore,
                   char hitting = 'Z', char trump = 'H')
    {
        Arrange(cards, hitting, trump, 0);
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).Tricks = tricksBefore[seat];
    }
    // One card from each playing seat, by seat: a whole trick.
    void PlayAll(const std::vector<std::string>& cards)
    {
        // The card is looked up by the seat whose turn it is, so any seat may lead and the blank
        // entry of a seat that sits out is not used. With seat 1 leading and seat 2 out, {"K8",
        // "XK", "", "P8"} is played as XK, P8, K8.
        for (int played = 0; played < doc->PlayingSeats(); ++played)
            DragToTrickPlace(cards[doc->CurrentSeat]);
    }
};

} // namespace

TEST_F(QuarleRoundEnd, SeatsLeaveOneByOneAndTheSoleBestSeatTakesTheBonus)
{
    const std::vector<std::string> cards{"XA", "K7", "K8", "K9"};
    LastTrick(cards, {2, 1, 1, 1});
    doc->Seat(0).Score = 10;

    DragToTrickPlace("XA");
    // Out of cards: out of the round, and the turn goes on.
    EXPECT_EQ(doc->Seat(0).InRound, 0);
    EXPECT_EQ(doc->CurrentSeat, 1);
    DragToTrickPlace("K7");
    DragToTrickPlace("K8");
    EXPECT_EQ(doc->Seat(2).InRound, 0);
    DragToTrickPlace("K9");

    // 5 for the trick and 10 for each of the three tricks.
    EXPECT_EQ(doc->Seat(0).Score, 10 + 5 + 30);
    EXPECT_EQ(doc->Seat(1).Score, 0);
    EXPECT_EQ(engine->RoundWinner, 0);
    EXPECT_FALSE(engine->RoundTied);
    const std::vector<std::string> expected{"karte.wav", "karte.wav", "karte.wav", "karte.wav",
                                            Box("Dieser Stich geht an Peter"), STICH,
                                            Box("Peter ist der Sieger dieser Runde und erhält 30 Punkte."), KARTEN};
    EXPECT_EQ(Timeline(), expected);
    // The next round is dealt and the winner names its hitting rank.
    EXPECT_EQ(doc->Seat(0).hand.GetCount(), 6);
    EXPECT_EQ(doc->Seat(3).InRound, 1);
    EXPECT_EQ(doc->Seat(0).Tricks, 0);
    EXPECT_EQ(doc->HittingRank, 0);
    EXPECT_EQ(doc->CurrentSeat, 0);
    EXPECT_EQ(Status(0), "Peter darf bestimmen, welche Karte Schlagkarte sein  soll. – Klick auf den Tisch oder Eingabetaste");
}

TEST_F(QuarleRoundEnd, TheWinnersMessageInEnglish)
{
    Rebuild([](CQuarleDoc& fresh) { fresh.settings.LanguageBase = LANGUAGE_ENGLISH; });
    AllPeople();
    Start();
    // Seat 1 takes the only trick counted, so its bonus is 10 times 1. The 5 points for the trick
    // itself are not part of the figure in the message.
    LastTrick({"K7", "XA", "K8", "K9"}, {0, 0, 0, 0});
    doc->settings.ShowTrickWinner = 0;
    PlayAll({"K7", "XA", "K8", "K9"});
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"Frank is the winner of this round and receives 10 points."});
}

TEST_F(QuarleRoundEnd, ASharedBestGivesNoBonusAndTheLastTricksWinnerNamesNext)
{
    // Seat 1's ace raises the counts to {2, 2, 1, 1}, a shared best.
    LastTrick({"K7", "XA", "K8", "K9"}, {2, 1, 1, 1});
    doc->settings.ShowTrickWinner = 0;

    PlayAll({"K7", "XA", "K8", "K9"});

    EXPECT_TRUE(engine->RoundTied);
    EXPECT_EQ(platform.messages, std::vector<std::string>{QuarleText(1091)});
    EXPECT_FALSE(std::count(platform.sounds.begin(), platform.sounds.end(), STICH));
    // Trick points are added as a trick is taken, so the counts LastTrick wrote for seat 0 bring
    // it nothing.
    EXPECT_EQ(doc->Seat(0).Score, 0);
    EXPECT_EQ(doc->Seat(1).Score, 5);
    EXPECT_EQ(doc->CurrentSeat, 1);
    EXPECT_EQ(Status(0), "Frank darf bestimmen, welche Karte Schlagkarte sein  soll. – Klick auf den Tisch oder Eingabetaste");
}

TEST_F(QuarleRoundEnd, AGameEndsOnlyWhenTheRoundIsOver)
{
    SetPlaying(2, false, false);
    // Two cards each make two tricks; the empty string leaves seat 2, which sits out, without
    // cards.
    Arrange({"K7 K8", "XA XK", "", "P7 P8"}, 'Z', 'H', 0);
    doc->settings.ShowTrickWinner = 0;
    doc->Seat(1).Score = 95;
    doc->Seat(2).Score = 60;
    doc->Seat(3).Score = 40;

    PlayAll({"K7", "XA", "", "P7"});
    // Seat 1 has its 100 points, but the round goes on.
    EXPECT_EQ(doc->Seat(1).Score, 100);
    EXPECT_EQ(dialogs.gameResults, 0);
    EXPECT_EQ(doc->CurrentSeat, 1);

    PlayAll({"K8", "XK", "", "P8"});

    EXPECT_EQ(dialogs.gameResults, 1);
    // The playing seats start again from nothing.
    EXPECT_EQ(doc->Seat(0).Score, 0);
    EXPECT_EQ(doc->Seat(1).Score, 0);
    EXPECT_EQ(doc->Seat(3).Score, 0);
    // Seat 2 sat out, so its score is left alone.
    EXPECT_EQ(doc->Seat(2).Score, 60);
}

TEST_F(QuarleRoundEnd, TheRecordTellsTheRoundAsItIsPlayed)
{
    std::ostringstream out;
    // Attached only after the fixture's Start(), so the first line written is the first card laid
    // and not the deal before it.
    engine->record = CGameRecord(&out);
    LastTrick({"K7", "XA", "K8", "K9"}, {2, 1, 1, 1});
    doc->settings.ShowTrickWinner = 0;
    doc->Seat(0).Score = 10;
    doc->Seat(1).Score = 3;

    PlayAll({"K7", "XA", "K8", "K9"});
    namings = {RankNamed('K'), SuitNamed('P')};
    RightClick(TableSpot());

    std::istringstream in(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Ten lines for the trick, then round, seats, four deals, rank and trump make 18.
    ASSERT_GE(lines.size(), 18u);
    const std::vector<std::string> lastTrick{"lay 0 1", "out 0", "lay 1 32", "out 1", "lay 2 2", "out 2",
                                             "lay 3 3", "out 3", "trick 1", "score 10 8 0 0"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), lastTrick);
    EXPECT_EQ(lines[10], "round " + std::to_string(engine->RoundsStarted));
    EXPECT_EQ(lines[11], "seats 0 1 2 3");
    EXPECT_EQ(lines[12], "deal 0 " + [&] {
        std::string cards;
        doc->Seat(0).hand.ForEach([&](int number) { cards += (cards.empty() ? "" : " ") + std::to_string(number); });
        return cards;
    }());
    EXPECT_EQ(lines[15].substr(0, 6), "deal 3");
    EXPECT_EQ(lines[16], "rank 1 12");
    EXPECT_EQ(lines[17], "trump 2 3");
}
