// The three programs as the tests over all of them see them.
#include "tests/games/TableGames.h"

#include <sstream>

#include "drommel/StrongSeats.h"
#include "drommel/TurnRules.h"
#include "platform/Keys.h"
#include "quarle/QuarleTexts.h"
#include "quarle/StrongSeats.h"
#include "quarle/TrickRules.h"
#include "tests/drommel/DrommelFixture.h"
#include "tests/quarle/QuarleFixture.h"
#include "tests/zim/ZimFixture.h"
#include "zim/LayVerdict.h"
#include "zim/StrongSeats.h"
#include "zim/ZimCommands.h"

namespace {

// Holds one row of data and functions for each program, so that a single test body can run on all
// three. A test makes its table through the row and hands that table back to the row's other
// functions, which cast it to the program's own type to reach its document, engine and Arrange.
// The helpers above the list build the play cases, the strong players and the expected first
// lines. The casts are unchecked, so a row's functions may only be given a table made by the same
// row.
CZimTable& Zim(CHeadlessTable& table)
{
    return static_cast<CZimTable&>(table);
}
CQuarleTable& Quarle(CHeadlessTable& table)
{
    return static_cast<CQuarleTable&>(table);
}
CDrommelTable& Drommel(CHeadlessTable& table)
{
    return static_cast<CDrommelTable&>(table);
}

// Splits at white space, so "H9 KD" gives two names. Zim's Arrange wants a list of names for each
// seat, while those of Quarle and Drommel take one string for each seat.
std::vector<std::string> Words(const std::string& names)
{
    std::vector<std::string> words;
    std::istringstream in(names);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Zim: the person's hand and the top card, with sevens to draw or a wished
// suit open; seat 1 holds two cards, a jack's wish is Herz.
CTableGame::CPlayCase ZimPlay(const char* why, const char* hand, const char* top, const char* card, bool laid,
                              int pendingDraws = 0, int wishedSuit = 0)
{
    // The function runs long after this call has returned and copies only the pointers, not the
    // text. The names passed in must therefore live as long as the list of games, as string
    // literals do.
    return {why,
            [=](CHeadlessTable& table) {
                CZimTable& zim = Zim(table);
                zim.Arrange({Words(hand), {"X9", "K8"}}, top);
                zim.doc->PendingDraws = pendingDraws;
                // Kept in step with the open draws: 2 pending draws set it to 1, none set it to 0.
                // With H7 on top and 2 pending, H9 is refused although its suit matches, while K7
                // is taken.
                zim.doc->SevenActive = pendingDraws > 0 ? 1 : 0;
                zim.doc->WishedSuit = wishedSuit;
                // Starts the count again, so that it covers only the play that follows.
                zim.suitDialogs = 0;
                zim.suits = {2};
                return CardNamed(card);
            },
            laid};
}

// Quarle: Pik is trump, the Unter hits; seat 0 leads with `lead`, or plays
// `card` itself when there is none.
CTableGame::CPlayCase QuarlePlay(const char* why, const char* lead, const char* card, bool laid)
{
    return {why,
            [=](CHeadlessTable& table) {
                CQuarleTable& quarle = Quarle(table);
                quarle.doc->settings.RuleTrumpOnTrump = 1;
                quarle.Arrange({"K7 HZ PA", "P8 H9 XA", "KA P9 XB", "H7 X7 KD"}, 'B', 'P', 0);
                // After the lead the turn is with seat 1, so the card named must come from the
                // second hand, "P8 H9 XA". When PA is led, H9 is refused because that hand still
                // holds the trump P8, and P8 itself is taken.
                if (lead[0] != '\0')
                    quarle.RightClick(lead);
                return CardNamed(card);
            },
            laid};
}

CTableGame::CPlayCase DrommelPlay(const char* why, const char* hand, const char* top, const char* card, bool laid,
                                  bool spadeNineLocks = false)
{
    return {why,
            [=](CHeadlessTable& table) {
                CDrommelTable& drommel = Drommel(table);
                // Written in both cases, so a play never depends on the rule's default. With the
                // rule on, PA is refused on P9 although both are of the same suit.
                drommel.doc->settings.RuleSpadeNineLocks = spadeNineLocks ? 1 : 0;
                drommel.Arrange({hand, "PD X7"}, top);
                return CardNamed(card);
            },
            laid};
}

template <class Strong, class Table>
std::shared_ptr<void> PlayStrong(CHeadlessTable& table, CSearchRunner runner)
{
    auto strong = std::make_shared<Strong>(0xFU, 1, std::move(runner));
    // The engine gets a plain pointer and does not own the player. The caller has to hold on to
    // the returned pointer for as long as the table may ask for a move.
    static_cast<Table&>(table).engine->chooser = strong.get();
    // As a shared_ptr<void> the result hides the program's type from the tests, yet it still
    // destroys the player as what it was made.
    return strong;
}

template <class Table>
std::unique_ptr<CHeadlessTable> Make()
{
    // Each call makes a new table that the caller owns, which is what lets Fresh stand for a new
    // program start.
    return std::make_unique<Table>();
}

// The last round's first lines after the first deal of so many cards.
std::vector<std::string> FirstDeal(int cards)
{
    // Only the number in the third line varies: FirstDeal(6) ends it in "6 Karten". Zim and
    // Drommel deal 5 cards, Quarle 6.
    return {"Runde 1", "Es spielen: Peter, Frank, Tina, Linda", "Peter bekommt " + std::to_string(cards) + " Karten"};
}

} // namespace

const std::vector<CTableGame>& TableGames()
{
    // Built at the first call and shared from then on. No row holds a table of its own; the
    // functions are given the one to work on. The named fields must stay in the order in which
    // CTableGame declares them, and a field left out takes its default, as beforeCard does for Zim
    // and Drommel.
    static const std::vector<CTableGame> games = {
        {
            .name = "Zim", .make = Make<CZimTable>,
            // Passing the turn waits for the computer as a restart does; the
            // person has drawn, so it would otherwise pass.
            .tableGuarded = {zim::ID_NEXT_PLAYER, zim::ID_NEXT_PLAYER_EN},
            .armTableGuarded = [](CHeadlessTable& table) { table.Document().Current().HasDrawn = 1; },
            .busyText = 1137, .backs = {130, 196, 197, 198},
            .restartZeroesSittingOut = false, .lastRoundStart = FirstDeal(5),
            // Seat 0 and seat 1 are people, so nothing moves on its own after
            // a move; the others sit out.
            .seatPeople =
                [](CHeadlessTable& table) {
                    // The last argument tells a person (false) from the computer (true);
                    // arrangeComputerTurn below passes true to turn the same seat over to the
                    // computer.
                    table.SetPlaying(1, true, false);
                    table.SetPlaying(2, false);
                    table.SetPlaying(3, false);
                },
            .playCases =
                {
                    ZimPlay("a card of the top card's suit is laid", "H9 KD", "HZ", "H9", true),
                    ZimPlay("a card matching nothing is refused with its message", "K9 HD", "HZ", "K9", false),
                    ZimPlay("on an open seven only a seven may be laid before drawing", "H9 P9", "H7", "H9", false, 2),
                    ZimPlay("a seven on a seven is greeted with its sound", "K7 P9", "H7", "K7", true, 2),
                    ZimPlay("a wished suit refuses the others", "H9 P9", "XB", "H9", false, 0, 4),
                    ZimPlay("a jack asks for the suit to wish", "XB H9", "XZ", "XB", true),
                },
            .rightButtonJudgesTwice = true,
            .arrangeHand = [](CHeadlessTable& table) { Zim(table).Arrange({{"K7", "H9", "PD"}, {"X9"}}, "HZ"); },
            .bareTable = CZimTable::TableSpot(),
            .dropSpot = [](CHeadlessTable& table) { return Zim(table).DiscardSpot(); },
            .idleKeys = {},
            .arrangeComputerTurn =
                [](CHeadlessTable& table) {
                    table.SetPlaying(1, true, true);
                    Zim(table).Arrange({{"H9", "HD"}, {"X7", "PA"}}, "HZ");
                    // Arrange is given no seat to move here, so the turn is handed to seat 1
                    // separately; Quarle's Arrange takes the seat as its last argument.
                    table.Document().CurrentSeat = 1;
                },
            .playStrong = PlayStrong<CZimStrongSeats, CZimTable>,
            .mayPlay =
                [](CHeadlessTable& table, int card) {
                    const CZimDoc& doc = *Zim(table).doc;
                    // A copy of the turn, so clearing the drawn card below changes only this
                    // question and not the game on the table.
                    CZimTurn turn = doc.Turn();
                    // The next key forgets a card drawn with an earlier one.
                    turn.drawnThisClick = false;
                    return JudgeLay(turn, doc.settings, doc.Card(card).suit, doc.Card(card).rank).legal;
                },
            .drawsOrPasses = true, .keyboardRounds = 25, .keyboardTurns = 4000,
        },
        {
            .name = "Quarle", .make = Make<CQuarleTable>,
            .busyText = 1100, .backs = {197, 138, 139, 140},
            // A restart zeroes every seat's score.
            .restartZeroesSittingOut = true, .lastRoundStart = FirstDeal(6),
            .seatPeople = [](CHeadlessTable& table) { table.AllPeople(); },
            .playCases =
                {
                    QuarlePlay("the lead may be any card", "", "HZ", true),
                    QuarlePlay("no duty to follow suit", "HZ", "XA", true),
                    QuarlePlay("a trump after a trump when a trump is held", "PA", "H9", false),
                    QuarlePlay("a trump on a trump is taken", "PA", "P8", true),
                },
            .arrangeHand = [](CHeadlessTable& table) { Quarle(table).Arrange({"K7 HZ PA", "P8 H9 XA"}, 'B', 'P', 0); },
            .bareTable = CQuarleTable::TableSpot(),
            .dropSpot = [](CHeadlessTable& table) { return Quarle(table).TrickPlace(table.Document().CurrentSeat); },
            .idleKeys = {'D', 'N'},
            // Two seats play: the computer's card does not end the trick.
            .arrangeComputerTurn =
                [](CHeadlessTable& table) {
                    table.SetPlaying(1, true, true);
                    table.SetPlaying(2, false);
                    table.SetPlaying(3, false);
                    // The last argument gives seat 1 the first card of the trick, and the person
                    // at seat 0 has to answer it.
                    Quarle(table).Arrange({"K7 HZ PA", "P8 H9 XA"}, 'B', 'P', 1);
                },
            .playStrong = PlayStrong<CQuarleStrongSeats, CQuarleTable>,
            .mayPlay =
                [](CHeadlessTable& table, int card) {
                    CQuarleTable& quarle = Quarle(table);
                    const CQuarleDoc& doc = *quarle.doc;
                    // Judges by the hand of the seat to move, because the duty to play a trump
                    // depends on what else that seat holds. The card asked about must be from that
                    // same hand.
                    return IsLegal(doc.Seat(doc.CurrentSeat).hand, card, quarle.engine->Trick(), doc.HittingRank,
                                   doc.TrumpSuit, doc.settings.RuleTrumpOnTrump != 0);
                },
            .keyboardRules = [](CHeadlessTable& table) { Quarle(table).doc->settings.RuleTrumpOnTrump = 1; },
            .beforeCard =
                [](CHeadlessTable& table) {
                    // Once the naming is done Enter plays the focused card, so it must not be
                    // pressed again here. False tells the caller that no key was used.
                    if (Quarle(table).engine->NamingDone())
                        return false;
                    table.Key(VK_RETURN);
                    return true;
                },
            .refusalText = quarle::TEXT_TRUMP_ON_TRUMP,
            .drawsOrPasses = false, .keyboardRounds = 15, .keyboardTurns = 3000,
        },
        {
            .name = "Drommel", .make = Make<CDrommelTable>,
            .busyText = 1100, .backs = {197, 138, 139, 140},
            .restartZeroesSittingOut = false, .lastRoundStart = FirstDeal(5),
            // Seat 0 and seat 1 are people, so nothing moves on its own.
            .seatPeople = [](CHeadlessTable& table) { table.SetPlaying(1, true, false); },
            .playCases =
                {
                    DrommelPlay("a card of the top card's suit", "H8 HK KA", "HZ", "HK", true),
                    DrommelPlay("a card matching nothing is refused with its message", "H8 HK KA", "HZ", "KA", false),
                    DrommelPlay("a red nine goes on anything", "K9 PA", "XD", "K9", true),
                    DrommelPlay("the spade nine locks the pile", "PA H8", "P9", "PA", false, true),
                },
            .arrangeHand = [](CHeadlessTable& table) { Drommel(table).Arrange({"H8 HK KA", "PD X7"}, "HZ"); },
            .bareTable = CDrommelTable::TableSpot(),
            .dropSpot = [](CHeadlessTable& table) { return Drommel(table).DiscardSpot(); },
            // A turn ends at the draw pile; there is no next player.
            .idleKeys = {'N'},
            .arrangeComputerTurn =
                [](CHeadlessTable& table) {
                    // Undoes seatPeople for this seat, which had made it a person.
                    table.SetPlaying(1, true, true);
                    Drommel(table).Arrange({"H9 HD", "X7 PA"}, "HZ");
                    // Set so that the computer moves next, from the second hand, "X7 PA", with HZ
                    // on top of the pile.
                    table.Document().CurrentSeat = 1;
                },
            .playStrong = PlayStrong<CDrommelStrongSeats, CDrommelTable>,
            .mayPlay = [](CHeadlessTable& table,
                          int card) { return CanLay(Drommel(table).doc->Turn(), card).legal; },
            .drawsOrPasses = true, .keyboardRounds = 25, .keyboardTurns = 5000,
        },
    };
    return games;
}
