/*
 * Carries the cards between the draw pile and the hands, records what happens, and opens and
 * closes rounds and games. StartFirstRound resumes a kept game or deals a new one; FinishRound
 * writes the scores, ends the game when the target is reached and calls the derived NewRound. The
 * order of the recorded events matters, because CRoundReplay checks them in sequence. m_movingCard
 * names the card in flight for the layout, and m_watched skips screen work that unwatched play
 * does not need.
 */
#include "shell/RoundFlow.h"

#include <vector>

#include "cards/CardStyle.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "shell/GameDialogs.h"
#include "shell/GameDoc.h"
#include "shell/ShellTexts.h"

namespace {

// Every program's sound table has the deal in this slot.
constexpr int DEAL_SOUND = 8;

// The id is built on the German base because SetStatus passes it to Text, which has InLanguage
// turn it into the current language.
int ShellText(CShellText text)
{
    return static_cast<int>(LANGUAGE_GERMAN) + text;
}

} // namespace

CRoundFlow::CRoundFlow(CGameDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                       CTableScreen& screen)
    : m_game(doc), m_settings(doc.Common()), m_strings(strings), m_frame(frame), m_dialogs(dialogs),
      m_screen(screen), m_watched(screen.Watched())
{
}

void CRoundFlow::StartFirstRound()
{
    // Card numbers start at 1, since 0 stands for no card in m_movingCard and in RefillFrom's
    // result.
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_game.Card(number);
        m_game.DrawPile.Push(number);
        card.SetPosition(m_game.DrawPile.x, m_game.DrawPile.y);
        card.inHand = 0;
        card.owner = -1;
        card.covered = 0;
    }
    BeforeFirstRound();
    if (!ResumeKeptGame()) {
        // A replay that failed half-way leaves nothing behind: a new game.
        m_game.ResetScores();
        // The fresh header has to be in place before NewGame deals, so that the new round's events
        // follow it in the file.
        RestartKeptGame();
        NewGame();
    }
    if (m_settings.MusicOn != 0)
        m_game.platform.Sound().StartMusic(m_settings.MidiFile);
}

void CRoundFlow::QuietRestart()
{
    // GlideOrMove and DealCards read this setting for each card, so whatever NewRound runs before
    // it returns goes without glides; the saved value is then put back.
    int animate = m_settings.AnimateCards;
    m_settings.AnimateCards = 0;
    NewRound();
    m_settings.AnimateCards = animate;
    m_screen.RepaintAll();
}

void CRoundFlow::OnMusicNotify(int code)
{
    if (code != MUSIC_NOTIFY_SUCCESSFUL)
        return;
    m_game.platform.Sound().StopMusic(m_settings.MidiFile);
    m_game.platform.Sound().StartMusic(m_settings.MidiFile);
}

const std::string& CRoundFlow::Text(int germanId) const
{
    return m_strings.Load(InLanguage(germanId, m_settings.LanguageBase));
}

bool CRoundFlow::Busy() const
{
    return m_dealing || m_frame.ComputerBusy != 0;
}

void CRoundFlow::SetStatus(int pane, int germanId)
{
    if (m_watched)
        SetStatus(pane, Text(germanId));
}

void CRoundFlow::SetStatus(int pane, const std::string& text)
{
    if (!m_watched)
        return;
    if (pane == 0)
        m_firstPaneText = text;
    m_game.platform.SetStatusText(pane, text);
    m_game.platform.UpdateStatusBar();
}

bool CRoundFlow::BeginRound()
{
    if (StopRequested)
        return false;
    // With a RoundLimit of 3, calls that find RoundsStarted at 0, 1 and 2 go through; the next
    // finds 3, leaves the count alone and asks for the stop.
    if (RoundLimit > 0 && RoundsStarted >= RoundLimit) {
        // Headless play has played its rounds: none is dealt beyond them.
        StopRequested = true;
        return false;
    }
    ++RoundsStarted;
    record.Event("round", {static_cast<int>(RoundsStarted)});
    return true;
}

void CRoundFlow::CollectCards()
{
    SetStatus(0, ShellText(TEXT_ROUND_COLLECTING));
    CCardPile& pile = m_game.DrawPile;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CCardList& hand = m_game.Seat(seat).hand;
        while (hand.GetCount() > 0) {
            int left = hand.GetCount();
            // The last card goes first, as it lies uncovered in the row and the others keep their
            // slots.
            int number = hand.GetAt(left - 1);
            CCard& card = m_game.Card(number);
            m_movingCard = number;
            card.covered = 0;
            card.ShowBack(0);
            // Face up where it lies, repainted whole before the hand closes up.
            m_screen.MoveCard(card, card.x, card.y);
            m_game.TakeFromSeat(number);
            pile.Push(number);
            if (m_watched) {
                // The count was taken before the card left, so 1 means that the hand is now empty
                // and has no row to lay out.
                if (left > 1)
                    LayoutWatchedHand(seat, false);
                GlideOrMove(card, pile.x, pile.y);
            }
            card.SetPosition(pile.x, pile.y);
            // The card is in the pile now: the pile shows its back again.
            m_movingCard = 0;
            m_screen.RepaintPile(pile);
        }
    }
    SetStatus(0, ShellText(TEXT_ROUND_READY));
}

void CRoundFlow::DealCards()
{
    SetStatus(0, ShellText(TEXT_ROUND_DEALING));
    m_game.PlaySound(DEAL_SOUND);
    RecordSeats();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_game.Seat(seat);
        if (player.Plays == 0)
            continue;
        for (int dealt = 0; dealt < m_settings.CardsPerPlayer; ++dealt) {
            int number = m_game.DrawPile.DrawRandom();
            if (number < 0)
                break;
            CCard& card = m_game.Card(number);
            m_movingCard = number;
            card.ShowBack(player.Computer != 0 ? 1 : 0);
            m_game.GiveToSeat(number, seat);
            if (m_watched) {
                if (m_settings.AnimateCards != 0)
                    m_screen.GlideCard(card, player.HandX, player.HandY, m_settings.CardSpeed);
                // Sorted in, the card takes its place in the row; the cards after it move up.
                LayoutWatchedHand(seat, true);
                RepaintDealtOver();
            }
        }
        RecordHand(seat);
    }
    m_movingCard = 0;
}

int CRoundFlow::ReturnToDrawPile(CCardPile& pile)
{
    CCardPile& drawPile = m_game.DrawPile;
    int moved = 0;
    while (pile.CardCount() > 0) {
        int number = pile.DrawRandom();
        m_game.Card(number).SetPosition(drawPile.x, drawPile.y);
        drawPile.Push(number);
        ++moved;
    }
    return moved;
}

int CRoundFlow::RefillFrom(CCardPile& discardPile)
{
    // A lone top card has nothing under it to give back. With ten cards, all ten go onto the draw
    // pile and the returned top is still among them, so the caller has to take it out before
    // turning it up.
    if (discardPile.CardCount() < 2)
        return 0;
    // The top card is shuffled in with the others, then taken out again.
    int top = discardPile.Top();
    ReturnToDrawPile(discardPile);
    return top;
}

void CRoundFlow::GlideOrMove(CCard& card, int x, int y)
{
    if (m_settings.AnimateCards != 0)
        m_screen.GlideCard(card, x, y, m_settings.CardSpeed);
    else
        m_screen.MoveCard(card, x, y);
}

void CRoundFlow::LayoutWatchedHand(int seat, bool includeMoving)
{
    CPlayer& player = m_game.Seat(seat);
    bool skipMoving = !includeMoving && m_movingCard > 0 && m_game.Card(m_movingCard).owner == seat;
    // With five cards and one of them moving, four are laid out in slots 0 to 3, and slot 3 is the
    // uncovered one. The moving card returns before slot is raised, so it leaves no gap.
    int laidOut = player.hand.GetCount() - (skipMoving ? 1 : 0);
    int slot = 0;
    player.hand.ForEach([&](int number) {
        if (skipMoving && number == m_movingCard)
            return;
        CCard& card = m_game.Card(number);
        // Every card but the last lies under the next one.
        int covered = slot < laidOut - 1 ? 1 : 0;
        int x = player.HandX + COVERED_WIDTH * slot;
        ++slot;
        // The home place is noted before the test below, so it is right even for a card that needs
        // no repaint.
        card.homeX = x;
        card.homeY = player.HandY;
        // A card already lying as it should needs no repaint.
        if (card.x == x && card.y == player.HandY && card.covered == covered)
            return;
        card.covered = covered;
        m_screen.MoveCard(card, x, player.HandY);
    });
}

void CRoundFlow::SeatWentOut(int seat, int gain)
{
    CPlayer& player = m_game.Seat(seat);
    player.Score += gain;
    player.InRound = 0;
    record.Event("out", {seat});
    record.Event("gain", {seat, gain});
    m_screen.RepaintPanels();
}

void CRoundFlow::FinishRound()
{
    record.Event("score",
                 {m_game.Seat(0).Score, m_game.Seat(1).Score, m_game.Seat(2).Score, m_game.Seat(3).Score});
    // The panels show the scores the results speak of.
    m_screen.RepaintPanels();
    // One seat at the target is enough, and the loop has to stop there because EndGame has reset
    // the scores it compares.
    for (const CPlayer& player : m_game.Seats()) {
        if (player.Plays != 0 && player.Score >= m_settings.PointsToWin) {
            EndGame();
            m_screen.RepaintPanels();
            break;
        }
    }
    NewRound();
}

void CRoundFlow::EndGame()
{
    // The results need the scores still standing, so they are shown before the reset. The kept
    // file is restarted last, so that the gameover event belongs to the finished game.
    m_dialogs.ShowGameResults();
    m_game.ResetScores();
    record.Event("gameover", {});
    RestartKeptGame();
}

void CRoundFlow::RecordSeats()
{
    if (!record.Active())
        return;
    std::vector<int> seats;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_game.Seat(seat).Plays != 0)
            seats.push_back(seat);
    }
    record.Event("seats", {}, seats);
    for (int seat : seats) {
        // A StrongSeats of 5, binary 101, writes a level for seats 0 and 2 if they play. The
        // replay takes levels only after the seats line and while deals are still due.
        if ((StrongSeats >> seat & 1U) != 0)
            record.StrongLevel(seat);
    }
}

void CRoundFlow::RecordHand(int seat)
{
    if (!record.Active())
        return;
    std::vector<int> cards;
    m_game.Seat(seat).hand.ForEach([&](int number) { cards.push_back(number); });
    record.Event("deal", {seat}, cards);
}
