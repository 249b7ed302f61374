// What a seat may lay and what laying and drawing do.
#include "drommel/DrommelEngine.h"

#include "drommel/DrommelCard.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelMessages.h"
#include "drommel/DrommelSound.h"
#include "drommel/DrommelTexts.h"
#include "drommel/TurnRules.h"
#include "platform/Platform.h"
#include "shell/TableScreen.h"

using namespace drommel;

CDrommelVerdict CDrommelEngine::Verdict(int card) const
{
    return ::CanLay(m_doc.Turn(), card);
}

int CDrommelEngine::CanLay(int card)
{
    CDrommelVerdict verdict = Verdict(card);
    if (verdict.legal)
        return 1;
    PlaySound(verdict.sound);
    m_doc.platform.MessageBox(Text(verdict.message));
    return 0;
}

void CDrommelEngine::LayCard(int number, int glide)
{
    LayCard(number, glide, m_doc.Turn());
}

void CDrommelEngine::LayCard(int number, int glide, const CDrommelTurn& before)
{
    if (onLay)
        onLay(m_doc.CurrentSeat, number);
    record.Event("lay", {m_doc.CurrentSeat, number});
    CCard& card = m_doc.Card(number);
    int seat = card.owner;
    m_movingCard = number;
    m_idleTurns = 0;
    card.covered = 0;
    if (glide != 0) {
        LayoutHand(seat, false);
        MoveCard(card, m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    } else {
        m_screen.MoveCard(card, m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    }
    PlaySound(SOUND_CARD);
    m_doc.TakeFromSeat(number);
    card.ShowBack(0);
    // On the pile before any message, so that a resize meanwhile keeps it in place.
    m_doc.DiscardPile.Push(number);
    m_screen.RepaintPile(m_doc.DiscardPile);
    m_movingCard = 0;
    if (ClubNineDeducts(before, number))
        ClubNineDeduction(seat);
    if (number == NINE_OF_SPADES && before.rules.RuleSpadeNineLocks)
        PlaySound(SOUND_SPADE_NINE);
    if (number == NINE_OF_CLUBS && before.rules.RuleClubNinePenalty)
        PlaySound(SOUND_CLUB_NINE);
    if (m_watched)
        ShowNineStatus(CDrommelTurn{.top = number, .rules = before.rules});
    if (m_doc.Seat(seat).hand.GetCount() == 0)
        SeatFinished(seat);
    else if (m_doc.Current().Computer != 0)
        ComputerTurn();
}

// Laid on the club nine: 9 points for every card still held, also 0.
void CDrommelEngine::ClubNineDeduction(int seat)
{
    CPlayer& player = m_doc.Seat(seat);
    int penalty = ::ClubNineDeduction(player.hand.GetCount());
    PlaySound(SOUND_DEDUCTION);
    if (m_doc.platform.ShowsMessages())
        m_doc.platform.MessageBox(DeductionMessage(m_strings, m_doc.settings.LanguageBase, penalty, player.Name));
    player.Score -= penalty;
    record.Event("minus", {seat, penalty});
    m_screen.RepaintAll();
}

int CDrommelEngine::DrawCard(int toHand)
{
    CCardPile& pile = m_doc.DrawPile;
    if (pile.CardCount() <= 0) {
        RefillDrawPile();
        // The pile is back as soon as a refill finds cards for it.
        pile.hasCards = pile.CardCount() > 0 ? 1 : 0;
        if (pile.hasCards == 0) {
            m_screen.RepaintPile(pile);
            if (!m_exhaustionShown) {
                m_exhaustionShown = true;
                m_doc.platform.MessageBox(Text(TEXT_ALL_CARDS_OUT));
            }
        }
    }
    // The top card stays as it was, and with it the nine warning.
    int number = pile.hasCards != 0 ? pile.DrawRandom() : -1;
    if (number < 0) {
        record.Event("nodraw", {m_doc.CurrentSeat});
        return 0;
    }
    record.Event("draw", {m_doc.CurrentSeat, number});
    CPlayer& player = m_doc.Current();
    CCard& card = m_doc.Card(number);
    m_movingCard = number;
    if (player.Computer != 0)
        card.ShowBack(1);
    if (toHand != 0)
        MoveCard(card, player.HandX, player.HandY);
    card.SetPosition(player.HandX, player.HandY);
    m_doc.GiveToSeat(number, m_doc.CurrentSeat);
    m_movingCard = 0;
    return 1;
}

void CDrommelEngine::PersonDraws()
{
    CSequence sequence(*this);
    int drew = DrawCard(1);
    LayoutHand(m_doc.CurrentSeat, true);
    TurnEnds(drew != 0);
}

// After a draw, or an attempt when nothing is left: the turn passes, unless
// a whole lap of the seats in the round went by without a card laid or
// drawn, which ends the round without points.
void CDrommelEngine::TurnEnds(bool drew)
{
    if (drew)
        m_idleTurns = 0;
    else if (++m_idleTurns >= m_doc.SeatsInRound()) {
        EndRound();
        return;
    }
    NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}

void CDrommelEngine::ShowNineStatus()
{
    if (m_watched)
        ShowNineStatus(m_doc.Turn());
}

void CDrommelEngine::ShowNineStatus(const CDrommelTurn& turn)
{
    static const std::string blank(" ");
    int text = NineStatusText(turn);
    if (text == NINE_STATUS_UNCHANGED)
        return;
    m_doc.platform.SetStatusText(1, text == NINE_STATUS_BLANK ? blank : Text(text));
    m_doc.platform.UpdateStatusBar();
}
