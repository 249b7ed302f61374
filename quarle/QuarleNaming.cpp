// Naming the hitting rank and the trump at the start of a round.
#include "quarle/QuarleEngine.h"
#include "shell/TableScreen.h"

#include "platform/Platform.h"
#include "quarle/ComputerChoice.h"
#include "quarle/NamingTexts.h"
#include "quarle/QuarleChooser.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"
#include "shell/BusyScope.h"

using namespace quarle;

using CWhat = CNamingRequest::CWhat;

// The busy test also turns away a second request while a naming is already under way, before the
// rank has been stored.
bool CQuarleEngine::AwaitsHumanNaming() const
{
    return m_doc.HittingRank == 0 && m_doc.Current().Computer == 0 && !Busy() && !StopRequested;
}

bool CQuarleEngine::NamingDone() const
{
    return m_doc.HittingRank != 0 && m_doc.TrumpSuit != 0;
}

bool CQuarleEngine::PersonAtTable() const
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays != 0 && m_doc.Seat(seat).Computer == 0)
            return true;
    }
    return false;
}

// Answers the namer's value unchecked, so callers that use it must test its range. Without a namer
// the preselection is the answer.
int CQuarleEngine::Name(CWhat what, int textId, int preselected, bool readOnly)
{
    // With the computer at every seat (the demo) nobody is there to confirm
    // a computer's choice: it stands.
    if (!m_namer || (readOnly && !PersonAtTable()))
        return preselected;
    CNamingRequest request;
    request.what = what;
    request.prompt = m_doc.Current().Name + " " + Text(textId);
    request.preselected = preselected;
    request.readOnly = readOnly;
    request.languageBase = m_doc.settings.LanguageBase;
    request.bavarian = m_doc.GermanSuitedFaces();
    return m_namer(request);
}

void CQuarleEngine::HumanNameHittingRank()
{
    if (!AwaitsHumanNaming())
        return;
    // Opened only after the test above, which refuses while the frame is busy. It lasts until this
    // method returns, so it also covers the trump naming and any computer turns that
    // AfterHittingRank starts.
    CBusyScope busy(m_frame);
    m_doc.PlaySound(SOUND_HMM);
    int rank = Name(CWhat::HittingRank, TEXT_NAME_HITTING_RANK, RANK_SEVEN, false);
    // An answer out of range becomes the seven; a stored 0 would mean that the rank is still not
    // named.
    m_doc.HittingRank = rank >= RANK_SEVEN && rank <= RANK_ACE ? rank : RANK_SEVEN;
    AfterHittingRank();
}

void CQuarleEngine::ComputerNameHittingRank()
{
    CBusyScope busy(m_frame);
    m_doc.HittingRank = chooser != nullptr ? chooser->ChooseHittingRank(m_doc)
                                           : quarle::ComputerNameHittingRank(m_doc.Current().hand);
    // The person sees the choice and confirms it.
    Name(CWhat::HittingRank, TEXT_NAME_HITTING_RANK, m_doc.HittingRank, true);
    AfterHittingRank();
}

// Shared by both ways of naming the rank, and leads straight on to the trump within the same call.
void CQuarleEngine::AfterHittingRank()
{
    // Recorded before NextSeat, while CurrentSeat is still the seat that named.
    record.Event("rank", {m_doc.CurrentSeat, m_doc.HittingRank});
    ShowChoices();
    SetStatus(0, TEXT_READY);
    NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerNameTrump();
    else
        HumanNameTrump();
}

void CQuarleEngine::HumanNameTrump()
{
    // Keeps the order of the naming: the rank comes first, a trump once named stays, and a
    // computer's seat is not asked here.
    if (m_doc.HittingRank == 0 || m_doc.TrumpSuit != 0 || m_doc.Current().Computer != 0)
        return;
    m_doc.PlaySound(SOUND_HMM);
    int suit = Name(CWhat::Trump, TEXT_NAME_TRUMP, SUIT_KARO, false);
    m_doc.TrumpSuit = suit >= SUIT_KARO && suit <= SUIT_KREUZ ? suit : SUIT_KARO;
    AfterTrump();
}

void CQuarleEngine::ComputerNameTrump()
{
    m_doc.TrumpSuit = chooser != nullptr ? chooser->ChooseTrump(m_doc) : quarle::ComputerNameTrump(m_doc.Current().hand);
    // The answer is dropped, since the read-only dialog only shows a choice that is already
    // stored.
    Name(CWhat::Trump, TEXT_NAME_TRUMP, m_doc.TrumpSuit, true);
    AfterTrump();
}

void CQuarleEngine::AfterTrump()
{
    record.Event("trump", {m_doc.CurrentSeat, m_doc.TrumpSuit});
    ShowChoices();
    // The seat after the one that named trump has the first turn. If a person sits there, nothing
    // more is started and the game waits for a card.
    NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}

void CQuarleEngine::ShowChangedChoices()
{
    bool bavarian = m_doc.GermanSuitedFaces();
    // Deck and language belong to the comparison because the same rank and suit read differently
    // when either changes. The initial -1 entries match no real state, so the first call writes
    // the panes.
    std::array<int, 4> shown{m_doc.HittingRank, m_doc.TrumpSuit, bavarian ? 1 : 0, m_doc.settings.LanguageBase};
    if (shown == m_shownChoices)
        return;
    m_shownChoices = shown;
    m_doc.platform.SetStatusText(1, Text(HittingRankStatusText(m_doc.HittingRank, bavarian)));
    m_doc.platform.SetStatusText(2, Text(TrumpStatusText(m_doc.TrumpSuit, bavarian)));
    m_doc.platform.UpdateStatusBar();
}
