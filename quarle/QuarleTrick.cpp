// Playing a card into the trick, finishing a trick, and seats running out
// of cards.
#include "quarle/QuarleEngine.h"

#include "platform/Platform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"
#include "quarle/RoundScore.h"
#include "quarle/TrickRules.h"
#include "shell/BusyScope.h"
#include "shell/TableScreen.h"

using namespace quarle;

namespace {
// Pauses around the end of a trick, in milliseconds: one before collecting starts, one after each
// collected card.
constexpr int TRICK_WINNER_PAUSE_MS = 250;
constexpr int COLLECT_PAUSE_MS = 150;
} // namespace

bool CQuarleEngine::Allows(int card) const
{
    // The leading :: reaches the free function; without it the member IsLegal(int) would hide it.
    return ::IsLegal(m_doc.Current().hand, card, m_trick, m_doc.HittingRank, m_doc.TrumpSuit,
                     m_doc.settings.RuleTrumpOnTrump != 0);
}

bool CQuarleEngine::IsLegal(int card)
{
    if (Allows(card))
        return true;
    // A refusal brings up this box, so code that only wants to know, such as the view's MayPlay,
    // asks Allows.
    m_doc.platform.MessageBox(Text(TEXT_TRUMP_ON_TRUMP));
    return false;
}

void CQuarleEngine::PlayCard(int number, bool glide)
{
    CBusyScope busy(m_frame);
    int seat = m_doc.CurrentSeat;
    if (onPlay)
        onPlay(seat, number);
    record.Event("lay", {seat, number});
    m_movingCard = number;
    CCard& card = m_doc.Card(number);
    CCardPile& place = m_doc.TrickPlaces[seat];
    card.covered = 0;
    if (glide) {
        LayoutHand(seat, false);
        GlideOrMove(card, place.x, place.y);
    } else {
        m_screen.MoveCard(card, place.x, place.y);
    }
    PlaySound(SOUND_CARD);
    m_doc.TakeFromSeat(number);
    card.ShowBack(0);
    m_screen.RepaintPile(place);
    place.Push(number);
    if (m_doc.Seat(seat).hand.GetCount() == 0)
        record.Event("out", {seat});
    ShowChoices();
    // When this returns true, FinishTrick has already made the winner the current seat. The lines
    // below then look at the winner's hand, and NextSeat is skipped so that the winner leads.
    bool complete = EvaluateTrick(number);
    m_movingCard = 0;
    if (StopRequested)
        return;
    if (m_doc.Current().hand.GetCount() == 0) {
        SeatOutOfCards();
        return;
    }
    if (!complete)
        NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}

bool CQuarleEngine::EvaluateTrick(int number)
{
    m_trick.Add(m_doc.CurrentSeat, number);
    // The standing is carried along card by card, so it must take the same cards in the same order
    // as m_trick: the first hitting card beats later ones outside the trump suit.
    TakeCard(m_standing, m_doc.CurrentSeat, number, m_doc.HittingRank, m_doc.TrumpSuit);
    if (m_trick.Count() < m_doc.PlayingSeats())
        return false;
    FinishTrick();
    return true;
}

void CQuarleEngine::FinishTrick()
{
    CBusyScope busy(m_frame);
    // Read before ResetTrick, which puts TrickWinner back to -1.
    int winner = m_standing.TrickWinner;
    if (onTrickWon)
        onTrickWon(winner);
    record.Event("trick", {winner});
    CPlayer& player = m_doc.Seat(winner);
    bool showBox = m_doc.settings.ShowTrickWinner != 0 && m_doc.platform.ShowsMessages();
    if (showBox || m_screen.Watched()) {
        // The pane says what the box says, while it stands.
        std::string text = Text(TEXT_TRICK_GOES_TO) + " " + player.Name;
        SetStatus(0, text);
        if (showBox)
            m_doc.platform.MessageBox(text);
    }
    m_doc.platform.Wait(TRICK_WINNER_PAUSE_MS);
    CollectTrick();
    // The next trick begins: its winner is not known yet.
    SetStatus(0, TEXT_READY);
    ++player.Tricks;
    if (m_doc.settings.RuleTrickPoints != 0)
        player.Score += POINTS_PER_TRICK;
    m_doc.CurrentSeat = winner;
    m_screen.RepaintAll();
    ResetTrick();
}

// Both go together: a HitInTrick left from the last trick would keep every card but the trump
// hitting card from winning the next one.
void CQuarleEngine::ResetTrick()
{
    m_trick.Clear();
    m_standing = CTrickStanding();
}

void CQuarleEngine::CollectTrick()
{
    CCardPile& won = m_doc.WonPile;
    for (CCardPile& place : m_doc.TrickPlaces) {
        int number = place.Top();
        // An empty place gives no positive number and is passed over.
        if (number <= 0)
            continue;
        CCard& card = m_doc.Card(number);
        m_movingCard = number;
        GlideOrMove(card, won.x, won.y);
        card.SetPosition(won.x, won.y);
        place.RemoveTop();
        m_screen.RepaintPile(place);
        won.Push(number);
        // No seat has index -1, so the view's ownership tests no longer match this card.
        card.owner = -1;
        // Cleared before the repaint, because OnPaint leaves the moving card out of the pile.
        m_movingCard = 0;
        // The card is the won pile's top now, no longer drawn over the old one.
        m_screen.RepaintPile(won);
        m_doc.platform.Wait(COLLECT_PAUSE_MS);
    }
}

void CQuarleEngine::SeatOutOfCards()
{
    // The count is taken while the current seat still belongs to it. With two seats left it is 2
    // and the turn passes on; when the last one empties its hand it is 1 and the round ends.
    int inRound = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        inRound += m_doc.Seat(seat).InRound != 0 ? 1 : 0;
    m_doc.Current().InRound = 0;
    if (inRound <= 1) {
        EndRound();
        return;
    }
    NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
