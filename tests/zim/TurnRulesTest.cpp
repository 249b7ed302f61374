/*
 * Drives single turns through mouse clicks and OnNextPlayer to pin down which cards may be laid,
 * what drawing and passing do, and how sevens, eights and jacks bind the next seat. Each test lays
 * out hands and a top card with Arrange, sets the turn's state on the document, acts, and then
 * compares the recorded sounds and boxes in order with the ones expected. State put on the
 * document has to follow Arrange, while rule settings outlive it. Since the records build up
 * during play, ClearRecords separates the step under test from its preparation.
 */
#include "ZimFixture.h"

namespace {

// A refused card or draw gives this sound and then a box with the reason. A refused pass gives the
// box alone.
const std::string FALSCH = "falsch.wav";

// Every seat played by a person, so nothing moves on its own.
class ZimTurn : public ZimTable {
protected:
    ZimTurn()
    {
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, true, false);
        Start();
    }

    // Drags the card to the discard pile and returns 1 only if the pile grew and this card is on
    // top, so a refusal gives 0. A negative x means the card is pressed where At finds it.
    int Lay(const std::string& card, Spot from = {-1, -1})
    {
        int before = doc->DiscardPile.CardCount();
        LeftClick(from.x < 0 ? At(card) : from, DiscardSpot());
        return doc->DiscardPile.CardCount() > before && doc->DiscardPile.Top() == CardNamed(card) ? 1 : 0;
    }
    // Lets go over the bare table, so the drawn card is not offered to the discard pile in the
    // same press.
    void ClickDrawPile() { LeftClick(DrawPileSpot(), TableSpot()); }
    // Shows the cards still to draw or the suit wished for, and a single blank when there is
    // neither.
    std::string Status() const { return platform.StatusText(1); }
};

// One row per rule: the top card, the state of the turn, the rules in force,
// the card offered, and what CanLay answers, plays and shows.
struct LayCase {
    // Rows name only what differs from the defaults: a legal card, no sounds, and every rule on
    // but laying after a draw. Designated initialisers must keep the order of these fields, so
    // moving one breaks the rows that use it.
    const char* why;
    std::string top;
    std::string card;
    // 1 is Karo, 2 Herz, 3 Kreuz, 4 Pik, and 0 no wish.
    int wish = 0;
    int pending = 0;
    int sevenActive = 0;
    // Set once the seat has drawn in this turn, while the next field covers only the press still
    // under way. Without the rule for laying after a draw, the second one makes even a fitting
    // card illegal.
    int hasDrawn = 0;
    int drawnThisClick = 0;
    int eightServed = 0;
    int firstJackFree = 0;
    int layAfterDraw = 0;
    int eightOnEight = 1;
    int jackAlways = 1;
    int anythingOnFirstJack = 1;
    int legal = 1;
    std::vector<std::string> timeline = {};
    // True where CanLay itself puts the card back into the hand. In other refusals the card stays
    // where it was dragged.
    bool backToHand = false;
};

std::ostream& operator<<(std::ostream& out, const LayCase& c)
{
    return out << c.why << ": " << c.card << " on " << c.top;
}

// Suit and rank are judged first: PK on H7 gets only the mismatch text although two cards are
// owed. A card that fits can then still fail on an open seven or eight. With laying after a draw
// in force, two checks may both speak: H9 with one card still owed gets texts 1093 and 1094, and
// P7 gets 1093 and the seven's sound, yet is refused.
TEST_F(ZimTurn, CanLayFollowsTheRulesInForce)
{
    const LayCase cases[] = {
        {.why = "same suit", .top = "H9", .card = "HK"},
        {.why = "same rank", .top = "H9", .card = "P9"},
        {.why = "neither", .top = "H9", .card = "PK", .legal = 0, .timeline = {FALSCH, Box(1092)}},
        {.why = "jack always", .top = "H9", .card = "PB"},
        {.why = "jack only by suit", .top = "H9", .card = "PB", .jackAlways = 0, .legal = 0, .timeline = {FALSCH, Box(1092)}},
        {.why = "jack of the suit", .top = "H9", .card = "HB", .jackAlways = 0},
        {.why = "empty discard pile", .top = "", .card = "PK"},

        {.why = "wished suit", .top = "HB", .card = "P7", .wish = 4},
        {.why = "jack on a wish", .top = "HB", .card = "KB", .wish = 4},
        {.why = "jack on a wish without jack rule", .top = "HB", .card = "XB", .wish = 4, .jackAlways = 0},
        {.why = "wish beats top suit", .top = "HB", .card = "HK", .wish = 4, .legal = 0, .timeline = {FALSCH, Box(1100)}},
        {.why = "wish Herz", .top = "PB", .card = "PK", .wish = 2, .legal = 0, .timeline = {FALSCH, Box(1097)}},
        {.why = "wish Karo", .top = "PB", .card = "PK", .wish = 1, .legal = 0, .timeline = {FALSCH, Box(1098)}},
        {.why = "wish Kreuz", .top = "PB", .card = "PK", .wish = 3, .legal = 0, .timeline = {FALSCH, Box(1099)}},

        {.why = "seven on seven", .top = "H7", .card = "P7", .pending = 2, .sevenActive = 1, .timeline = {"he2.wav"}},
        {.why = "other card on seven", .top = "H7", .card = "H9", .pending = 2, .sevenActive = 1, .legal = 0,
         .timeline = {FALSCH, Box(1095)}, .backToHand = true},
        {.why = "seven after drawing", .top = "H7", .card = "P7", .pending = 1, .sevenActive = 1, .hasDrawn = 1, .legal = 0,
         .timeline = {FALSCH, Box(1095)}, .backToHand = true},
        {.why = "seven already served", .top = "H7", .card = "H9"},
        {.why = "mismatch on seven says only that", .top = "H7", .card = "PK", .pending = 2, .sevenActive = 1, .legal = 0,
         .timeline = {FALSCH, Box(1092)}},
        {.why = "lay after draw: seven on seven", .top = "H7", .card = "P7", .pending = 2, .sevenActive = 1, .layAfterDraw = 1,
         .timeline = {"he2.wav"}},
        {.why = "lay after draw: other on seven", .top = "H7", .card = "H9", .pending = 2, .sevenActive = 1, .layAfterDraw = 1,
         .legal = 0, .timeline = {FALSCH, Box(1094)}},
        {.why = "lay after draw: drawn, other", .top = "H7", .card = "H9", .pending = 1, .sevenActive = 1, .hasDrawn = 1,
         .layAfterDraw = 1, .legal = 0, .timeline = {FALSCH, Box(1093), FALSCH, Box(1094)}},
        {.why = "lay after draw: drawn, seven", .top = "H7", .card = "P7", .pending = 1, .sevenActive = 1, .hasDrawn = 1,
         .layAfterDraw = 1, .legal = 0, .timeline = {FALSCH, Box(1093), "he2.wav"}},
        {.why = "lay after draw: all drawn", .top = "H7", .card = "H9", .sevenActive = 1, .hasDrawn = 1, .layAfterDraw = 1},

        {.why = "eight on eight", .top = "H8", .card = "P8"},
        {.why = "other card on eight", .top = "H8", .card = "H9", .legal = 0, .timeline = {FALSCH, Box(1096)}},
        {.why = "mismatch on eight says only that", .top = "H8", .card = "PK", .legal = 0, .timeline = {FALSCH, Box(1092)}},
        {.why = "eight already served", .top = "H8", .card = "H9", .eightServed = 1},
        {.why = "eight skips instead", .top = "H8", .card = "H9", .eightOnEight = 0},

        {.why = "anything on the first jack", .top = "HB", .card = "PK", .firstJackFree = 1},
        {.why = "first jack without the rule", .top = "HB", .card = "PK", .firstJackFree = 1, .anythingOnFirstJack = 0, .legal = 0,
         .timeline = {FALSCH, Box(1092)}},

        {.why = "card drawn in this press", .top = "H9", .card = "HK", .hasDrawn = 1, .drawnThisClick = 1, .legal = 0,
         .timeline = {FALSCH, Box(1091)}, .backToHand = true},
        {.why = "lay after draw: card just drawn", .top = "H9", .card = "HK", .hasDrawn = 1, .drawnThisClick = 1, .layAfterDraw = 1},
    };
    for (const LayCase& c : cases) {
        Arrange({{c.card, "KZ"}}, c.top);
        doc->WishedSuit = c.wish;
        doc->PendingDraws = c.pending;
        doc->SevenActive = c.sevenActive;
        doc->Seat(0).HasDrawn = c.hasDrawn;
        doc->DrawnThisClick = c.drawnThisClick;
        doc->EightServed = c.eightServed;
        doc->FirstJackFree = c.firstJackFree;
        // Arrange leaves the settings alone, so each row writes all four rules; otherwise one
        // would carry over from the row before.
        doc->settings.RuleLayAfterDraw = c.layAfterDraw;
        doc->settings.RuleEightOnEight = c.eightOnEight;
        doc->settings.RuleJackAlways = c.jackAlways;
        doc->settings.RuleAnythingOnFirstJack = c.anythingOnFirstJack;
        // The card is on its way to the discard pile.
        int card = CardNamed(c.card);
        // Hands lie in card number order, 18 apart from x = 100. H9 sorts after KZ, so it has slot
        // 1 and its home is at 118.
        int slot = card < CardNamed("KZ") ? 0 : 1;
        engine->SetMovingCard(card);
        // A place far from the hand, so that a card sent home can be told from one left lying.
        doc->Card(card).MoveTo(*view, 500, 300);

        EXPECT_EQ(engine->CanLay(engine->MovingCard()), c.legal) << c;
        EXPECT_EQ(Timeline(), c.timeline) << c;
        const CCard& moved = doc->Card(card);
        EXPECT_EQ(moved.x, c.backToHand ? 100 + 18 * slot : 500) << c;
        EXPECT_EQ(moved.y, c.backToHand ? 10 : 300) << c;
        // A check changes nothing but positions and sounds.
        EXPECT_EQ(doc->PendingDraws, c.pending) << c;
        EXPECT_EQ(doc->CurrentSeat, 0) << c;
        EXPECT_EQ(Hand(0).size(), 2u) << c;
    }
}

TEST_F(ZimTurn, RefillKeepingAJackOnTopLeavesTheWishStanding)
{
    Arrange({{"H9", "K7"}, {"P8"}}, "XB");
    doc->WishedSuit = 2;
    // Nothing left to draw but under the jack: the refill keeps it on top.
    KeepOnDrawPile("");
    engine->RefillDrawPile();
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("XB"));
    EXPECT_EQ(doc->FirstJackFree, 0) << "a kept jack is no jack turned up at the deal";
    // K7 fits neither the jack nor the wish for Herz. It would pass only if the kept jack counted
    // as a first jack, on which anything goes.
    EXPECT_FALSE(engine->Verdict(CardNamed("K7")).legal);
    EXPECT_TRUE(engine->Verdict(CardNamed("H9")).legal);
}

TEST_F(ZimTurn, RefusalsSpeakEnglishWithEnglishTexts)
{
    doc->settings.LanguageBase = LANGUAGE_ENGLISH;
    Arrange({{"H9", "KZ"}}, "H7");
    doc->settings.RuleLayAfterDraw = 1;
    doc->PendingDraws = 1;
    doc->Seat(0).HasDrawn = 1;
    engine->SetMovingCard(CardNamed("H9"));
    EXPECT_EQ(engine->CanLay(engine->MovingCard()), 0);
    // The English texts sit 4000 above the German ones: 5093 answers to 1093 and 5094 to 1094.
    EXPECT_EQ(Timeline(), (std::vector<std::string>{FALSCH, "box: " + ZimText(5093), FALSCH,
                                                    "box: " + ZimText(5094)}));
}

TEST_F(ZimTurn, LaidCardGoesOntoTheDiscardPileAndTheTurnPasses)
{
    Arrange({{"H9", "HK", "KZ"}, {"P7"}, {"P8"}, {"P9"}}, "HZ");
    int card = CardNamed("HK");
    EXPECT_EQ(Lay("HK"), 1);
    const CCard& laid = doc->Card(card);
    // Owner -1 together with inHand 0 marks a card that lies on a pile. Both must change along
    // with the move, or the card would still claim to be in a hand.
    EXPECT_EQ(laid.owner, -1);
    EXPECT_EQ(laid.inHand, 0);
    EXPECT_EQ(laid.x, doc->DiscardPile.x);
    EXPECT_EQ(laid.y, doc->DiscardPile.y);
    EXPECT_EQ(Hand(0), HandNamed("H9 KZ"));
    // The rest of the hand closes up, the last card shows whole.
    EXPECT_EQ(doc->Card(CardNamed("H9")).x, 118);
    EXPECT_EQ(doc->Card(CardNamed("H9")).covered, 0);
    EXPECT_EQ(doc->Card(CardNamed("KZ")).covered, 1);
    EXPECT_EQ(Timeline(), std::vector<std::string>{"karte.wav"});
    EXPECT_EQ(doc->CurrentSeat, 1);
    EXPECT_EQ(engine->MovingCard(), 0);
    // The mouse capture taken for the drag must be given up at the drop.
    EXPECT_FALSE(host.captured);
}

// The card is checked once, at the press: its sounds play once, as with a
// double click or a key.
TEST_F(ZimTurn, TheRightButtonChecksACardOnce)
{
    // The seven's sound comes from the check itself and is heard only when a seven answers an open
    // seven. H7 is laid first so that a second check of P7 would show up as a second he2.wav.
    Arrange({{"H7", "KZ"}, {"P7", "KA"}}, "H9");
    EXPECT_EQ(Lay("H7"), 1);
    ClearRecords();
    RightClick(At("P7"));
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("P7"));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"he2.wav", "karte.wav"}));
}

TEST_F(ZimTurn, SevensAddUpAndAreDrawnOneCardPerClick)
{
    Arrange({{"H7", "KZ"}, {"P7", "KA"}, {"X9", "XZ"}, {"P9", "KD"}}, "H9");
    // Five known cards, one more than the four to be drawn, so the pile does not run out during
    // the test.
    KeepOnDrawPile("X7 X8 XD XK XA");
    EXPECT_EQ(Lay("H7"), 1);
    EXPECT_EQ(doc->PendingDraws, 2);
    EXPECT_EQ(doc->SevenActive, 1);
    EXPECT_EQ(Status(), "Zu ziehen:  2");
    EXPECT_FALSE(Played("he1.wav")); // a person's seven is not announced

    ClearRecords();
    EXPECT_EQ(Lay("P7"), 1);
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"he2.wav", "karte.wav"}));
    // Each seven adds two, and the debt moves on with the turn: seat 1 answers its two with P7 and
    // seat 2 owes four.
    EXPECT_EQ(doc->PendingDraws, 4);
    EXPECT_EQ(Status(), "Zu ziehen:  4");
    ASSERT_EQ(doc->CurrentSeat, 2);

    // Seat 2 may neither lay nor pass before it has drawn all four.
    EXPECT_EQ(Lay("X9"), 0);
    ClearRecords();
    engine->OnNextPlayer();
    EXPECT_EQ(Timeline(), std::vector<std::string>{Box(1116)});
    for (const char* left : {"Zu ziehen:  3", "Zu ziehen:  2", "Zu ziehen:  1"}) {
        // One click pays for one card, and the turn stays with seat 2 until the count reaches
        // zero.
        ClickDrawPile();
        EXPECT_EQ(Status(), left);
        EXPECT_EQ(doc->CurrentSeat, 2) << left;
    }
    ClickDrawPile();
    EXPECT_EQ(Status(), " ");
    EXPECT_EQ(Hand(2).size(), 6u);
    EXPECT_EQ(doc->CurrentSeat, 3);
    // Cleared with the last draw. If it stayed set, seat 3 would be held to a debt that is already
    // paid.
    EXPECT_EQ(doc->SevenActive, 0);
    // The next seat plays on the seven as on any card.
    ClearRecords();
    EXPECT_EQ(Lay("P9"), 1);
    EXPECT_EQ(Timeline(), std::vector<std::string>{"karte.wav"});
}

TEST_F(ZimTurn, WithLayAfterDrawTheSeatDrawsItsSevensThenMayLay)
{
    doc->settings.RuleLayAfterDraw = 1;
    Arrange({{"H9", "KZ"}, {"X9"}}, "H7");
    KeepOnDrawPile("X7 X8");
    doc->PendingDraws = 2;
    doc->SevenActive = 1;
    ClickDrawPile();
    ClickDrawPile();
    EXPECT_EQ(doc->PendingDraws, 0);
    // Unlike in the test before, paying the last card does not pass the turn, because the seat may
    // still lay.
    EXPECT_EQ(doc->CurrentSeat, 0);
    ClearRecords();
    ClickDrawPile(); // nothing more is owed
    EXPECT_EQ(Timeline(), (std::vector<std::string>{FALSCH, Box(1102)}));
    EXPECT_EQ(Hand(0).size(), 4u);
    EXPECT_EQ(Lay("H9"), 1);
    EXPECT_EQ(doc->CurrentSeat, 1);
}

TEST_F(ZimTurn, DrawingEndsTheTurnUnlessCardsMayBeLaidAfterIt)
{
    struct Case {
        int layAfterDraw;
        bool dropOnDiscard;
        std::vector<std::string> timeline;
        int seatAfter;
        size_t handAfter;
    };
    const Case cases[] = {
        // The drawn card may not be laid in the press that drew it; the turn passes anyway.
        {0, true, {FALSCH, Box(1091)}, 1, 3},
        {0, false, {}, 1, 3},
        {1, true, {"karte.wav"}, 1, 2},
        {1, false, {}, 0, 3},
    };
    for (const Case& c : cases) {
        doc->settings.RuleLayAfterDraw = c.layAfterDraw;
        Arrange({{"P9", "KZ"}, {"KA"}}, "H9");
        // X9 fits H9 by rank, so the refusal in the first row can only come from having been drawn
        // in the same press.
        KeepOnDrawPile("X9");
        LeftClick(DrawPileSpot(), c.dropOnDiscard ? DiscardSpot() : TableSpot());
        EXPECT_EQ(Timeline(), c.timeline) << c.layAfterDraw << c.dropOnDiscard;
        EXPECT_EQ(doc->CurrentSeat, c.seatAfter) << c.layAfterDraw << c.dropOnDiscard;
        EXPECT_EQ(Hand(0).size(), c.handAfter) << c.layAfterDraw << c.dropOnDiscard;
        EXPECT_EQ(engine->MovingCard(), 0);
        // Three cards mean the drawn one stayed in the hand, behind KZ at 100 and P9 at 118.
        if (c.handAfter == 3) {
            const CCard& drawn = doc->Card(CardNamed("X9"));
            EXPECT_EQ(drawn.owner, 0);
            EXPECT_EQ(drawn.x, 136); // last in the hand
            EXPECT_EQ(drawn.covered, 0);
        }
    }
    // With the rule on, the seat passes itself after drawing.
    engine->OnNextPlayer();
    EXPECT_EQ(doc->CurrentSeat, 1);
}

TEST_F(ZimTurn, NextPlayerWantsADrawFirstAndWaitsForTheComputer)
{
    Arrange({{"P9", "KZ"}, {"X9"}}, "H9");
    engine->OnNextPlayer();
    EXPECT_EQ(Timeline(), std::vector<std::string>{Box(1116)});
    ClearRecords();
    // The seat still has not drawn, yet only the text about the computer appears, so that check
    // comes first.
    frame.ComputerBusy = 1;
    engine->OnNextPlayer();
    EXPECT_EQ(Timeline(), std::vector<std::string>{Box(1137)});
    EXPECT_EQ(doc->CurrentSeat, 0);
}

TEST_F(ZimTurn, AnEightIsAnsweredWithAnEightOrByPassing)
{
    Arrange({{"H8", "KZ"}, {"H9", "XZ"}, {"HK", "P8"}, {"X9"}}, "HD");
    EXPECT_EQ(Lay("H8"), 1);
    ASSERT_EQ(doc->CurrentSeat, 1);
    ClearRecords();
    // H9 matches H8 by suit and is refused all the same, because the eight is still open. Drawing
    // is no way out either: the hand stays at two cards.
    EXPECT_EQ(Lay("H9"), 0);
    ClickDrawPile();
    EXPECT_EQ(Timeline(), (std::vector<std::string>{FALSCH, Box(1096), "zurueck.wav", FALSCH, Box(1103)}));
    EXPECT_EQ(Hand(1).size(), 2u);
    ClearRecords();
    // Passing on an open eight needs no draw first. It marks the eight as served, which frees seat
    // 2 from it.
    engine->OnNextPlayer();
    EXPECT_EQ(Timeline(), std::vector<std::string>{"o.wav"});
    EXPECT_EQ(doc->EightServed, 1);
    ASSERT_EQ(doc->CurrentSeat, 2);
    // Served once, the eight is an ordinary card; a new eight starts anew.
    EXPECT_EQ(Lay("P8"), 1);
    EXPECT_EQ(doc->EightServed, 0);
    EXPECT_EQ(Lay("X9"), 0);
    EXPECT_EQ(doc->CurrentSeat, 3);
}

TEST_F(ZimTurn, WithoutEightOnEightTheNextSeatMissesItsTurn)
{
    doc->settings.RuleEightOnEight = 0;
    Arrange({{"H8", "KZ"}, {"H9"}, {"HK"}, {"X9"}}, "HD");
    EXPECT_EQ(Lay("H8"), 1);
    EXPECT_EQ(doc->CurrentSeat, 2);
    // The skipped seat serves the eight, so seat 2 may lay HK on it as on an ordinary card.
    EXPECT_EQ(doc->EightServed, 1);
    // This is seat 2's last card, but three seats are still in, so the round goes on with seat 3.
    EXPECT_EQ(Lay("HK"), 1);
    EXPECT_EQ(doc->CurrentSeat, 3);
}

TEST_F(ZimTurn, AJackWishesASuitAnnouncedInTheLanguageOfTheTexts)
{
    struct Case {
        int answer;
        int wish;
        std::string german;
        std::string germanSound;
        std::string english;
        std::string englishSound;
    };
    const Case cases[] = {
        {1, 1, "Zu legen: Karo", "karo.wav", "To lay: Diamonds", "diamonds.wav"},
        {2, 2, "Zu legen: Herz", "herz.wav", "To lay: Hearts", "hearts.wav"},
        {3, 3, "Zu legen: Kreuz", "kreuz.wav", "To lay: Clubs", "club.wav"},
        {4, 4, "Zu legen: Pik", "pik.wav", "To lay: Spades", "spade.wav"},
        {0, 1, "Zu legen: Karo", "karo.wav", "To lay: Diamonds", "diamonds.wav"}, // nothing chosen
    };
    for (const Case& c : cases) {
        for (bool german : {true, false}) {
            doc->settings.LanguageBase = german ? LANGUAGE_GERMAN : LANGUAGE_ENGLISH;
            Arrange({{"HB", "KZ"}, {"P9", "XZ"}}, "H9");
            // The answer the suit dialog will give. An answer of 0 stands for no choice and ends
            // up as Karo.
            suits = {c.answer};
            int shown = suitDialogs;
            EXPECT_EQ(Lay("HB"), 1);
            // Exactly one more dialog, so the player is not asked twice for one jack.
            EXPECT_EQ(suitDialogs, shown + 1);
            EXPECT_EQ(doc->WishedSuit, c.wish);
            EXPECT_EQ(Status(), german ? c.german : c.english);
            // The suit is announced last, once the card lies and the choice is made.
            EXPECT_EQ(Timeline(), (std::vector<std::string>{"karte.wav", "hmm.wav",
                                                            german ? c.germanSound : c.englishSound}));
        }
    }
    // The wish lasts until the next card is laid.
    doc->settings.LanguageBase = LANGUAGE_GERMAN;
    Arrange({{"HB", "KZ"}, {"P9", "XZ"}}, "H9");
    suits = {4};
    Lay("HB");
    EXPECT_EQ(Lay("P9"), 1);
    EXPECT_EQ(doc->WishedSuit, 0);
    EXPECT_EQ(Status(), " ");
}

TEST_F(ZimTurn, AnythingGoesOnAJackTurnedUpFirstUntilTheNextCard)
{
    Arrange({{"PK", "X9"}, {"XD", "K9"}}, "");
    // With HB the only card on the draw pile, TurnUpCard has to turn up the jack.
    KeepOnDrawPile("HB");
    engine->TurnUpCard(-1);
    ASSERT_EQ(doc->FirstJackFree, 1);
    EXPECT_EQ(Lay("PK"), 1);
    EXPECT_EQ(doc->FirstJackFree, 0);
    ClearRecords();
    // XD would have been allowed on the first jack. On PK it fits neither suit nor rank, which
    // shows that the freedom ended with one card.
    EXPECT_EQ(Lay("XD"), 0);
    EXPECT_EQ(Timeline(), (std::vector<std::string>{FALSCH, Box(1092), "zurueck.wav"}));
}

TEST_F(ZimTurn, MouseTakesOnlyTheCurrentSeatsCards)
{
    Arrange({{"H9", "HK", "KZ"}, {"HD"}}, "HZ");
    // A drop off the pile sends the card home.
    LeftClick(At("H9"), TableSpot());
    // Only the return sound is heard: a card dropped beside the pile is not checked against the
    // rules.
    EXPECT_EQ(Timeline(), std::vector<std::string>{"zurueck.wav"});
    EXPECT_EQ(doc->Card(CardNamed("H9")).x, 118);
    EXPECT_EQ(doc->Card(CardNamed("H9")).covered, 1);
    EXPECT_EQ(doc->CurrentSeat, 0);
    // Another seat's card, or a computer seat in turn, takes nothing.
    EXPECT_EQ(Lay("HD"), 0);
    doc->Seat(0).Computer = 1;
    EXPECT_EQ(Lay("HK"), 0);
    view->OnRButtonDown(MK_RBUTTON, At("HK").x, At("HK").y);
    EXPECT_EQ(engine->MovingCard(), 0);
    view->OnRButtonUp(0, 0, 0);
    doc->Seat(0).Computer = 0;
    EXPECT_EQ(Hand(0).size(), 3u);
    EXPECT_EQ(doc->CurrentSeat, 0);
}

TEST_F(ZimTurn, RightClickLaysALegalCardAndExplainsAnIllegalOne)
{
    Arrange({{"H9", "PK", "KZ"}, {"HD"}}, "HZ");
    Spot illegal = At("PK");
    RightClick(illegal);
    // The card goes home without the return sound that a failed drag with the left button makes.
    EXPECT_EQ(Timeline(), (std::vector<std::string>{FALSCH, Box(1092)}));
    EXPECT_EQ(doc->Card(CardNamed("PK")).x, 136);
    EXPECT_EQ(view->RightDragging(), 0);
    EXPECT_EQ(doc->CurrentSeat, 0);

    ClearRecords();
    view->OnRButtonDown(MK_RBUTTON, At("H9").x, At("H9").y);
    EXPECT_EQ(engine->MovingCard(), CardNamed("H9"));
    // The left button is ignored while the right one is down.
    view->OnLButtonDown(MK_LBUTTON | MK_RBUTTON, DiscardSpot().x, DiscardSpot().y);
    view->OnLButtonUp(MK_RBUTTON, DiscardSpot().x, DiscardSpot().y);
    EXPECT_EQ(engine->MovingCard(), CardNamed("H9"));
    // Let go over the bare table, and the card is laid nevertheless: with the right button the
    // place of release does not matter.
    view->OnRButtonUp(0, TableSpot().x, TableSpot().y);
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("H9"));
    EXPECT_EQ(Timeline(), std::vector<std::string>{"karte.wav"});
    EXPECT_EQ(doc->CurrentSeat, 1);
}

// When nothing is left to draw, a seat that owes cards is let off and passes.
TEST_F(ZimTurn, SeatThatCannotDrawIsLetOffAndPasses)
{
    Arrange({{"P9", "KZ"}, {"H9", "XZ"}, {"X9"}, {}}, "H7");
    GiveDrawPileTo(3);
    doc->PendingDraws = 2;
    doc->SevenActive = 1;
    // Other tests clear hasCards by hand. Here the click itself has to find the pile empty, clear
    // the flag and cancel the two cards owed.
    ClickDrawPile();
    EXPECT_EQ(doc->DrawPile.hasCards, 0);
    EXPECT_EQ(doc->PendingDraws, 0);
    EXPECT_EQ(Status(), " ");
    EXPECT_EQ(Hand(0).size(), 2u);
    EXPECT_EQ(doc->CurrentSeat, 0);
    ClearRecords();
    // The seat never got a card, yet it may pass without the box that asks for a draw first.
    engine->OnNextPlayer();
    EXPECT_EQ(Timeline(), std::vector<std::string>{});
    ASSERT_EQ(doc->CurrentSeat, 1);
    // The seven's draws are over for the next seat too.
    EXPECT_EQ(Lay("H9"), 1);
    EXPECT_EQ(Timeline(), std::vector<std::string>{"karte.wav"});
}

// Four seats are in the round, so the fourth pass in a row ends it. In the second run seats 0 and
// 1 pass, seat 2 lays H9, and four more passes are needed; without a restart of the count the
// round would end two passes too early.
TEST_F(ZimTurn, OneLapOfPassesWithNothingToDrawEndsTheRoundWithoutPoints)
{
    for (bool layInBetween : {false, true}) {
        Arrange({{"P9", "KZ"}, {"X9", "XZ"}, {"H9", "KD"}, {}}, "HD");
        GiveDrawPileTo(3);
        doc->DrawPile.hasCards = 0;
        // The scores 0, 10, 20 and 30 all differ, so points given or scores mixed up between seats
        // would show.
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).Score = 10 * seat;
        long rounds = engine->RoundsStarted;
        if (layInBetween) {
            engine->OnNextPlayer();
            engine->OnNextPlayer();
            // KD stays in the hand, so seat 2 does not go out and the round is not scored.
            ASSERT_EQ(Lay("H9"), 1); // the count starts again
        }
        for (int pass = 0; pass < 3; ++pass)
            engine->OnNextPlayer();
        EXPECT_EQ(engine->RoundsStarted, rounds) << layInBetween;
        ClearRecords();
        engine->OnNextPlayer();
        EXPECT_EQ(engine->RoundsStarted, rounds + 1) << layInBetween;
        EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1101)}) << layInBetween;
        EXPECT_EQ(doc->CurrentSeat, 0);
        // The new round must set the flag again, or its seats could pass without drawing.
        EXPECT_EQ(doc->DrawPile.hasCards, 1);
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            EXPECT_EQ(doc->Seat(seat).Score, 10 * seat);
            EXPECT_EQ(Hand(seat).size(), 5u);
        }
    }
}

TEST_F(ZimTurn, PassingAnEightCountsAmongThePassesWithNothingToDraw)
{
    Arrange({{"P9", "KZ"}, {"X9", "XZ"}, {"H9", "KD"}, {}}, "H8");
    GiveDrawPileTo(3);
    doc->DrawPile.hasCards = 0;
    long rounds = engine->RoundsStarted;
    // This pass takes the path for an open eight, with its own sound, but has to raise the same
    // count: it and the three that follow make the full lap of four.
    engine->OnNextPlayer(); // passes the eight
    EXPECT_TRUE(Played("o.wav"));
    engine->OnNextPlayer();
    engine->OnNextPlayer();
    EXPECT_EQ(engine->RoundsStarted, rounds);
    engine->OnNextPlayer();
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
}

} // namespace
