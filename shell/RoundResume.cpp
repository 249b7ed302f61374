// Keeping the game in progress on disk and resuming it at start.
#include "shell/RoundFlow.h"

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/ConfigFile.h"
#include "shell/KeptGameFile.h"
#include "shell/KeptGameReplay.h"
#include "shell/PlayTexts.h"
#include "shell/TextLines.h"

namespace {

// Header lines before the record's events: the format, the seats, "game", "rules".
constexpr std::size_t HEADER_LINES = 4;

} // namespace

void CRoundFlow::KeepGameIn(const std::string& path)
{
    m_keptPath = path;
    RemoveStaleTemporaries(path);
    record.SetStream(&m_kept.Stream());
}

std::vector<std::string> CRoundFlow::KeptHeader(const char* game) const
{
    std::vector<std::pair<int, int>> seats;
    for (const CPlayer& player : m_game.Seats())
        seats.emplace_back(player.Plays, player.Computer);
    return {KEPT_GAME_FORMAT, KeptTableLine(seats), std::string("game ") + game,
            RulesLine(PlaySettings(m_game.ConfigLayout(), m_game.ConfigValues()))};
}

void CRoundFlow::RestartKeptGame()
{
    if (m_keptPath.empty())
        return;
    auto replay = MakeReplay();
    if (replay)
        m_kept.Start(m_keptPath, KeptHeader(replay->Game()));
}

void CRoundFlow::KeptGameDamaged()
{
    SetKeptGameAside(m_keptPath);
    m_game.platform.MessageBox(PlayStrings().Load(InLanguage(TEXT_KEPT_GAME_DAMAGED, m_settings.LanguageBase)));
}

bool CRoundFlow::ResumeKeptGame()
{
    if (m_keptPath.empty() || m_game.Play.ResumeAtStart == 0)
        return false;
    auto replay = MakeReplay();
    if (!replay)
        return false;
    CKeptGameLines kept = ReadKeptGame(m_keptPath);
    if (kept.state == CKeptGameState::Missing)
        return false;
    std::vector<std::string> header = KeptHeader(replay->Game());
    const auto& lines = kept.lines;
    if (kept.state == CKeptGameState::Unreadable || lines.size() < HEADER_LINES || lines[0] != header[0] ||
        lines[2] != header[2]) {
        KeptGameDamaged();
        return false;
    }
    // Another table or other rules since: that game is over, a new one begins.
    if (lines[1] != header[1] || lines[3] != header[3])
        return false;
    std::vector<std::string> events(lines.begin() + HEADER_LINES, lines.end());
    CKeptReplay outcome = ReplayKeptRecord(events, *replay);
    if (outcome.verdict == CKeptVerdict::Damaged)
        KeptGameDamaged();
    if (outcome.verdict != CKeptVerdict::Resumable)
        return false;
    // The file goes on from the resting point; an unfinished move is dropped.
    header.insert(header.end(), events.begin(), events.begin() + static_cast<long>(outcome.linesUsed));
    m_kept.Start(m_keptPath, header);
    RoundsStarted = replay->Round();
    // Said before the computer moves on; a round that was over is dealt at once.
    if (outcome.stop == CReplayStop::Turn)
        SetStatus(0, PlayStrings().Load(InLanguage(TEXT_GAME_RESUMED, m_settings.LanguageBase)));
    ContinueResumed(outcome.stop);
    return true;
}

void CRoundFlow::LayOutReplayedCards(std::initializer_list<const CCardPile*> piles)
{
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_game.Card(number);
        card.covered = 0;
        card.ShowBack(card.owner >= 0 && m_game.Seat(card.owner).Computer != 0 ? 1 : 0);
        if (card.owner < 0)
            card.SetPosition(m_game.DrawPile.x, m_game.DrawPile.y);
    }
    for (const CCardPile* pile : piles) {
        for (int number : pile->Cards())
            m_game.Card(number).SetPosition(pile->x, pile->y);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        LayoutHand(seat, true);
}
