/*
 * Checks how the computer player chooses and how its turn runs. The first tests lay out a hand and
 * a top card and call the choice functions directly; the later ones run turns through the engine
 * and compare the table, the sounds and the recorded waits. The platform's onWait hook lets a test
 * look at the game, or stop it, in the middle of a turn. The fixture leaves seat 1 as the lone
 * computer, and tests of the chain turn further seats into computers themselves.
 */
#include "ZimFixture.h"

#include <algorithm>
#include <cstdint>

#include "zim/ComputerChoice.h"

using namespace zim;

namespace {

// Seat 1 is the computer in turn; the other seats are people, so a chain of
// computer turns stops after seat 1's.
class ZimComputer : public ZimTable {
protected:
    ZimComputer()
    {
        // The last argument says whether the computer plays the seat: false makes it a person's.
        SetPlaying(2, true, false);
        SetPlaying(3, true, false);
        Start();
    }

    // Seat 1 to move, holding `hand`, with `top` on the discard pile.
    void ComputerHolds(const std::vector<std::string>& hand, const std::string& top)
    {
        // Hands are listed by seat, so `hand` goes second, to seat 1.
        Arrange({{"KZ"}, hand, {"KD"}, {"PD"}}, top);
        doc->CurrentSeat = 1;
    }
    std::string Status() const { return platform.StatusText(1); }
};

// "top | hand -> choice", with the state and rules a row names.
struct ChoiceCase {
    const char* why;
    // Cards are named suit first, then rank: K, H, X, P are Karo, Herz, Kreuz, Pik, and Z, B, D,
    // K, A are ten, jack, queen, king, ace. So KK is the king of Karo and XB the jack of Kreuz.
    std::string top;
    std::vector<std::string> hand;
    std::string choice; // a card, "draw" or "pass"
    // A suit number from 1 to 4 in the order Karo, Herz, Kreuz, Pik; 0 when nothing is wished.
    int wish = 0;
    int pending = 0;
    int sevenActive = 0;
    // 1 when the eight on top has already been answered for, so that it counts as an ordinary
    // card.
    int eightServed = 0;
    int firstJackFree = 0;
    // The rules are on by default, so a row names a rule only to switch it off.
    int eightOnEight = 1;
    int jackAlways = 1;
    int anythingOnFirstJack = 1;
};

// The suit on top is tried first, in the order ace, king, queen, seven, eight, ten; then a card of
// the same rank, then the suit's own jack, then any jack. On H9, the hand H7, HD, HZ gives HD,
// while HB, K9 gives K9 because the jack has to wait.
TEST_F(ZimComputer, ChooseCardPrefersTheDearestFittingCardAndKeepsJacksForLast)
{
    // The groups cover an ordinary top card, a wish, a seven, an eight and the first jack. In the
    // seven group, SevenActive alone still demands a seven although no draws are pending: HA is
    // passed over for X7.
    const ChoiceCase cases[] = {
        {.why = "ace of the suit", .top = "H9", .hand = {"H7", "HA", "K9"}, .choice = "HA"},
        {.why = "king before queen", .top = "H9", .hand = {"HD", "HK", "H7"}, .choice = "HK"},
        {.why = "queen before seven", .top = "H9", .hand = {"H7", "HD", "HZ"}, .choice = "HD"},
        {.why = "seven before eight", .top = "H9", .hand = {"HZ", "H8", "H7"}, .choice = "H7"},
        {.why = "eight before ten", .top = "H9", .hand = {"HZ", "H8"}, .choice = "H8"},
        {.why = "suit before rank", .top = "H9", .hand = {"K9", "HZ"}, .choice = "HZ"},
        {.why = "rank, lowest card", .top = "H9", .hand = {"X9", "K9", "PK"}, .choice = "K9"},
        {.why = "Pik before Kreuz", .top = "H9", .hand = {"X9", "P9"}, .choice = "P9"},
        {.why = "rank before the suit's jack", .top = "H9", .hand = {"HB", "K9"}, .choice = "K9"},
        {.why = "suit's jack before others", .top = "H9", .hand = {"PB", "HB"}, .choice = "HB"},
        {.why = "any jack", .top = "H9", .hand = {"XB", "PB", "PK"}, .choice = "PB"},
        {.why = "no jack without the rule", .top = "H9", .hand = {"PB", "PK"}, .choice = "draw", .jackAlways = 0},
        {.why = "nothing fits", .top = "H9", .hand = {"PK", "KA"}, .choice = "draw"},
        {.why = "empty discard pile", .top = "", .hand = {"PK"}, .choice = "draw"},

        {.why = "wished ace", .top = "HB", .hand = {"P7", "PA", "HA"}, .choice = "PA", .wish = 4},
        {.why = "wished seven before ten", .top = "HB", .hand = {"PZ", "P7"}, .choice = "P7", .wish = 4},
        {.why = "wished suit before jack", .top = "HB", .hand = {"KB", "P8"}, .choice = "P8", .wish = 4},
        {.why = "top suit no help", .top = "HB", .hand = {"HA"}, .choice = "draw", .wish = 4},
        {.why = "jack on a wish", .top = "HB", .hand = {"XB", "HA"}, .choice = "XB", .wish = 4},
        {.why = "no jack on a wish without the rule", .top = "HB", .hand = {"XB", "HA"}, .choice = "draw",
         .wish = 4, .jackAlways = 0},

        {.why = "seven on seven", .top = "H7", .hand = {"HA", "X7"}, .choice = "X7", .pending = 2},
        {.why = "draw for the seven", .top = "H7", .hand = {"HA", "HK"}, .choice = "draw", .pending = 2},
        {.why = "seven drawn for", .top = "H7", .hand = {"HK", "P7"}, .choice = "HK"},
        {.why = "a refused ace is not shed", .top = "H7", .hand = {"HA", "X7"}, .choice = "X7", .sevenActive = 1},

        {.why = "eight on eight", .top = "H8", .hand = {"HA", "X8"}, .choice = "X8"},
        {.why = "no eight: pass", .top = "H8", .hand = {"HA"}, .choice = "pass"},
        {.why = "pass without the rule", .top = "H8", .hand = {"X8"}, .choice = "pass", .eightOnEight = 0},
        {.why = "served eight", .top = "H8", .hand = {"X8", "HA"}, .choice = "HA", .eightServed = 1},

        {.why = "first jack: first card", .top = "HB", .hand = {"XA", "K7"}, .choice = "K7", .firstJackFree = 1},
        {.why = "first jack without the rule", .top = "HB", .hand = {"XA", "HK"}, .choice = "HK",
         .firstJackFree = 1, .anythingOnFirstJack = 0},
    };
    for (const ChoiceCase& c : cases) {
        ComputerHolds(c.hand, c.top);
        // State and rules are written for every row, so nothing carries over from the row before.
        doc->WishedSuit = c.wish;
        doc->PendingDraws = c.pending;
        doc->SevenActive = c.sevenActive;
        doc->EightServed = c.eightServed;
        doc->FirstJackFree = c.firstJackFree;
        doc->settings.RuleEightOnEight = c.eightOnEight;
        doc->settings.RuleJackAlways = c.jackAlways;
        doc->settings.RuleAnythingOnFirstJack = c.anythingOnFirstJack;
        // "draw" and "pass" have codes of their own; anything else in a row is the name of a card.
        int expected = c.choice == "draw" ? CHOICE_DRAW : c.choice == "pass" ? CHOICE_PASS_EIGHT : CardNamed(c.choice);
        EXPECT_EQ(ChooseCard(*doc), expected) << c.why;
    }
}

// A 0 for suit or rank matches anything. Lowest means lowest card number, in which Pik comes
// before Kreuz although their suit numbers are 4 and 3; the choice of P9 over X9 above rests on
// that.
TEST_F(ZimComputer, FindInHandTakesTheLowestMatchingCard)
{
    ComputerHolds({"K9", "HZ", "P9", "XB"}, "H9");
    EXPECT_EQ(FindInHand(*doc, 0, 0), CardNamed("K9"));
    EXPECT_EQ(FindInHand(*doc, 0, RANK_NINE), CardNamed("K9"));
    EXPECT_EQ(FindInHand(*doc, 4, 0), CardNamed("P9")); // suit 4 is Pik
    EXPECT_EQ(FindInHand(*doc, 3, RANK_JACK), CardNamed("XB"));
    // The only Herz card held is the ten, so suit and rank together match nothing and the result
    // is -1.
    EXPECT_EQ(FindInHand(*doc, 2, RANK_NINE), -1);
}

TEST_F(ZimComputer, WishesTheSuitItHoldsMostOfWithTiesToHerzKaroKreuzPik)
{
    struct Case {
        std::vector<std::string> hand;
        int suit;
    };
    // Ties do not follow the suit numbers, since Herz, 2, goes before Karo, 1. One card of each
    // suit gives 2, and so does an empty hand, where all four tie at zero; two Karo against two
    // Pik gives 1.
    const Case cases[] = {
        {{"K7", "K8", "P7", "P8"}, 1},
        {{"K7", "H7", "P7", "X7"}, 2},
        {{}, 2},
        {{"X7", "X8", "H7"}, 3},
        {{"P7", "X7", "X8", "P8", "P9"}, 4},
        {{"P7", "X7", "K8", "H9"}, 2},
    };
    for (const Case& c : cases) {
        ComputerHolds(c.hand, "H9");
        EXPECT_EQ(MostHeldSuit(*doc), c.suit) << c.hand.size();
    }
}

TEST_F(ZimComputer, LaysAfterThinkingAndHandsTheTurnOn)
{
    ComputerHolds({"H7", "HA", "K9"}, "H9");
    std::vector<int> busy;
    // Samples the busy flag during the wait: it has to be 1 while the computer thinks and 0 again
    // once the turn is over.
    platform.onWait = [&](int) { busy.push_back(frame.ComputerBusy); };
    engine->ComputerTurn();
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HA"));
    EXPECT_EQ(Hand(1), HandNamed("H7 K9"));
    EXPECT_EQ(platform.waits, std::vector<int>{400});
    EXPECT_EQ(busy, std::vector<int>{1});
    EXPECT_EQ(frame.ComputerBusy, 0);
    EXPECT_EQ(Timeline(), std::vector<std::string>{"karte.wav"});
    EXPECT_EQ(doc->CurrentSeat, 2);
    // 0 means that no card is left in motion.
    EXPECT_EQ(engine->MovingCard(), 0);
}

TEST_F(ZimComputer, NextComputerSeatThinksOnlyAfterThePreviousCardLies)
{
    SetPlaying(2, true, true);
    Arrange({{"KZ"}, {"HA", "K9"}, {"HK", "KD"}, {"PD"}}, "H9");
    doc->CurrentSeat = 1;
    std::vector<std::string> topAtWait;
    std::vector<int> seatAtWait;
    // Notes the top card and the seat at each wait. Seat 2 has to find "laid": had its thinking
    // begun before seat 1's ace was down, the second entry would be H9 again.
    platform.onWait = [&](int) {
        topAtWait.push_back(doc->DiscardPile.Top() == CardNamed("H9") ? "H9" : "laid");
        seatAtWait.push_back(doc->CurrentSeat);
    };
    engine->ComputerTurn();
    EXPECT_EQ(topAtWait, (std::vector<std::string>{"H9", "laid"}));
    EXPECT_EQ(seatAtWait, (std::vector<int>{1, 2}));
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HK"));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"karte.wav", "karte.wav"}));
    // Seat 3 is a person's, so the chain ends there.
    EXPECT_EQ(doc->CurrentSeat, 3);
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(ZimComputer, AnnouncesItsSevenAndItsWish)
{
    ComputerHolds({"H7", "K9"}, "H9");
    engine->ComputerTurn();
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"karte.wav", "he1.wav"}));
    // The seven just laid makes the next seat owe two cards.
    EXPECT_EQ(Status(), "Zu ziehen:  2");

    for (bool german : {true, false}) {
        doc->settings.LanguageBase = german ? LANGUAGE_GERMAN : LANGUAGE_ENGLISH;
        // KK, KA and X7 do not fit H9, so the jack is laid. Of the cards left two are Karo and one
        // is Kreuz, which makes the wish suit 1.
        ComputerHolds({"HB", "KK", "KA", "X7"}, "H9");
        engine->ComputerTurn();
        EXPECT_EQ(doc->WishedSuit, 1);
        // The computer wishes by itself, so the dialog that asks a person for a suit stays closed.
        EXPECT_EQ(suitDialogs, 0);
        EXPECT_EQ(Status(), german ? "Zu legen: Karo" : "To lay: Diamonds");
        EXPECT_EQ(Timeline(), (std::vector<std::string>{"karte.wav", german ? "karo.wav" : "diamonds.wav"}));
    }
}

TEST_F(ZimComputer, DrawsItsSevensThreeHundredMillisecondsApartThenPasses)
{
    ComputerHolds({"HA", "K9"}, "H7");
    // Five cards for a debt of four, so the pile cannot run out before the debt is paid.
    KeepOnDrawPile("X7 XD XK XA P8");
    doc->PendingDraws = 4;
    doc->SevenActive = 1;
    std::vector<std::string> owed;
    // The 300 ms waits belong to the draws and the 400 ms ones do not, so the length picks out the
    // moments to read the status.
    platform.onWait = [&](int ms) {
        if (ms == 300)
            owed.push_back(Status());
    };
    engine->ComputerTurn();
    EXPECT_EQ(platform.waits, (std::vector<int>{400, 300, 300, 300, 300, 400}));
    // The first reading is already 3 because one of the four cards has been drawn by then; after
    // the last the status is blank.
    EXPECT_EQ(owed, (std::vector<std::string>{"Zu ziehen:  3", "Zu ziehen:  2", "Zu ziehen:  1", " "}));
    // Two cards held and four drawn make six. HA would match H7 by suit, yet it stays in the hand
    // because the turn ends with the draws.
    EXPECT_EQ(Hand(1).size(), 6u);
    for (int card : Hand(1)) {
        EXPECT_EQ(doc->Card(card).owner, 1);
        // What was not in the hand at the start was drawn, and must lie with its back showing so
        // that the person cannot read it.
        bool drawn = card != CardNamed("HA") && card != CardNamed("K9");
        EXPECT_TRUE(!drawn || doc->Card(card).ShowsBack()) << "drawn face up: " << card;
    }
    EXPECT_EQ(doc->PendingDraws, 0);
    EXPECT_EQ(doc->SevenActive, 0);
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("H7"));
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(ZimComputer, DrawsOnceAndLaysTheCardOnlyWhenTheRulesAllowIt)
{
    for (int layAfterDraw : {0, 1}) {
        doc->settings.RuleLayAfterDraw = layAfterDraw;
        // Neither PK nor K8 fits H9, which forces a draw.
        ComputerHolds({"PK", "K8"}, "H9");
        // With HA alone on the draw pile the draw has one possible outcome, and the ace fits H9,
        // so only the rule decides whether it is laid.
        KeepOnDrawPile("HA");
        engine->ComputerTurn();
        if (layAfterDraw != 0) {
            EXPECT_EQ(platform.waits, (std::vector<int>{400, 400, 400}));
            EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HA"));
            EXPECT_EQ(Hand(1), HandNamed("PK K8"));
        } else {
            EXPECT_EQ(platform.waits, (std::vector<int>{400, 400}));
            EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("H9"));
            EXPECT_EQ(Hand(1), HandNamed("PK K8 HA"));
        }
        EXPECT_EQ(doc->CurrentSeat, 2) << layAfterDraw;
        // The mark for having drawn has to be cleared when the turn passes on, whether or not the
        // card was laid.
        EXPECT_EQ(doc->Seat(1).HasDrawn, 0) << layAfterDraw;
    }
}

TEST_F(ZimComputer, PassesAnEightItCannotAnswer)
{
    // HA matches the suit, but an eight that is still unserved takes only another eight, so the
    // seat passes without drawing and keeps both cards.
    ComputerHolds({"HA", "K9"}, "H8");
    engine->ComputerTurn();
    EXPECT_EQ(Timeline(), std::vector<std::string>{"o.wav"});
    EXPECT_EQ(doc->EightServed, 1);
    EXPECT_EQ(Hand(1).size(), 2u);
    EXPECT_EQ(platform.waits, (std::vector<int>{400, 400}));
    EXPECT_EQ(doc->CurrentSeat, 2);

    // Answered with an eight, the obligation moves on to the next seat.
    ComputerHolds({"HA", "K8"}, "H8");
    // With the eight already served, the same top card is ordinary again and HA goes before K8. In
    // the run after this one it is not served, so K8 is the only card allowed.
    doc->EightServed = 1;
    engine->ComputerTurn();
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HA"));
    ComputerHolds({"HA", "K8"}, "H8");
    engine->ComputerTurn();
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("K8"));
    // The new eight has not been answered yet, so the next seat has to deal with it.
    EXPECT_EQ(doc->EightServed, 0);
}

TEST_F(ZimComputer, StopsDrawingWhenNothingIsLeftToDraw)
{
    ComputerHolds({"HA", "K9"}, "H7");
    // Seat 3 takes the whole draw pile, so the first draw already finds nothing.
    GiveDrawPileTo(3);
    doc->PendingDraws = 4;
    doc->SevenActive = 1;
    engine->ComputerTurn();
    // One 300 ms wait instead of four: the first failed draw ends the drawing, and the remaining
    // debt is dropped instead of being left to the next seat.
    EXPECT_EQ(platform.waits, (std::vector<int>{400, 300, 400}));
    EXPECT_EQ(doc->PendingDraws, 0);
    EXPECT_EQ(doc->DrawPile.hasCards, 0);
    EXPECT_EQ(Hand(1).size(), 2u);
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(ZimComputer, PassingComputerSeatsEndARoundWithNothingToDraw)
{
    for (int seat = 1; seat < SEAT_COUNT; ++seat)
        SetPlaying(seat, true, true);
    // No computer seat holds a Herz, a queen or a jack, so none can lay on HD, and with the draw
    // pile gone all of them must pass.
    Arrange({{}, {"K7", "X7"}, {"K8", "X8"}, {"K9", "X9"}}, "HD");
    GiveDrawPileTo(0);
    doc->DrawPile.hasCards = 0;
    long rounds = engine->RoundsStarted;
    engine->OnNextPlayer();
    // Seats 1 to 3 wait twice each, as in the single pass tested above, which makes six.
    EXPECT_EQ(platform.waits, (std::vector<int>{400, 400, 400, 400, 400, 400}));
    // Once the passes have gone round, the round is closed with a message and exactly one new
    // round starts.
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1101)});
    EXPECT_EQ(doc->CurrentSeat, 0);
    EXPECT_EQ(frame.ComputerBusy, 0);
}

// The chain of computer seats is a loop: turn after turn, round after round,
// the stack stays where it was.
TEST_F(ZimComputer, LongChainsOfComputerTurnsDoNotDeepenTheStack)
{
    // Seat 0 becomes a computer too, so no person's seat stops the chain.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        SetPlaying(seat, true, true);
    Arrange({{"KZ"}, {"K7"}, {"K8"}, {"K9"}}, "HD");
    engine->NewRound();
    // The limits start reversed, so the first sample replaces both.
    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
    int turns = 0;
    bool alwaysBusy = true;
    platform.onWait = [&](int) {
        alwaysBusy = alwaysBusy && frame.ComputerBusy == 1;
        // The address of a local variable shows how deep the stack is at this wait.
        int marker = 0;
        auto here = reinterpret_cast<std::uintptr_t>(&marker);
        lowest = std::min(lowest, here);
        highest = std::max(highest, here);
        // The count is of waits, and a turn can take more than one. Asking for the stop from
        // inside the hook is what ends an otherwise endless chain.
        if (++turns == 5000)
            engine->StopRequested = true;
    };
    long rounds = engine->RoundsStarted;
    engine->ComputerTurn();
    // Should ComputerTurn return before the stop was asked for, another chain is started until the
    // 5000 waits are reached.
    while (!engine->StopRequested)
        engine->ComputerTurn();
    // The chain has to cross many round ends, so that starting a round is measured along with the
    // turns.
    EXPECT_GT(engine->RoundsStarted, rounds + 20);
    EXPECT_TRUE(alwaysBusy);
    EXPECT_EQ(frame.ComputerBusy, 0);
    // A nested chain would take at least a few hundred bytes per turn.
    EXPECT_LT(highest - lowest, 16u * 1024u);
}

} // namespace
