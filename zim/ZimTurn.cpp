// What a seat may do in its turn and what each card does.
#include "zim/ZimEngine.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "zim/ComputerChoice.h"
#include "zim/ZimChooser.h"
#include "shell/TableScreen.h"
#include "zim/LayVerdict.h"
#include "zim/ZimDoc.h"
#include "zim/ZimTexts.h"
#include "zim/ZimResources.h"

using namespace zim;

namespace {

// Suit codes: 1 Karo, 2 Herz, 3 Kreuz, 4 Pik.
int WishStatusText(int suit)
{
    // The default takes suit 4, so a code outside 1 to 4 would read as Pik too.
    switch (suit) {
    case 2:
        return TEXT_TO_LAY_HERZ;
    case 1:
        return TEXT_TO_LAY_KARO;
    case 3:
        return TEXT_TO_LAY_KREUZ;
    default:
        return TEXT_TO_LAY_PIK;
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

void CZimEngine::Warn(int germanId)
{
    m_doc.PlaySound(SOUND_WRONG);
    m_doc.platform.MessageBox(Text(germanId));
}

void CZimEngine::MoveBackToHand(int number)
{
    CPlayer& player = m_doc.Current();
    MoveCard(number, player.HandX, player.HandY);
    LayoutHand(m_doc.CurrentSeat, true);
}

// Only asks. CanLay starts from the same answer but also shows messages, plays sounds and may move
// the card.
CLayVerdict CZimEngine::Verdict(int card) const
{
    const CCard& laid = m_doc.Card(card);
    return JudgeLay(m_doc.Turn(), m_doc.settings, laid.suit, laid.rank);
}

int CZimEngine::CanLay(int card)
{
    CLayVerdict verdict = Verdict(card);
    // Every refusal that has a text is shown, not just the first; 0 marks an empty slot. The
    // seven's sound has its place right after the first slot, even if that one is empty.
    for (std::size_t index = 0; index < verdict.refusals.size(); ++index) {
        if (verdict.refusals[index] != 0)
            Warn(verdict.refusals[index]);
        if (index == 0 && verdict.sevenOnSeven)
            m_doc.PlaySound(SOUND_SEVEN_ON_SEVEN);
    }
    if (verdict.backToHand)
        MoveBackToHand(card);
    return verdict.legal ? 1 : 0;
}

// Carries a lay through to the end of the turn: the card leaves the hand, takes effect, goes on
// the pile, a jack gets its wish, and then the seat goes out or the next one follows. It does not
// check the rules itself; that is for Verdict or CanLay beforehand. A computer's turn starts
// inside this call, so the current seat and the pile may have changed further when it returns.
void CZimEngine::LayCard(int number, int glide)
{
    if (onLay)
        onLay(m_doc.CurrentSeat, number);
    record.Event("lay", {m_doc.CurrentSeat, number});
    m_movingCard = number;
    CCard& card = m_doc.Card(number);
    int owner = card.owner;
    m_passesWithoutCards = 0;
    if (card.rank == RANK_EIGHT)
        m_doc.EightServed = 0;
    card.covered = 0;
    if (glide != 0) {
        LayoutHand(owner, false);
        MoveCard(number, m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    } else {
        m_screen.MoveCard(card, m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    }
    PlaySound(SOUND_CARD);
    m_doc.TakeFromSeat(number);
    card.ShowBack(0);
    if (card.rank == RANK_SEVEN) {
        m_doc.PendingDraws += 2;
        m_doc.SevenActive = 1;
        if (m_doc.Current().Computer != 0)
            m_doc.PlaySound(SOUND_COMPUTER_SEVEN);
        ShowStatus();
    }
    m_doc.FirstJackFree = 0;
    m_doc.DiscardPile.Push(number);
    // Repainted once the card is the pile's top, no longer drawn over the old one.
    m_screen.RepaintPile(m_doc.DiscardPile);
    // Any lay ends the old wish. This must come before ChooseWish, or a jack's new wish would be
    // wiped out.
    m_doc.WishedSuit = 0;
    ShowStatus();
    if (card.rank == RANK_JACK)
        ChooseWish();
    m_movingCard = 0;
    // Checked after the wish, so a jack laid as the last card still names a suit.
    if (m_doc.Current().hand.GetCount() == 0) {
        SeatFinished(m_doc.CurrentSeat);
    } else {
        NextSeat();
        if (m_doc.Current().Computer != 0)
            ComputerTurn();
    }
}

// Gives the current seat one card. Returns 0 if the draw is refused, but 1 both for a drawn card
// and when nothing is left to draw; in the latter case HasDrawn stays as it was.
int CZimEngine::DrawCard(int toHand)
{
    CPlayer& player = m_doc.Current();
    // After two sevens 4 cards are owed: the first draw leaves 3, and further draws pass this test
    // until the debt is 0, when the next one is refused.
    if (player.HasDrawn != 0 && m_doc.PendingDraws == 0) {
        Warn(TEXT_DRAWING_TOO_MUCH);
        return 0;
    }
    int top = m_doc.DiscardPile.Top();
    if (top > 0 && m_doc.Card(top).rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight != 0 && m_doc.EightServed == 0) {
        Warn(TEXT_NO_DRAW_ON_EIGHT);
        return 0;
    }
    if (m_doc.DrawPile.CardCount() <= 0) {
        RefillDrawPile();
        // An empty pile counts as spent only if the refill brought nothing. OnNextPlayer reads
        // hasCards to allow a pass without a draw.
        if (m_doc.DrawPile.CardCount() <= 0) {
            m_screen.RepaintPile(m_doc.DrawPile);
            m_doc.DrawPile.hasCards = 0;
        }
    }
    if (m_doc.DrawPile.hasCards != 1) {
        // Nothing left to draw this round: the seat is let off what it owes,
        // so that it can pass.
        record.Event("nodraw", {m_doc.CurrentSeat});
        if (m_doc.PendingDraws != 0) {
            m_doc.PendingDraws = 0;
            ShowStatus();
        }
        return 1;
    }
    int number = m_doc.DrawPile.DrawRandom();
    m_movingCard = number;
    CCard& card = m_doc.Card(number);
    if (player.Computer != 0)
        card.ShowBack(1);
    if (m_doc.PendingDraws > 0) {
        --m_doc.PendingDraws;
        ShowStatus();
    }
    if (toHand != 0)
        MoveCard(number, player.HandX, player.HandY);
    else
        card.SetPosition(player.HandX, player.HandY);
    m_doc.GiveToSeat(number, m_doc.CurrentSeat);
    record.Event("draw", {m_doc.CurrentSeat, number});
    player.HasDrawn = 1;
    m_doc.DrawnThisClick = 1;
    return 1;
}

void CZimEngine::ChooseWish()
{
    if (m_doc.Current().Computer != 0) {
        m_doc.WishedSuit = chooser != nullptr ? chooser->ChooseWish(m_doc) : MostHeldSuit(m_doc);
    } else {
        m_doc.PlaySound(SOUND_HMM);
        int suit = m_chooseSuit ? m_chooseSuit(m_doc.settings.LanguageBase) : 1;
        // A missing chooser or an answer outside 1 to 4 becomes 1, Karo, so the wish is a real
        // suit in any case.
        m_doc.WishedSuit = suit >= 1 && suit <= 4 ? suit : 1;
    }
    record.Event("wish", {m_doc.CurrentSeat, m_doc.WishedSuit});
    ShowStatus();
}

void CZimEngine::ShowStatusNow()
{
    // Stands before the Watched test, so the sound is asked for even when nobody watches. Owed
    // draws keep it silent.
    if (m_doc.WishedSuit != 0 && m_doc.settings.SoundOn != 0 && m_doc.PendingDraws == 0)
        m_doc.PlaySound(WishSound(m_doc.WishedSuit, m_doc.German()));
    if (!m_screen.Watched())
        return;
    std::string text;
    // A wish is shown ahead of owed draws; with neither, the blank replaces the old text.
    if (m_doc.WishedSuit != 0) {
        text = Text(WishStatusText(m_doc.WishedSuit));
    } else if (m_doc.PendingDraws > 0) {
        text = Text(TEXT_TO_DRAW) + " " + std::to_string(m_doc.PendingDraws);
    } else {
        text = " ";
    }
    m_doc.platform.SetStatusText(1, text);
    m_doc.platform.UpdateStatusBar();
}

void CZimEngine::OnNextPlayer()
{
    if (m_frame.ComputerBusy != 0) {
        m_doc.platform.MessageBox(Text(TEXT_COMPUTER_BUSY));
        return;
    }
    int top = m_doc.DiscardPile.Top();
    // Tested before the drawing rules: DrawCard refuses a card on such an eight, so demanding a
    // draw first would leave a player without an eight stuck.
    if (top > 0 && m_doc.Card(top).rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight != 0 && m_doc.EightServed == 0) {
        // Goes through TurnPassed as the computer's pass does, so that it
        // counts among the passes that end a round with nothing to draw.
        m_doc.EightServed = 1;
        m_doc.PlaySound(SOUND_MISS_TURN);
        TurnPassed("skip");
        return;
    }
    // Otherwise the seat must have drawn all it owes: with one of two cards drawn, HasDrawn is 1
    // but PendingDraws is still 1, and the pass is refused.
    bool drawPileSpent = m_doc.DrawPile.hasCards == 0;
    if (drawPileSpent) {
        // Nothing can be drawn any more: passing is all that is left, and a
        // seven's draws end with it, as after drawing them.
        m_doc.PendingDraws = 0;
        m_doc.SevenActive = 0;
    } else if (m_doc.Current().HasDrawn == 0 || m_doc.PendingDraws != 0) {
        m_doc.platform.MessageBox(Text(TEXT_DRAW_FIRST));
        return;
    }
    TurnPassed("pass");
}

void CZimEngine::EndTurnAfterDraw()
{
    record.Event("pass", {m_doc.CurrentSeat});
    // Cleared before the turn moves on, since the next seat may be a computer that plays inside
    // this very call.
    m_doc.SevenActive = 0;
    NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
