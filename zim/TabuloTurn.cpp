// What a seat may do in its turn and what each card does.
#include "zim/TabuloView.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "zim/ComputerChoice.h"
#include "zim/TabuloDoc.h"
#include "zim/ZimResources.h"

namespace {

// Suit codes: 1 Karo, 2 Herz, 3 Kreuz, 4 Pik.
int WishMessage(int suit)
{
    switch (suit) {
    case 2:
        return 1097;
    case 1:
        return 1098;
    case 3:
        return 1099;
    default:
        return 1100;
    }
}

int WishStatusText(int suit)
{
    switch (suit) {
    case 2:
        return 1104;
    case 1:
        return 1105;
    case 3:
        return 1106;
    default:
        return 1107;
    }
}

int WishSound(int suit, bool german)
{
    switch (suit) {
    case 2:
        return german ? SOUND_HERZ : SOUND_HEARTS;
    case 1:
        return german ? SOUND_KARO : SOUND_DIAMONDS;
    case 3:
        return german ? SOUND_KREUZ : SOUND_CLUBS;
    default:
        return german ? SOUND_PIK : SOUND_SPADES;
    }
}

} // namespace

void CTabuloView::Warn(int germanId)
{
    m_doc.PlaySound(SOUND_WRONG);
    m_doc.platform.MessageBox(Text(germanId));
}

void CTabuloView::MoveBackToHand(int number)
{
    CPlayer& player = m_doc.Current();
    MoveCard(number, player.HandX, player.HandY);
    LayoutHand(m_doc.CurrentSeat, true);
}

// Judges DraggedCard against the top of the discard pile and shows why a card is refused. It puts
// nothing on the pile; LayCard does that and tests nothing itself, so it must come after a 1 from
// here.
int CTabuloView::CanLay()
{
    // A free jack lifts every check below, until LayCard clears the flag with the next card.
    if (m_doc.settings.RuleAnythingOnFirstJack != 0 && m_doc.FirstJackFree != 0)
        return 1;
    int top = m_doc.DiscardPile.Top();
    if (top <= 0)
        return 1;
    const CCard& card = m_doc.Card(DraggedCard);
    const CCard& onTop = m_doc.Card(top);
    CPlayer& player = m_doc.Current();

    // Without the lay-after-draw rule a card drawn with this press may not be laid in the same
    // move.
    if (m_doc.DrawnThisClick != 0 && m_doc.settings.RuleLayAfterDraw == 0) {
        Warn(1091);
        MoveBackToHand(DraggedCard);
        return 0;
    }
    int legal = 1;
    bool jackAllowed = m_doc.settings.RuleJackAlways != 0 && card.rank == RANK_JACK;
    // While a wish stands this test lets everything through and the wish test below decides. Karo
    // jack on top, Pik wished: a Pik ten matches neither rank nor suit, yet is legal.
    if (card.rank != onTop.rank && card.suit != onTop.suit && m_doc.WishedSuit == 0 && !jackAllowed) {
        Warn(1092);
        legal = 0;
    }
    if (m_doc.settings.RuleLayAfterDraw != 0 && legal != 0 && onTop.rank == RANK_SEVEN && m_doc.PendingDraws > 0) {
        if (player.HasDrawn != 0) {
            Warn(1093);
            legal = 0;
        }
        if (card.rank == RANK_SEVEN) {
            m_doc.PlaySound(SOUND_SEVEN_ON_SEVEN);
        } else {
            Warn(1094);
            legal = 0;
        }
    }
    // Here SevenActive, not PendingDraws, binds the seat: it stays set until the draws are done,
    // and a seat that has begun to draw can no longer answer with a seven.
    if (m_doc.settings.RuleLayAfterDraw == 0 && legal != 0 && onTop.rank == RANK_SEVEN && m_doc.SevenActive != 0) {
        if (card.rank == RANK_SEVEN && player.HasDrawn == 0) {
            m_doc.PlaySound(SOUND_SEVEN_ON_SEVEN);
        } else {
            Warn(1095);
            MoveBackToHand(DraggedCard);
            legal = 0;
        }
    }
    // An eight not yet served asks for another eight; the other way out is OnNextPlayer, which
    // marks it served.
    if (legal != 0 && onTop.rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight != 0 && m_doc.EightServed == 0 &&
        card.rank != RANK_EIGHT) {
        Warn(1096);
        legal = 0;
    }
    if (legal != 0 && m_doc.WishedSuit != 0 && card.suit != m_doc.WishedSuit && card.rank != RANK_JACK) {
        Warn(WishMessage(m_doc.WishedSuit));
        legal = 0;
    }
    return legal;
}

void CTabuloView::LayCard(int glide)
{
    int number = DraggedCard;
    CCard& card = m_doc.Card(number);
    int owner = card.owner;
    m_passesWithoutCards = 0;
    if (card.rank == RANK_EIGHT)
        m_doc.EightServed = 0;
    card.covered = 0;
    // For a glide the hand closes up first and the card flies to the pile; otherwise the mouse has
    // brought it there already and it only snaps into place.
    if (glide != 0) {
        LayoutHand(owner, false);
        MoveCard(number, m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    } else {
        card.MoveTo(*this, m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    }
    m_doc.PlaySound(SOUND_CARD);
    m_doc.Seat(owner).RemoveFromHand(number);
    card.owner = -1;
    card.inHand = 0;
    card.ShowBack(0);
    m_doc.DiscardPile.Invalidate(*this);
    if (card.rank == RANK_SEVEN) {
        // Sevens add up: the first makes 2 draws, a seven on it 4, a third 6.
        m_doc.PendingDraws += 2;
        m_doc.SevenActive = 1;
        if (m_doc.Current().Computer != 0)
            m_doc.PlaySound(SOUND_COMPUTER_SEVEN);
        ShowStatus();
    }
    m_doc.FirstJackFree = 0;
    m_doc.DiscardPile.Push(number);
    // The old wish ends with any card laid; a jack sets a new one just below, after the clearing.
    m_doc.WishedSuit = 0;
    ShowStatus();
    if (card.rank == RANK_JACK)
        ChooseWish();
    DraggedCard = 0;
    if (m_doc.Current().hand.GetCount() == 0) {
        SeatFinished(m_doc.CurrentSeat);
    } else {
        m_doc.NextSeat(*this);
        if (m_doc.Current().Computer != 0)
            ComputerTurn();
    }
}

// Returns 0 for a refused draw and 1 otherwise, even when no card is left; OnLButtonDown tells
// from DraggedCard whether one came.
int CTabuloView::DrawCard(int toHand)
{
    CPlayer& player = m_doc.Current();
    if (player.HasDrawn != 0 && m_doc.PendingDraws == 0) {
        Warn(1102);
        return 0;
    }
    int top = m_doc.DiscardPile.Top();
    if (top > 0 && m_doc.Card(top).rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight != 0 && m_doc.EightServed == 0) {
        Warn(1103);
        return 0;
    }
    // The refill keeps back the top discard, so it can bring nothing. hasCards then drops to 0,
    // and OnNextPlayer lets seats pass without drawing.
    if (m_doc.DrawPile.cardCount <= 0) {
        RefillDrawPile();
        if (m_doc.DrawPile.cardCount <= 0) {
            m_doc.DrawPile.Invalidate(*this);
            m_doc.DrawPile.hasCards = 0;
        }
    }
    if (m_doc.DrawPile.hasCards != 1) {
        // Nothing left to draw this round: the seat is let off what it owes,
        // so that it can pass.
        if (m_doc.PendingDraws != 0) {
            m_doc.PendingDraws = 0;
            ShowStatus();
        }
        return 1;
    }
    int number = m_doc.DrawPile.DrawRandom();
    DraggedCard = number;
    CCard& card = m_doc.Card(number);
    if (player.Computer != 0)
        card.ShowBack(1);
    // After one seven: the first draw leaves 1 owed, so the second is let through although
    // HasDrawn is set; with 0 owed a third is refused.
    if (m_doc.PendingDraws > 0) {
        --m_doc.PendingDraws;
        ShowStatus();
    }
    if (toHand != 0)
        MoveCard(number, player.HandX, player.HandY);
    else
        card.SetPosition(player.HandX, player.HandY);
    card.owner = m_doc.CurrentSeat;
    card.inHand = 1;
    player.AddToHand(number);
    player.HasDrawn = 1;
    m_doc.DrawnThisClick = 1;
    return 1;
}

void CTabuloView::ChooseWish()
{
    if (m_doc.Current().Computer != 0) {
        m_doc.WishedSuit = MostHeldSuit(m_doc);
    } else {
        m_doc.PlaySound(SOUND_HMM);
        // No chooser, or an answer outside 1 to 4, gives suit 1, so a jack laid by a person leaves
        // a wish in any case.
        int suit = m_chooseSuit ? m_chooseSuit(m_doc.settings.LanguageBase) : 1;
        m_doc.WishedSuit = suit >= 1 && suit <= 4 ? suit : 1;
    }
    ShowStatus();
}

void CTabuloView::ShowStatus()
{
    std::string text;
    if (m_doc.WishedSuit != 0) {
        text = Text(WishStatusText(m_doc.WishedSuit));
        // With sounds on, each call during a wish asks for the suit's sound again, except while
        // draws are owed.
        if (m_doc.settings.SoundOn != 0 && m_doc.PendingDraws == 0)
            m_doc.PlaySound(WishSound(m_doc.WishedSuit, m_doc.German()));
    } else if (m_doc.PendingDraws > 0) {
        text = Text(1108) + " " + std::to_string(m_doc.PendingDraws);
    } else {
        text = " ";
    }
    m_doc.platform.SetStatusText(1, text);
    m_doc.platform.UpdateStatusBar();
}

void CTabuloView::OnNextPlayer()
{
    if (m_frame.ComputerBusy != 0) {
        m_doc.platform.MessageBox(Text(1137));
        return;
    }
    int top = m_doc.DiscardPile.Top();
    if (top > 0 && m_doc.Card(top).rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight != 0 && m_doc.EightServed == 0) {
        // Goes through TurnPassed as the computer's pass does, so that it
        // counts among the passes that end a round with nothing to draw.
        m_doc.EightServed = 1;
        m_doc.PlaySound(SOUND_MISS_TURN);
        TurnPassed();
        return;
    }
    bool drawPileSpent = m_doc.DrawPile.hasCards == 0;
    if (drawPileSpent) {
        // Nothing can be drawn any more: passing is all that is left, and a
        // seven's draws end with it, as after drawing them.
        m_doc.PendingDraws = 0;
        m_doc.SevenActive = 0;
    } else if (m_doc.Current().HasDrawn == 0 || m_doc.PendingDraws != 0) {
        // Having drawn is not enough after a seven: with 2 owed and one card taken, 1 is still
        // open and the pass is refused.
        m_doc.platform.MessageBox(Text(1116));
        return;
    }
    TurnPassed();
}
