/*
 * Checks how a round begins: the settings and card faces of a new document, the order of turns,
 * the deal, and the naming of hitting rank and trump. The winner of the round before, or seat 0 in
 * the first round, names the rank, the next playing seat names the trump, and the one after that
 * leads. A person's naming waits for a press on the table, while computer seats go on by
 * themselves until a person's turn comes. Tests queue the person's answers in namings and read the
 * dialogs that were opened from namingRequests.
 */
#include "QuarleFixture.h"

#include "QuarleCards.h"
#include "quarle/ComputerChoice.h"
#include "quarle/QuarleCommands.h"

using namespace quarle;

namespace {

using CWhat = CNamingRequest::CWhat;

// Sounds once for each naming by a person, and not for a computer's.
const std::string HMM = "hmm.wav";
const std::string NAME_RANK_PETER = "Peter darf bestimmen, welche Karte Schlagkarte sein  soll.";
// The status pane adds how the person goes on.
const std::string NAME_RANK_PETER_STATUS = NAME_RANK_PETER + " – Klick auf den Tisch oder Eingabetaste";

} // namespace

TEST_F(QuarleTable, NewDocumentStartsFromTheDefaults)
{
    const CQuarleSettings& settings = doc->settings;
    EXPECT_EQ(settings.PointsToWin, 100);
    EXPECT_EQ(settings.CardsPerPlayer, 6);
    EXPECT_EQ(settings.ComputerMoveTime, 400);
    EXPECT_EQ(settings.CardSpeed, 40);
    EXPECT_EQ(settings.RuleTrumpOnTrump, 1);
    EXPECT_EQ(settings.ShowTrickWinner, 1);
    EXPECT_EQ(settings.RuleTrickPoints, 1);
    EXPECT_EQ(settings.BavarianDeck, 0);
    EXPECT_EQ(settings.MidiFile, "songreis.mid");
    EXPECT_EQ(settings.BackgroundColor, (CColor{0, 128, 0}));
    EXPECT_EQ(doc->ConfigPath(), settingsFolder + "Quarle.ini");
    EXPECT_EQ(doc->RankingPath(), settingsFolder + "Quarle.rng");
    EXPECT_EQ(doc->Seat(3).Name, "Linda");
    EXPECT_EQ(doc->Seat(0).Computer, 0);
    EXPECT_EQ(doc->Seat(1).Computer, 1);
    EXPECT_EQ(doc->Seat(2).HandY, 210);
    // Cards are numbered from 1, suit by suit, with eight ranks from 6 to 13 in each. Card 31 is
    // therefore the seventh card of the fourth suit: suit 4, rank 12.
    EXPECT_EQ(doc->Card(31).suit, 4);
    EXPECT_EQ(doc->Card(31).rank, 12);
    EXPECT_EQ(doc->Card(1).suit, 1);
    EXPECT_EQ(doc->Card(1).rank, 6);
    // Number 0 is no playing card and shows the same image as the won pile and the trick places;
    // the draw pile shows the card back.
    EXPECT_EQ(doc->Card(0).FaceImageId(), 182);
    EXPECT_EQ(doc->Card(5).BackImageId(), 197);
    EXPECT_EQ(doc->DrawPile.ImageId(), 197);
    EXPECT_EQ(doc->WonPile.ImageId(), 182);
    EXPECT_EQ(doc->TrickPlaces[3].ImageId(), 182);
}

// The faces are chosen once, from the deck and the language the document
// starts with: English letters only on the French deck's jacks and queens.
TEST_F(QuarleTable, FacesFollowTheDeckAndTheLanguage)
{
    struct Case {
        const char* why;
        int language;
        int bavarian;
        const char* card;
        int face;
    };
    // Apart from the English jacks and queens, a face follows from the card number. On the French
    // deck K7, card 1, has 210 and HB, card 13, has 222; on the Bavarian deck the faces lie 40
    // higher, so HB has 262 and XA, card 32, has 281.
    const Case cases[] = {
        {"French deck, German", LANGUAGE_GERMAN, 0, "HB", 222},
        {"French deck, English jack", LANGUAGE_ENGLISH, 0, "HB", 249},
        {"French deck, English queen", LANGUAGE_ENGLISH, 0, "KD", 246},
        {"French deck, English seven", LANGUAGE_ENGLISH, 0, "K7", 210},
        {"Bavarian deck, German", LANGUAGE_GERMAN, 1, "HB", 262},
        {"Bavarian deck, English alike", LANGUAGE_ENGLISH, 1, "HB", 262},
        {"Bavarian deck, the last card", LANGUAGE_ENGLISH, 1, "XA", 281},
    };
    for (const Case& c : cases) {
        // The settings are changed through the callback because a document that has already
        // started keeps its faces.
        Rebuild([&](CQuarleDoc& fresh) {
            fresh.settings.LanguageBase = c.language;
            fresh.settings.BavarianDeck = c.bavarian;
        });
        EXPECT_EQ(doc->Card(CardNamed(c.card)).FaceImageId(), c.face) << c.why;
        EXPECT_EQ(doc->Card(0).FaceImageId(), 182) << c.why;
        EXPECT_EQ(doc->GermanSuitedFaces(), c.bavarian != 0) << c.why;
    }
}

TEST_F(QuarleTable, SeatsTakeTurnsRoundThePlayingSeats)
{
    SetPlaying(1, false, true);
    struct Case {
        const char* why;
        int current;
        int outOfRound;
        int next;
        int previous;
    };
    const Case cases[] = {
        {"after the last seat comes the first", 3, -1, 0, 2},
        {"a seat that does not play is skipped", 0, -1, 2, 3},
        {"the seat before skips it too", 2, -1, 3, 0},
        {"a seat out of cards is passed over, but still played before", 0, 2, 3, 3},
    };
    for (const Case& c : cases) {
        // An outOfRound of -1 matches no seat, so every playing seat is then still in the round.
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).InRound = doc->Seat(seat).Plays != 0 && seat != c.outOfRound ? 1 : 0;
        doc->CurrentSeat = c.current;
        // Checked before NextSeat(), which moves CurrentSeat.
        EXPECT_EQ(doc->PreviousSeat(), c.previous) << c.why;
        doc->NextSeat();
        EXPECT_EQ(doc->CurrentSeat, c.next) << c.why;
    }
}

TEST_F(QuarleTable, DealGivesEveryPlayingSeatItsCardsSortedAndLaidOut)
{
    struct Case {
        std::vector<int> playing;
        int cards;
        int left;
    };
    // What is left is 32 less the cards dealt: three seats with 3 cards each leave 32 - 9 = 23.
    const Case cases[] = {
        {{0, 1, 2, 3}, 6, 8},
        {{0, 1, 3}, 3, 23},
        {{0, 2}, 5, 22},
    };
    for (const Case& c : cases) {
        Rebuild();
        AllPeople();
        // Seat 0 plays in all cases, so only the others are set; seat 2 is a computer, which gives
        // the first and last case a hand that lies face down.
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, std::count(c.playing.begin(), c.playing.end(), seat) != 0, seat == 2);
        // Set before Start(), which deals by it.
        doc->settings.CardsPerPlayer = c.cards;
        Start();
        EXPECT_EQ(doc->DrawPile.CardCount(), c.left);
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const CPlayer& player = doc->Seat(seat);
            int expected = player.Plays != 0 ? c.cards : 0;
            ASSERT_EQ(player.hand.GetCount(), expected) << "seat " << seat;
            EXPECT_EQ(doc->TrickPlaces[seat].CardCount(), 0);
            int slot = 0;
            // Card numbers begin at 1, so starting from 0 lets the first card pass, and each later
            // one must be higher than the one before it.
            int previous = 0;
            player.hand.ForEach([&](int number) {
                const CCard& card = doc->Card(number);
                EXPECT_GT(number, previous);
                EXPECT_EQ(card.owner, seat);
                EXPECT_EQ(card.inHand, 1);
                // Each card lies 18 to the right of the one before, so the sixth is at 190. Every
                // card but the last is partly hidden by its neighbour and counts as covered.
                EXPECT_EQ(card.x, 100 + 18 * slot);
                EXPECT_EQ(card.y, 10 + 100 * seat);
                EXPECT_EQ(card.covered, slot < expected - 1 ? 1 : 0);
                // The computer's cards lie face down.
                EXPECT_EQ(card.ShowsBack(), player.Computer != 0);
                previous = number;
                ++slot;
            });
        }
        EXPECT_EQ(Census().Fault(), "");
        EXPECT_EQ(Status(0), NAME_RANK_PETER_STATUS);
    }
}

// The person names the hitting rank after a click anywhere on the table;
// the computer's choices are shown read-only; then the next seat leads.
TEST_F(QuarleTable, ThePersonNamesAfterAClickAndTheComputerShowsItsChoices)
{
    Start();
    EXPECT_EQ(doc->HittingRank, 0);
    EXPECT_EQ(Status(0), NAME_RANK_PETER_STATUS);
    EXPECT_EQ(Status(1), "Schlagkarte: Nicht gewählt");
    EXPECT_EQ(Status(2), "Trumpf: Nicht gewählt");
    // Drops what Start() recorded, so that the counts below belong to the naming alone.
    ClearRecords();
    // One answer is enough: the second dialog is read-only and only shows what seat 1 chose.
    namings = {RankNamed('B')};

    view->OnLButtonDown(MK_LBUTTON, TableSpot().x, TableSpot().y);

    ASSERT_EQ(namingRequests.size(), 2u);
    const CNamingRequest& rank = namingRequests[0];
    EXPECT_EQ(rank.what, CWhat::HittingRank);
    EXPECT_EQ(rank.prompt, NAME_RANK_PETER);
    // Rank 6 is the seven, the lowest card.
    EXPECT_EQ(rank.preselected, 6);
    EXPECT_FALSE(rank.readOnly);
    const CNamingRequest& trump = namingRequests[1];
    EXPECT_EQ(trump.what, CWhat::Trump);
    EXPECT_EQ(trump.prompt, "Frank darf bestimmen, welche Karte Trumpfkarte sein soll.");
    EXPECT_TRUE(trump.readOnly);
    EXPECT_EQ(doc->HittingRank, RankNamed('B'));
    EXPECT_EQ(doc->TrumpSuit, trump.preselected);
    EXPECT_EQ(Status(1), "Schlagkarte: Bube");
    // Only the person's naming is greeted with a sound.
    EXPECT_EQ(std::count(platform.sounds.begin(), platform.sounds.end(), HMM), 1);
    // Seats 2 and 3 have played; the person's turn has come and nothing runs.
    EXPECT_EQ(doc->TrickPlaces[2].CardCount(), 1);
    EXPECT_EQ(doc->TrickPlaces[3].CardCount(), 1);
    EXPECT_EQ(doc->CurrentSeat, 0);
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(QuarleTable, AComputerThatWonTheRoundNamesTheHittingRankAndTheNextTheTrump)
{
    Start();
    // Set by hand in place of a played round; NewRound() takes the namer from it.
    engine->RoundWinner = 1;
    ClearRecords();

    engine->NewRound();

    ASSERT_GE(namingRequests.size(), 2u);
    EXPECT_EQ(namingRequests[0].what, CWhat::HittingRank);
    EXPECT_EQ(namingRequests[0].prompt, "Frank darf bestimmen, welche Karte Schlagkarte sein  soll.");
    EXPECT_TRUE(namingRequests[0].readOnly);
    EXPECT_EQ(namingRequests[0].preselected, doc->HittingRank);
    EXPECT_EQ(namingRequests[1].what, CWhat::Trump);
    EXPECT_EQ(namingRequests[1].prompt, "Tina darf bestimmen, welche Karte Trumpfkarte sein soll.");
    EXPECT_EQ(std::count(platform.sounds.begin(), platform.sounds.end(), HMM), 0);
    // Seat 3 led; the person follows.
    EXPECT_EQ(TrickPlaces(), CardName(doc->TrickPlaces[3].Top()));
    EXPECT_EQ(doc->CurrentSeat, 0);
}

TEST_F(QuarleTable, WithTheComputerAtEverySeatNobodyIsAskedToConfirmItsNaming)
{
    Start();
    // Start() has stopped to let the person at seat 0 name, and only now do all seats become
    // computers.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).Computer = 1;
    engine->RoundWinner = 1;
    ClearRecords();
    // The computers would play on for ever: stopped at their first pause
    // after the naming.
    platform.onWait = [&](int) {
        // Stopping before the trump is named would leave TrumpSuit at 0 and fail the last check.
        if (doc->TrumpSuit != 0)
            engine->StopRequested = true;
    };

    engine->NewRound();

    EXPECT_TRUE(namingRequests.empty());
    EXPECT_NE(doc->HittingRank, 0);
    EXPECT_NE(doc->TrumpSuit, 0);
}

TEST_F(QuarleTable, EscapeKeepsTheSevenAndKaro)
{
    AllPeople();
    Start();
    ClearRecords();
    // With no answer queued in namings both dialogs are left as by Escape, and each keeps its
    // preselected choice. Both seats are people, so neither dialog is read-only and the sound
    // comes twice.
    view->OnRButtonDown(MK_RBUTTON, 600, 40);
    view->OnRButtonUp(0, 600, 40);

    ASSERT_EQ(namingRequests.size(), 2u);
    EXPECT_FALSE(namingRequests[1].readOnly);
    EXPECT_EQ(namingRequests[1].preselected, SUIT_KARO);
    EXPECT_EQ(doc->HittingRank, 6);
    EXPECT_EQ(doc->TrumpSuit, SUIT_KARO);
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{HMM, HMM}));
    EXPECT_EQ(Status(1), "Schlagkarte: Sieben");
    EXPECT_EQ(Status(2), "Trumpf ist: Karo");
    // Seat 0 named the rank, seat 1 the trump; seat 2 leads.
    EXPECT_EQ(doc->CurrentSeat, 2);
}

TEST_F(QuarleTable, WithTwoSeatsTheNamerOfTheHittingRankLeads)
{
    SetPlaying(1, true, false);
    SetPlaying(2, false, true);
    SetPlaying(3, false, true);
    Start();
    namings = {RankNamed('K'), SuitNamed('X')};
    // While a naming is due, even a drag that begins on a card of the hand opens the dialogs. Card
    // names are two characters long, so substr picks the first card.
    Drag(At(Hand(0).substr(0, 2)), TableSpot());
    EXPECT_EQ(namingRequests.size(), 2u);
    EXPECT_EQ(namingRequests[1].prompt, "Frank darf bestimmen, welche Karte Trumpfkarte sein soll.");
    EXPECT_EQ(doc->TrumpSuit, SUIT_KREUZ);
    // Seat 0 named the rank and seat 1 the trump; the next playing seat after seat 1 is seat 0
    // again.
    EXPECT_EQ(doc->CurrentSeat, 0);
}

TEST_F(QuarleTable, NoNamingDialogUnlessThePersonIsToNameAndNothingRuns)
{
    struct Case {
        const char* why;
        int current;
        bool busy;
        bool opens;
    };
    const Case cases[] = {
        {"the person's turn to name", 0, false, true},
        {"a computer seat's turn", 1, false, false},
        {"something still runs", 0, true, false},
    };
    for (const Case& c : cases) {
        // A press on the table, and the command no menu item issues.
        for (bool byCommand : {false, true}) {
            Rebuild();
            Start();
            // The two zeros leave hitting rank and trump unnamed, so that a naming is due at the
            // current seat.
            Arrange({"K7 K8", "H7 H8", "P7 P8", "X7 X8"}, 0, 0, c.current);
            frame.ComputerBusy = c.busy ? 1 : 0;
            if (byCommand)
                RunCommand(ID_NAME_HITTING_RANK);
            else
                Drag(TableSpot(), TableSpot());
            EXPECT_EQ(!namingRequests.empty(), c.opens) << c.why << (byCommand ? ", by command" : "");
            // The flag is cleared before the next pass, whose Start() would otherwise begin with
            // the table marked busy.
            frame.ComputerBusy = 0;
        }
    }
}

TEST_F(QuarleTable, ASeatThatNoLongerPlaysHandsTheNamingOn)
{
    AllPeople();
    Start();
    engine->RoundWinner = 2;
    // Without a tie the naming goes by RoundWinner; after a tie it would go to the winner of the
    // last trick.
    engine->RoundTied = false;
    SetPlaying(2, false, false);

    engine->NewRound();

    EXPECT_EQ(doc->CurrentSeat, 3);
    EXPECT_EQ(Status(0), "Linda darf bestimmen, welche Karte Schlagkarte sein  soll. – Klick auf den Tisch oder Eingabetaste");
}

// The words of the status panes and of the dialogs follow the deck on the
// table and the language.
TEST_F(QuarleTable, NamesOfTheChoicesInBothDecksAndLanguages)
{
    struct Case {
        int language;
        int bavarian;
        char rank;
        char suit;
        const char* pane1;
        const char* pane2;
    };
    // Rank B reads Bube on the French deck but Unter on the Bavarian one, and Unter and Ober stay
    // the same in English.
    const Case cases[] = {
        {LANGUAGE_GERMAN, 0, 'B', 'H', "Schlagkarte: Bube", "Trumpf ist: Herz"},
        {LANGUAGE_GERMAN, 0, 'A', 'P', "Schlagkarte: Ass", "Trumpf ist: Pik"},
        {LANGUAGE_ENGLISH, 0, 'D', 'K', "Hitting card: Queen", "Trump is Diamonds"},
        {LANGUAGE_ENGLISH, 0, '9', 'X', "Hitting card: Nine", "Trump is Clubs"},
        {LANGUAGE_GERMAN, 1, 'B', 'K', "Schlagkarte: Unter", "Trumpf ist: Schellen"},
        {LANGUAGE_GERMAN, 1, 'D', 'X', "Schlagkarte: Ober", "Trumpf ist: Eichel"},
        {LANGUAGE_ENGLISH, 1, 'B', 'P', "Hitting card: Unter", "Trump is: Gras"},
        {LANGUAGE_ENGLISH, 1, 'K', 'H', "Hitting card: King", "Trump is Hearts"},
    };
    for (const Case& c : cases) {
        Rebuild([&](CQuarleDoc& fresh) {
            fresh.settings.LanguageBase = c.language;
            fresh.settings.BavarianDeck = c.bavarian;
        });
        AllPeople();
        Start();
        // All seats are people here, so both dialogs need an answer: first the rank for seat 0,
        // then the suit for seat 1.
        namings = {RankNamed(c.rank), SuitNamed(c.suit)};
        RightClick(TableSpot());
        std::string why = std::string(c.pane1) + " / " + c.pane2;
        EXPECT_EQ(Status(1), c.pane1) << why;
        EXPECT_EQ(Status(2), c.pane2) << why;
        ASSERT_EQ(namingRequests.size(), 2u) << why;
        EXPECT_EQ(namingRequests[0].bavarian, c.bavarian != 0) << why;
        // The dialog is told the deck and the language with each request, so it can word its
        // choices to match the status panes.
        EXPECT_EQ(namingRequests[0].languageBase, c.language) << why;
    }
}
