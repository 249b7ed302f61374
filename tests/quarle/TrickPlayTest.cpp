#include "QuarleFixture.h"

#include "QuarleCards.h"
#include "quarle/QuarleCommands.h"

using namespace quarle;

namespace {

const std::string KARTE = "karte.wav";
const std::string ZURUECK = "zurueck.wav";

// Every seat played by a person and named choices, so a test plays each
// card itself.
class QuarleTrick : public QuarleTable {
protected:
    QuarleTrick()
    {
        AllPeople();
        Start();
    }

    // Plays the card of the current seat, by dragging or with the right button.
    void Play(const std::string& card, bool rightButton = false)
    {
        if (rightButton)
            RightClick(card);
        else
            DragToTrickPlace(card);
    }
};

} // namespace

TEST_F(QuarleTrick, ADraggedCardLandsOnTheSeatsTrickPlaceAndTheTurnPasses)
{
    Arrange({"K7 HZ XA", "K8 H9 P7", "KA P9 XB", "H7 X7 PA"}, 'Z', 'P', 0);

    DragToTrickPlace("HZ");

    EXPECT_EQ(doc->TrickPlaces[0].Top(), CardNamed("HZ"));
    const CCard& card = doc->Card(CardNamed("HZ"));
    EXPECT_EQ(card.owner, -1);
    EXPECT_EQ(card.inHand, 0);
    EXPECT_EQ(card.x, doc->TrickPlaces[0].x);
    EXPECT_EQ(card.y, doc->TrickPlaces[0].y);
    EXPECT_EQ(Hand(0), "K7 XA");
    EXPECT_EQ(doc->Card(CardNamed("XA")).x, 118);
    EXPECT_EQ(doc->Card(CardNamed("XA")).covered, 0);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{KARTE});
    EXPECT_EQ(doc->CurrentSeat, 1);
    EXPECT_EQ(engine->MovingCard(), 0);
    EXPECT_FALSE(host.captured);
}

// A whole trick played by the people at the table: who takes it, what is
// said and counted. Seats 0 to n-1 play, the leader first.
struct TrickCase {
    const char* why;
    char hitting;
    char trump;
    std::vector<std::string> hands; // one card each, by seat
    int leader;
    int winner;
    int showWinner = 1;
    int trickPoints = 1;
};

TEST_F(QuarleTrick, TheTrickGoesToTheStrongestCardAndCounts)
{
    const TrickCase cases[] = {
        {.why = "the first hitting card played", .hitting = 'B', .trump = 'H', .hands = {"KA", "PB", "HA", "KB"},
         .leader = 0, .winner = 1},
        {.why = "the trump's hitting card after another hitting card", .hitting = 'B', .trump = 'H',
         .hands = {"PB", "HB"}, .leader = 0, .winner = 1},
        {.why = "the highest trump; a plain card after it cannot win", .hitting = 'Z', .trump = 'H',
         .hands = {"X7", "KA", "H8", "HZ"}, .leader = 1, .winner = 3, .trickPoints = 0},
        {.why = "plain cards: the highest suit, not the suit led", .hitting = 'B', .trump = 'H',
         .hands = {"KK", "PA", "X7"}, .leader = 1, .winner = 2, .showWinner = 0},
    };
    for (const TrickCase& c : cases) {
        Rebuild();
        AllPeople();
        int seats = static_cast<int>(c.hands.size());
        for (int seat = seats; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, false, false);
        Start();
        // A second card each, so the trick is not the round's last.
        std::vector<std::string> hands = c.hands;
        const char* spare[] = {"K8", "K9", "P8", "P9"};
        for (int seat = 0; seat < seats; ++seat)
            hands[seat] += std::string(" ") + spare[seat];
        Arrange(hands, c.hitting, c.trump, c.leader);
        doc->settings.ShowTrickWinner = c.showWinner;
        doc->settings.RuleTrickPoints = c.trickPoints;
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).Score = 20;

        // The pane says what the box says while it stands, and while the
        // trick lies; the next trick begins without it.
        std::vector<std::string> paneAtBoxes;
        std::string paneAtPause;
        platform.onMessage = [&](const std::string&) { paneAtBoxes.push_back(Status(0)); };
        platform.onWait = [&](int) {
            if (Status(0).rfind("Dieser Stich", 0) == 0)
                paneAtPause = Status(0);
        };
        for (int played = 0; played < seats; ++played)
            Play(c.hands[doc->CurrentSeat], played % 2 == 1);
        platform.onMessage = nullptr;
        platform.onWait = nullptr;

        const std::string said = "Dieser Stich geht an " + doc->Seat(c.winner).Name;
        std::vector<std::string> boxes;
        if (c.showWinner != 0)
            boxes.push_back(said);
        EXPECT_EQ(platform.messages, boxes) << c.why;
        EXPECT_EQ(paneAtBoxes, boxes) << c.why;
        EXPECT_EQ(paneAtPause, said) << c.why;
        EXPECT_EQ(Status(0), "Bereit") << c.why;
        EXPECT_EQ(doc->CurrentSeat, c.winner) << c.why;
        for (int seat = 0; seat < seats; ++seat) {
            EXPECT_EQ(doc->Seat(seat).Tricks, seat == c.winner ? 1 : 0) << c.why;
            int points = seat == c.winner && c.trickPoints != 0 ? 25 : 20;
            EXPECT_EQ(doc->Seat(seat).Score, points) << c.why;
        }
        EXPECT_EQ(TrickPlaces(), "") << c.why;
        EXPECT_EQ(doc->WonPile.CardCount(), seats) << c.why;
        for (int number : doc->WonPile.Cards()) {
            EXPECT_EQ(doc->Card(number).x, doc->WonPile.x);
            EXPECT_EQ(doc->Card(number).owner, -1);
        }
        // The pause after the trick, then one after each card collected.
        std::vector<int> waits{250};
        waits.insert(waits.end(), seats, 150);
        EXPECT_EQ(platform.waits, waits) << c.why;
        EXPECT_TRUE(engine->Trick().Empty()) << c.why;
    }
}

// "Trumpf auf Trumpf": seat 1 answers seat 0's card with the hitting rank
// Z and trump P.
struct RuleCase {
    const char* why;
    std::string before;
    std::string hand;
    std::string card;
    bool legal;
    int rule = 1;
};

TEST_F(QuarleTrick, OnATrumpASeatHoldingATrumpMustPlayOne)
{
    const RuleCase cases[] = {
        {.why = "a trump on a trump", .before = "P8", .hand = "K7 PK XA", .card = "PK", .legal = true},
        {.why = "a plain card on a trump", .before = "P8", .hand = "K7 PK XA", .card = "XA", .legal = false},
        {.why = "a hitting card of another suit is no trump", .before = "P8", .hand = "HZ PK", .card = "HZ",
         .legal = false},
        {.why = "the trump's hitting card before asks for a trump", .before = "PZ", .hand = "K7 PK", .card = "K7",
         .legal = false},
        {.why = "no trump held: anything", .before = "P8", .hand = "K7 XA", .card = "XA", .legal = true},
        {.why = "a plain card before: anything", .before = "K8", .hand = "K7 PK", .card = "K7", .legal = true},
        {.why = "rule off: anything", .before = "P8", .hand = "K7 PK XA", .card = "XA", .legal = true, .rule = 0},
    };
    for (const RuleCase& c : cases) {
        for (bool rightButton : {false, true}) {
            Arrange({c.before + " K9", c.hand, "H7 H8", "X7 X8"}, 'Z', 'P', 0);
            doc->settings.RuleTrumpOnTrump = c.rule;
            Play(c.before);
            ClearRecords();
            const int card = CardNamed(c.card);
            const CCard& played = doc->Card(card);
            const int homeX = played.x;
            const int covered = played.covered;

            Play(c.card, rightButton);

            std::string why = std::string(c.why) + (rightButton ? ", right button" : ", dragged");
            if (c.legal) {
                EXPECT_EQ(doc->TrickPlaces[1].Top(), card) << why;
                EXPECT_EQ(doc->CurrentSeat, 2) << why;
                continue;
            }
            // Said at once, without a sound of its own; a dragged card goes
            // back, a right-button card never left.
            std::vector<std::string> timeline{Box(1092)};
            if (!rightButton)
                timeline.push_back(ZURUECK);
            EXPECT_EQ(Timeline(), timeline) << why;
            EXPECT_EQ(doc->TrickPlaces[1].CardCount(), 0) << why;
            EXPECT_EQ(played.owner, 1) << why;
            EXPECT_EQ(played.x, homeX) << why;
            EXPECT_EQ(played.covered, covered) << why;
            EXPECT_EQ(doc->CurrentSeat, 1) << why;
            EXPECT_EQ(engine->MovingCard(), 0) << why;
            EXPECT_FALSE(host.captured) << why;
        }
    }
}

TEST_F(QuarleTrick, ACardDroppedAnywhereButTheSeatsTrickPlaceGoesBack)
{
    struct Case {
        const char* why;
        int dx;
        int dy;
        int seatPlace;
        bool played;
    };
    // Offsets from the trick place's top left corner; both edges count.
    const Case cases[] = {
        {"top left corner", 0, 0, 1, true},
        {"bottom right corner", 71, 96, 1, true},
        {"just right of it", 72, 40, 1, false},
        {"just below it", 30, 97, 1, false},
        {"another seat's trick place", 35, 48, 2, false},
    };
    for (const Case& c : cases) {
        Arrange({"K7 K8", "K9 HZ XA", "H7 H8", "X7 X8"}, 'B', 'P', 1);
        const CCardPile& place = doc->TrickPlaces[c.seatPlace];
        const CCard& card = doc->Card(CardNamed("HZ"));
        Drag(At("HZ"), {place.x + c.dx, place.y + c.dy});
        EXPECT_EQ(doc->TrickPlaces[1].Top() == CardNamed("HZ"), c.played) << c.why;
        if (!c.played) {
            EXPECT_EQ(platform.sounds, std::vector<std::string>{ZURUECK}) << c.why;
            EXPECT_EQ(card.x, 118) << c.why;
            EXPECT_EQ(card.covered, 1) << c.why;
            EXPECT_EQ(Hand(1), "K9 HZ XA") << c.why;
        }
    }
}

// One button at a time holds a card, and only the person whose turn it is
// picks one up.
TEST_F(QuarleTrick, OneButtonAtATimeAndOnlyTheSeatToPlay)
{
    Arrange({"K7 K8", "K9 HZ XA", "H7 H8", "X7 X8"}, 'B', 'P', 1);
    const Spot place = TrickPlace(1);

    // Another person's card is not picked up.
    Drag(At("K7"), TrickPlace(0));
    EXPECT_EQ(Hand(0), "K7 K8");

    // A left press while a card is held with the right button does nothing,
    // and its release plays nothing.
    view->OnRButtonDown(MK_RBUTTON, At("XA").x, At("XA").y);
    EXPECT_EQ(view->RightCard(), CardNamed("XA"));
    view->OnLButtonDown(MK_LBUTTON | MK_RBUTTON, At("HZ").x, At("HZ").y);
    view->OnLButtonUp(MK_RBUTTON, place.x, place.y);
    EXPECT_EQ(TrickPlaces(), "");
    // The right release plays the card the right press took, wherever it is.
    view->OnMouseMove(MK_RBUTTON, 300, 300);
    EXPECT_EQ(doc->Card(CardNamed("XA")).x, 300 - 35);
    view->OnRButtonUp(0, 300, 300);
    EXPECT_EQ(TrickPlaces(), "XA");
    EXPECT_EQ(doc->CurrentSeat, 2);

    // The reverse: a right press and release while a card is dragged.
    view->OnLButtonDown(MK_LBUTTON, At("H8").x, At("H8").y);
    view->OnRButtonDown(MK_LBUTTON | MK_RBUTTON, At("H7").x, At("H7").y);
    view->OnRButtonUp(MK_LBUTTON, At("H7").x, At("H7").y);
    EXPECT_EQ(TrickPlaces(), "XA");
    EXPECT_EQ(view->RightCard(), 0);
    view->OnLButtonUp(0, TrickPlace(2).x, TrickPlace(2).y);
    EXPECT_EQ(TrickPlaces(), "XA H8");

    // A right release with no card taken by a right press plays nothing.
    view->OnRButtonUp(0, TrickPlace(3).x, TrickPlace(3).y);
    EXPECT_EQ(TrickPlaces(), "XA H8");
}

TEST_F(QuarleTrick, ARightClickLetsTheCardGlideToTheTrickPlace)
{
    Arrange({"K7 K8", "K9 HZ XA", "H7 H8", "X7 X8"}, 'B', 'P', 1);
    doc->settings.AnimateCards = 1;
    host.glideFrames = 0;
    RightClick("HZ");
    EXPECT_EQ(TrickPlaces(), "HZ");
    EXPECT_GT(host.glideFrames, 0);
    // The hand closes up behind it.
    EXPECT_EQ(doc->Card(CardNamed("XA")).x, 118);
}

// The computer plays through the same rules, after its think time.
TEST_F(QuarleTable, ComputerSeatsAnswerThePersonsCard)
{
    struct Case {
        const char* why;
        const char* lead;
        const char* computerHand;
        const char* expected;
    };
    // Hitting rank Z (ten), trump P.
    const Case cases[] = {
        {"the hitting card of the trump suit takes any trick", "KK", "KA PZ", "PZ"},
        {"on a trump: the cheapest trump that beats it", "PB", "K7 P8 PK", "PK"},
        {"on a trump: the lowest trump when none beats it", "PB", "K7 P8", "P8"},
        {"on a trump without a trump: the first card", "PB", "K7 HA", "K7"},
    };
    for (const Case& c : cases) {
        Rebuild();
        SetPlaying(2, false, true);
        SetPlaying(3, false, true);
        Start();
        Arrange({std::string(c.lead) + " H7", std::string(c.computerHand)}, 'Z', 'P', 0);
        DragToTrickPlace(c.lead);
        // The trick is complete, so seat 1's card went to the won pile.
        ASSERT_EQ(doc->WonPile.CardCount(), 2) << c.why;
        EXPECT_EQ(doc->WonPile.Cards()[1], CardNamed(c.expected)) << c.why;
        ASSERT_GE(platform.waits.size(), 1u);
        EXPECT_EQ(platform.waits.front(), 400) << c.why;
    }
}

TEST_F(QuarleTrick, ANewGameWhileACardIsHeldTakesItBackAndItsReleasePlaysNothing)
{
    Arrange({"K7 HZ XA", "K8 H9 P7", "KA P9 XB", "H7 X7 PA"}, 'Z', 'P', 0);
    view->OnLButtonDown(MK_LBUTTON, At("HZ").x, At("HZ").y);
    ASSERT_TRUE(host.captured);
    platform.answers = {CAnswer::Yes};
    RunCommand(ID_NEW_GAME);
    EXPECT_FALSE(host.captured);

    view->OnMouseMove(MK_LBUTTON, TrickPlace(0).x, TrickPlace(0).y);
    view->OnLButtonUp(0, TrickPlace(0).x, TrickPlace(0).y);
    EXPECT_EQ(TrickPlaces(), "");
    EXPECT_EQ(doc->HittingRank, 0) << "the new round waits for its naming";
}
