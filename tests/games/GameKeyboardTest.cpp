// Playing with the keys and the double click on each program's table: the
// same rule checks, messages and moves as the right button, the focus
// walking the hand, and nothing while something runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "shell/HandMark.h"
#include "tests/games/TableGames.h"
#include "tests/support/RecordingDrawContext.h"

namespace {

// A table of the game with its people seated and dealt.
class GameKeys : public TableGameTest {
protected:
    // Clearing the records comes last, so whatever seating the people and the start have written
    // doesn't count in a test's messages or timeline.
    void SetUp() override
    {
        Fresh();
        Game().seatPeople(T());
        T().Start();
        T().ClearRecords();
    }
    // Copies the card numbers in hand order. The vector is a snapshot and doesn't follow later
    // moves, so tests call this again after arranging a new position.
    std::vector<int> HandOf(int seat)
    {
        std::vector<int> cards;
        Doc().Seat(seat).hand.ForEach([&](int card) { cards.push_back(card); });
        return cards;
    }
};

INSTANTIATE_TEST_SUITE_P(Programs, GameKeys, ::testing::ValuesIn(TableGames()), TableGameName);

TEST_P(GameKeys, TheFocusWalksThePersonsHandBothWaysAndWraps)
{
    Game().arrangeHand(T());
    const std::vector<int> hand = HandOf(0);
    ASSERT_EQ(hand.size(), 3u);
    CCardTableView& view = T().Table();
    // FocusedCard() answers 0 while no focus is shown, so 0 can't serve as a card number here.
    EXPECT_EQ(view.FocusedCard(), 0) << "no focus before a key";
    T().Key(VK_RIGHT);
    EXPECT_EQ(view.FocusedCard(), hand[0]) << "the first key shows the focus where it is";
    T().Key(VK_RIGHT);
    // Tab steps forward just as the right arrow does: the two keys together go from hand[0] over
    // hand[1] to hand[2].
    T().Key(VK_TAB);
    EXPECT_EQ(view.FocusedCard(), hand[2]);
    T().Key(VK_RIGHT);
    EXPECT_EQ(view.FocusedCard(), hand[0]) << "past the end it starts again";
    T().Key(VK_LEFT);
    EXPECT_EQ(view.FocusedCard(), hand[2]);
    T().Key(VK_BACKTAB);
    EXPECT_EQ(view.FocusedCard(), hand[1]);
    T().Key(VK_END);
    EXPECT_EQ(view.FocusedCard(), hand[2]);
    T().Key(VK_HOME);
    EXPECT_EQ(view.FocusedCard(), hand[0]);
    T().Key(VK_RIGHT);
    // The right arrow has moved the focus from hand[0] to hand[1] before Escape. Hiding keeps that
    // position, so the next arrow shows hand[1] again and doesn't step on to hand[2].
    T().Key(VK_ESCAPE);
    EXPECT_EQ(view.FocusedCard(), 0) << "Escape hides it";
    T().Key(VK_RIGHT);
    EXPECT_EQ(view.FocusedCard(), hand[1]) << "and it comes back where it was";
    const CHeadlessTable::Spot bare = Game().bareTable;
    // A press and release on bare table plays nothing, so the hidden focus is the only effect, and
    // no message may appear.
    view.OnLButtonDown(MK_LBUTTON, bare.x, bare.y);
    view.OnLButtonUp(0, bare.x, bare.y);
    EXPECT_EQ(view.FocusedCard(), 0) << "the mouse hides it too";
    EXPECT_EQ(T().Messages(), "");
}

TEST_P(GameKeys, TheFocusOutlineLiesRoundTheVisiblePartOfTheCard)
{
    Game().arrangeHand(T());
    // The middle card of three is partly hidden by its neighbour, so its outline is COVERED_WIDTH
    // wide, not a whole card.
    const int covered = HandOf(0)[1];
    ASSERT_TRUE(T().FocusOn(covered));
    CRecordingDrawContext dc;
    T().Table().OnPaint(dc);
    const CCard& card = Doc().Card(covered);
    // A dark frame outside a light one, round the covered card's strip.
    CRect outer{card.x - OUTLINE_WIDTH, card.y - OUTLINE_WIDTH, card.x + COVERED_WIDTH + OUTLINE_WIDTH,
                card.y + CARD_HEIGHT + OUTLINE_WIDTH};
    // Looks for a fill with exactly this rectangle and colour; a larger fill that merely contains
    // it doesn't count.
    auto filled = [&](CRect rect, CColor color) {
        return std::any_of(dc.fills.begin(), dc.fills.end(),
                           [&](const auto& fill) { return fill.rect == rect && fill.color == color; });
    };
    // The top edges stand for the whole frame. With outer.top at 50, the black strip runs from 50
    // to 52 and the white one from 52 to 54, drawn in by 2 at both sides.
    EXPECT_TRUE(filled({outer.left, outer.top, outer.right, outer.top + 2}, CColor{0, 0, 0}));
    EXPECT_TRUE(filled({outer.left + 2, outer.top + 2, outer.right - 2, outer.top + 4}, CColor{255, 255, 255}));
    // The invalidated area covers the outline, so moving the focus leaves nothing behind.
    T().host.invalidations.clear();
    T().Key(VK_RIGHT);
    // One single invalidation has to contain the whole outline. Several small ones that cover it
    // only together would fail here.
    EXPECT_TRUE(std::any_of(T().host.invalidations.begin(), T().host.invalidations.end(), [&](const auto& done) {
        return done.rect.left <= outer.left && done.rect.top <= outer.top && done.rect.right >= outer.right &&
               done.rect.bottom >= outer.bottom;
    }));
}

TEST_P(GameKeys, KeysTheGameHasNoUseForDoNothing)
{
    Game().arrangeHand(T());
    const std::string before = T().State();
    // State and timeline are compared after each key, so a failure names the key that caused it.
    for (int key : Game().idleKeys) {
        T().Key(key);
        EXPECT_EQ(T().State(), before) << char(key);
        EXPECT_TRUE(T().Timeline().empty()) << char(key);
    }
}

// Keys and clicks of both buttons on the person's cards and the piles.
TEST_P(GameKeys, KeysAndClicksDuringTheComputersTurnDoNothingAndAreNotKept)
{
    Game().arrangeComputerTurn(T());
    // Showing playable cards is switched on so that the check for no lifted cards during the
    // computer's turn has something to prove.
    Doc().Play.ShowPlayable = 1;
    int newGameKeys = 0;
    T().Table().SetNewGameKey([&] { ++newGameKeys; });
    const std::string hand = T().HandNames(0);
    const CHeadlessTable::Spot card = T().At(HandOf(0).front());
    bool pressed = false;
    // The wait callback runs inside OfferComputerTurn(), so the input arrives in the middle of the
    // computer's move. It acts once, at the first wait in seat 1's turn; the flag is set before
    // the first key so that a wait caused by the input can't start it all again.
    T().platform.onWait = [&](int) {
        if (pressed || Doc().CurrentSeat != 1)
            return;
        pressed = true;
        for (int key : {int(VK_RIGHT), int(VK_RETURN), int(VK_SPACE), int('D'), int('N'), int(VK_F2), int(VK_ESCAPE)})
            T().Key(key);
        T().Table().OnLButtonDblClk(MK_LBUTTON, card.x, card.y);
        T().LeftClick(card, Game().dropSpot(T()));
        T().RightClick(card);
        const CHeadlessTable::Spot drawPile = CHeadlessTable::Middle(Doc().DrawPile);
        T().LeftClick(drawPile, drawPile);
        EXPECT_TRUE(T().Table().LiftedCards().empty()) << "nothing lifted in the computer's turn";
    };

    T().Table().OfferComputerTurn();

    EXPECT_TRUE(pressed);
    EXPECT_EQ(T().HandNames(0), hand) << "nothing was played or drawn for the person";
    EXPECT_EQ(T().Messages(), "");
    // F2 is the new-game command, whose own guard answers as the menu's does.
    EXPECT_EQ(newGameKeys, 1);
    EXPECT_FALSE(T().host.captured);
    // The turn has come back to the person. Had any of the input been kept for later, the hand or
    // the messages checked above would have changed by now.
    EXPECT_EQ(Doc().CurrentSeat, 0);
}

// A click or a key while the cards are dealt draws, names and plays
// nothing; the cards of that deal jump to their places, the next deal
// glides again.
TEST_P(GameKeys, AClickOrAKeyDuringADealHurriesItAndDoesNothingElse)
{
    Doc().Common().AnimateCards = 1;
    T().host.glideFrames = 0;
    T().Table().NewRound();
    // An undisturbed deal gives the frame count to measure against. It must exceed 20, because the
    // press comes at about frame 10 and a hurried deal may show just one frame more, which then
    // differs clearly from a full one.
    const int calmFrames = T().host.glideFrames;
    ASSERT_GT(calmFrames, 20);
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        T().ClearRecords();
        T().host.glideFrames = 0;
        const int asked = T().DialogsAsked();
        // -1 means not pressed yet. The callback stores the frame count before it sends the input,
        // so updates caused by the input return at once.
        int framesAtPress = -1;
        T().host.onUpdate = [&] {
            if (framesAtPress >= 0 || T().host.glideFrames < 10)
                return;
            framesAtPress = T().host.glideFrames;
            const CHeadlessTable::Spot drawPile = CHeadlessTable::Middle(Doc().DrawPile);
            if (byKey)
                T().Key(VK_SPACE);
            else
                T().LeftClick(drawPile, drawPile);
        };
        T().Table().NewRound();
        // The callback holds references to variables of this pass of the loop, so it has to go
        // before they do.
        T().host.onUpdate = nullptr;

        ASSERT_GE(framesAtPress, 0);
        // The frame under way is shown; the rest of the deal jumps.
        EXPECT_LE(T().host.glideFrames, framesAtPress + 1);
        // A click or Space that reached the draw pile would leave the person with more than
        // CardsPerPlayer cards.
        EXPECT_EQ(Doc().Seat(0).hand.GetCount(), Doc().Common().CardsPerPlayer) << "no card was drawn";
        EXPECT_EQ(Doc().CurrentSeat, 0);
        EXPECT_EQ(T().DialogsAsked(), asked) << "nothing was named or wished";
        EXPECT_EQ(T().Messages(), "");
        EXPECT_EQ(T().Census().Fault(), "");
    }
    T().host.glideFrames = 0;
    T().Table().NewRound();
    // The hurry must end with its own deal: the next one takes as many frames as the undisturbed
    // one.
    EXPECT_EQ(T().host.glideFrames, calmFrames);
}

TEST_P(GameKeys, F2AsksForANewGameWhenNothingRuns)
{
    int newGameKeys = 0;
    T().Table().SetNewGameKey([&] { ++newGameKeys; });
    T().Key(VK_F2);
    EXPECT_EQ(newGameKeys, 1);
}

// Held with either button, the card goes back to its place on Escape, and
// the button's release then finds nothing to drop.
TEST_P(GameKeys, EscapeLetsGoOfACardHeldWithTheMouse)
{
    for (int button : {MK_LBUTTON, MK_RBUTTON}) {
        SCOPED_TRACE(button == MK_LBUTTON ? "left button" : "right button");
        Game().arrangeHand(T());
        // Only a card the rules allow will do. A refused card would stay in the hand anyway, and
        // the test would prove nothing about Escape.
        std::vector<int> playable;
        for (int card : HandOf(0)) {
            if (Game().mayPlay(T(), card))
                playable.push_back(card);
        }
        ASSERT_FALSE(playable.empty());
        const CCard& held = Doc().Card(playable.front());
        // The position is copied before the drag because held is a reference and follows the card
        // as it moves.
        const int x = held.x;
        const int y = held.y;
        const std::string before = T().State();
        const CHeadlessTable::Spot at = T().At(playable.front());
        const CHeadlessTable::Spot drop = Game().dropSpot(T());
        CCardTableView& view = T().Table();
        // The left button drags the card as far as the drop spot, so without Escape its release
        // there could play it. The right button only needs the press.
        if (button == MK_LBUTTON) {
            view.OnLButtonDown(MK_LBUTTON, at.x, at.y);
            view.OnMouseMove(MK_LBUTTON, drop.x, drop.y);
        } else {
            view.OnRButtonDown(MK_RBUTTON, at.x, at.y);
        }
        ASSERT_TRUE(T().host.captured);
        T().Key(VK_RETURN);
        EXPECT_EQ(T().Messages(), "") << "no key plays while the mouse holds a card";
        T().Key(VK_ESCAPE);
        EXPECT_FALSE(T().host.captured);
        EXPECT_EQ(held.x, x);
        EXPECT_EQ(held.y, y);
        if (button == MK_LBUTTON)
            view.OnLButtonUp(0, drop.x, drop.y);
        else
            view.OnRButtonUp(0, at.x, at.y);
        EXPECT_EQ(T().State(), before);
        EXPECT_EQ(T().Messages(), "");
    }
}

// One case of a game: the right button, then the keys and the double click
// on the same table.
struct CPlayRow {
    // Points into the list from TableGames() and is used long after PlayRows() has returned, so
    // that list must outlive the tests.
    const CTableGame* game;
    std::size_t index;
    const CTableGame::CPlayCase& Case() const { return game->playCases[index]; }
};

// GoogleTest finds this by the argument's type and prints the game and the reason for the case,
// not raw bytes.
void PrintTo(const CPlayRow& row, std::ostream* out)
{
    *out << row.game->name << ": " << row.Case().why;
}

// Flattens the games and their cases into one list: a game with three cases gives rows 0, 1 and 2.
std::vector<CPlayRow> PlayRows()
{
    std::vector<CPlayRow> rows;
    for (const CTableGame& game : TableGames()) {
        for (std::size_t index = 0; index < game.playCases.size(); ++index)
            rows.push_back({&game, index});
    }
    return rows;
}

class GameKeysPlayLikeTheRightButton : public ::testing::TestWithParam<CPlayRow> {
protected:
    void SetUp() override
    {
        const CTableGame& game = *GetParam().game;
        m_table = game.make();
        game.seatPeople(*m_table);
        m_table->Start();
    }
    CHeadlessTable& T() { return *m_table; }
    // Sets the case up; the card it plays.
    int Arrange()
    {
        // Called several times on one table, so a case's arrange function must set up the same
        // position whatever the previous move left. The records are cleared afterwards so that
        // only the move itself is compared.
        int card = GetParam().Case().arrange(T());
        T().ClearRecords();
        return card;
    }
    // What a move left behind, to compare the ways of making it.
    struct Outcome {
        std::vector<std::string> timeline;
        std::string places;
        int current;
        bool captured;
        int dialogsAsked;
        // Compares all the fields, the timeline in its order too: the same events in another order
        // count as a difference.
        bool operator==(const Outcome&) const = default;
        friend void PrintTo(const Outcome& outcome, std::ostream* out)
        {
            for (const std::string& event : outcome.timeline)
                *out << event << " / ";
            *out << outcome.places << " turn " << outcome.current << " captured " << outcome.captured
                 << " dialogs " << outcome.dialogsAsked;
        }
    };
    Outcome Result()
    {
        std::vector<std::string> timeline = T().Timeline();
        // std::unique drops only equal neighbours: A, A, B becomes A, B, while A, B, A stays. It
        // applies to the mouse and the keys alike, so for such a game a doubled event never makes
        // a difference between them.
        if (GetParam().game->rightButtonJudgesTwice)
            timeline.erase(std::unique(timeline.begin(), timeline.end()), timeline.end());
        return {timeline, T().Census().Places(), T().Document().CurrentSeat, T().host.captured, T().DialogsAsked()};
    }

private:
    std::unique_ptr<CHeadlessTable> m_table;
};

TEST_P(GameKeysPlayLikeTheRightButton, EnterSpaceAndTheDoubleClickDoWhatTheRightButtonDoes)
{
    int card = Arrange();
    // Read before the click, because the move may pass the turn on. The card counts as laid when
    // its owner is no longer this seat.
    const int seat = T().Document().CurrentSeat;
    T().RightClick(T().At(card));
    const Outcome byMouse = Result();
    EXPECT_EQ(T().Document().Card(card).owner != seat, GetParam().Case().laid);

    for (int key : {int(VK_RETURN), int(VK_SPACE)}) {
        card = Arrange();
        ASSERT_TRUE(T().FocusOn(card));
        // Cleared once more so that nothing recorded while the focus moved to the card enters the
        // comparison.
        T().ClearRecords();
        T().Key(key);
        EXPECT_EQ(Result(), byMouse) << (key == VK_RETURN ? "Enter" : "Space");
    }

    card = Arrange();
    T().DoubleClick(T().At(card));
    EXPECT_EQ(Result(), byMouse) << "double click after its own press";

    // Some systems send the double click in place of the second press.
    card = Arrange();
    const CHeadlessTable::Spot spot = T().At(card);
    T().Table().OnLButtonDblClk(MK_LBUTTON, spot.x, spot.y);
    // The release completes the click, so a capture left over from the lone double click would
    // show in the outcome.
    T().Table().OnLButtonUp(0, spot.x, spot.y);
    EXPECT_EQ(Result(), byMouse) << "double click alone";
}

INSTANTIATE_TEST_SUITE_P(Programs, GameKeysPlayLikeTheRightButton, ::testing::ValuesIn(PlayRows()),
                         [](const ::testing::TestParamInfo<CPlayRow>& row) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so the index tells a game's rows apart and the free text of the
                             // case stays out.
                             return std::string(row.param.game->name) + "Row" + std::to_string(row.param.index);
                         });

// The person at seat 0 plays round after round with the keys alone while
// the computer plays the others. On every turn the lifted cards are exactly
// those the rules allow, a lifted card is always taken and an unlifted one
// refused with a message.
TEST_P(GameKeys, TheLiftedCardsAreTheRulesVerdictOnEveryTurn)
{
    // A new table with the computer at the other seats.
    Fresh();
    CHeadlessTable& table = T();
    table.Document().Play.ShowPlayable = 1;
    if (Game().keyboardRules)
        Game().keyboardRules(table);
    table.Start();
    const CGameDoc& doc = table.Document();
    // Judges by what is really painted: a card is lifted if its shown image is drawn at its own x
    // but LIFT_HEIGHT above its y. The result is in hand order, as is the allowed list it is
    // compared with.
    auto paintedLifted = [&] {
        CRecordingDrawContext dc;
        table.Table().OnPaint(dc);
        std::vector<int> lifted;
        doc.Seat(0).hand.ForEach([&](int number) {
            const CCard& card = doc.Card(number);
            if (std::any_of(dc.images.begin(), dc.images.end(), [&](const auto& image) {
                    return image.resourceId == card.ShownImage() && image.x == card.x &&
                           image.y == card.y - LIFT_HEIGHT;
                }))
                lifted.push_back(number);
        });
        return lifted;
    };
    int turns = 0;
    int withoutCard = 0;
    int refusals = 0;
    // The limit on turns ends a game that gets stuck; the check on the rounds after the loop then
    // fails.
    while (table.RoundsStarted() < Game().keyboardRounds && turns < Game().keyboardTurns) {
        ++turns;
        // A key must return only after the computer has finished its moves, so each pass finds the
        // person to move and the table idle.
        ASSERT_EQ(doc.CurrentSeat, 0);
        ASSERT_FALSE(table.Busy());
        // When this optional step reports true, it has used up the turn, and the position is read
        // afresh in the next pass.
        if (Game().beforeCard && Game().beforeCard(table))
            continue;
        std::vector<int> allowed;
        std::vector<int> refused;
        doc.Seat(0).hand.ForEach(
            [&](int card) { (Game().mayPlay(table, card) ? allowed : refused).push_back(card); });
        ASSERT_EQ(paintedLifted(), allowed) << "turn " << turns;

        table.ClearRecords();
        table.Key(VK_RIGHT);
        // Tries a forbidden card on turns 3, 6, 9 and so on, if there is one. The refusal costs no
        // turn, so an allowed card can still follow in the same pass.
        if (!refused.empty() && turns % 3 == 0) {
            ASSERT_TRUE(table.FocusOn(refused.front()));
            table.Key(VK_RETURN);
            // The timeline must hold this one box and nothing else, so moving the focus may not
            // leave an event. With a text of 0, any message will do.
            if (Game().refusalText != 0) {
                ASSERT_EQ(table.Timeline(), std::vector<std::string>{table.Box(Game().refusalText)});
            }
            ASSERT_NE(table.Messages(), "") << "an unlifted card is refused with a message";
            ASSERT_EQ(doc.Card(refused.front()).owner, 0);
            ++refusals;
        }
        if (!allowed.empty()) {
            // The choice varies with the turn: on turn 7 with three allowed cards it is index 1.
            const int card = allowed[turns % allowed.size()];
            ASSERT_TRUE(table.FocusOn(card));
            // The card may end the round, and the new deal could give it back to seat 0. A changed
            // round therefore counts as taken, whoever owns the card now.
            const long round = table.RoundsStarted();
            table.Key(VK_RETURN);
            ASSERT_TRUE(table.RoundsStarted() != round || doc.Card(card).owner != 0) << "a lifted card is taken";
            continue;
        }
        ASSERT_TRUE(Game().drawsOrPasses) << "some card may always be played";
        ++withoutCard;
        // Every move is an event of the game, and the last round lists them.
        const std::vector<std::string> before = table.Table().LastRound(LANGUAGE_ENGLISH);
        table.Key('D');
        // D comes first, and N follows only if D changed nothing. After a draw that leaves the
        // turn here, the next pass judges the new hand.
        if (table.Table().LastRound(LANGUAGE_ENGLISH) == before)
            table.Key('N');
        ASSERT_NE(table.Table().LastRound(LANGUAGE_ENGLISH), before) << "drawing or passing moved the game on";
    }
    EXPECT_GE(table.RoundsStarted(), Game().keyboardRounds) << "the game went on";
    EXPECT_GT(turns, 4 * Game().keyboardRounds) << "the person played many turns";
    EXPECT_GT(refusals, 0);
    // Checks both ways: a game with drawing or passing must have needed it at least once, and in
    // any other game a card could be played on every turn judged.
    EXPECT_EQ(withoutCard > 0, Game().drawsOrPasses);
}

} // namespace
