/*
 * Keeps the events of two rounds, turns them into text on demand, and raises and ends short
 * notices. OnGameEvent stores each event, with its cause added where the record leaves it out,
 * follows the discard pile, ends a standing notice and may then begin a new one. Storing events
 * instead of text lets Lines answer in whatever language is asked for.
 */
#include "shell/RoundLog.h"

#include "platform/Language.h"
#include "platform/StringTable.h"
#include "shell/GameDoc.h"
#include "shell/PlayTexts.h"

void CRoundLog::OnGameEvent(const CGameEvent& event)
{
    if (event.name == "round") {
        m_previous = std::move(m_current);
        m_current = CRound();
    }
    if (event.name == "seats")
        m_current.seats = event.numbers;
    m_current.events.push_back(WithCause(event));
    FollowPile(event);
    // The old notice is ended before a new one is told: when seat 1 passes and then seat 2 passes,
    // onNoticeEnd runs before the second onNotice.
    if (m_noticeSeat >= 0 && EndsNotice(event)) {
        m_noticeSeat = -1;
        if (onNoticeEnd)
            onNoticeEnd();
    }
    if (onNotice && IsNotice(event)) {
        m_noticeSeat = event.numbers.empty() ? 0 : event.numbers[0];
        onNotice(m_words.Describe(m_current.events.back(), m_doc.Common().LanguageBase, m_current.seats));
    }
}

// A missed turn is for the card on the pile; a deduction for the card the
// seat laid on. The record leaves them out: the pile tells them.
CGameEvent CRoundLog::WithCause(const CGameEvent& event) const
{
    // After card 12 is laid on card 7, "skip 2" becomes "skip 2 12" and "minus 1 20" becomes
    // "minus 1 20 7". The size tests leave alone an event that already carries more numbers, and a
    // 0 means that no card is known.
    CGameEvent told = event;
    if (event.name == "skip" && event.numbers.size() == 1 && m_top > 0)
        told.numbers.push_back(m_top);
    else if (event.name == "minus" && event.numbers.size() == 2 && m_coveredTop > 0)
        told.numbers.push_back(m_coveredTop);
    return told;
}

void CRoundLog::FollowPile(const CGameEvent& event)
{
    int card = 0;
    if (event.name == "lay" && event.numbers.size() >= 2)
        card = event.numbers[1];
    else if ((event.name == "up" || event.name == "refill") && !event.numbers.empty())
        card = event.numbers[0];
    else if (event.name == "round")
        m_top = m_coveredTop = 0;
    if (card > 0) {
        m_coveredTop = m_top;
        m_top = card;
    }
}

bool CRoundLog::EndsNotice(const CGameEvent& event) const
{
    if (event.name == "round" || event.name == "trick" || event.name == "out" || event.name == "score")
        return true;
    // While seat 2's notice stands, "draw 2" leaves it and "draw 3" ends it.
    return !event.numbers.empty() && event.numbers[0] != m_noticeSeat &&
           (event.name == "lay" || event.name == "draw" || event.name == "nodraw" || event.name == "pass" ||
            event.name == "skip" || event.name == "wish" || event.name == "rank" || event.name == "trump");
}

bool CRoundLog::IsNotice(const CGameEvent& event) const
{
    if (event.name == "pass" || event.name == "nodraw")
        return true;
    // A computer seat missing its turn is the person's own doing.
    if (event.name == "skip" && !event.numbers.empty()) {
        int seat = event.numbers[0];
        return seat >= 0 && seat < SEAT_COUNT && m_doc.Seat(seat).Computer == 0;
    }
    return false;
}

void CRoundLog::AddLines(const CRound& round, int languageBase, std::vector<std::string>& lines) const
{
    for (const CGameEvent& event : round.events)
        lines.push_back(m_words.Describe(event, languageBase, round.seats));
}

std::vector<std::string> CRoundLog::Lines(int languageBase) const
{
    std::vector<std::string> lines;
    AddLines(m_previous, languageBase, lines);
    AddLines(m_current, languageBase, lines);
    if (lines.empty())
        lines.push_back(PlayStrings().Load(InLanguage(TEXT_NO_MOVES_YET, languageBase)));
    return lines;
}
