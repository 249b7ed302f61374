/*
 * Runs a game's table for tests without a real window: input goes straight to the view's handlers,
 * dialogs take queued answers, and the outcome is read back as text or lists. Messages, sounds,
 * waits and repaints pile up in the platform and host until ClearRecords, so a test clears them
 * before the step it wants to look at. MakeCommands must have run before RunCommand can pass a
 * command on.
 */
#include "tests/support/HeadlessTable.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Keys.h"
#include "platform/StringTable.h"
#include "tests/support/CardNames.h"

namespace {

std::string MakeSettingsFolder(const std::string& game)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("tavolette-" + game + "-XXXXXX")).string();
    // The call writes the real folder name over the X letters, so the pattern has to be a writable
    // string and holds the finished path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    return pattern + "/";
}

} // namespace

CHeadlessTable::CHeadlessTable(const std::string& game, const CStringTable& strings, CCommandIds ids,
                               CCommandTexts texts)
    : settingsFolder(MakeSettingsFolder(game)), host({0, 0, 784, 520}, &platform), m_strings(strings),
      m_ids(std::move(ids)), m_texts(texts)
{
    // The document takes its settings folder when it is constructed.
    platform.settingsDirectory = settingsFolder;
    platform.systemLanguage = "DEU";
    // Each message is stored with the number of sounds played before it, which lets Timeline put
    // both in order. The callback holds this object's address, so the object must not move.
    platform.onMessage = [this](const std::string& text) { m_boxes.emplace_back(platform.sounds.size(), text); };
}

CHeadlessTable::~CHeadlessTable()
{
    // With an error code the removal does not throw for a file system error, which would end the
    // program when leaving a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(settingsFolder, ignored);
}

void CHeadlessTable::MakeCommands()
{
    // The dialogs are dereferenced here, so they must have been made before this call.
    commands = std::make_unique<CGameCommands>(Document(), Table(), *gameDialogs, frame, m_strings, m_ids, m_texts);
}

void CHeadlessTable::SetPlaying(int seat, bool plays, bool computer)
{
    CPlayer& player = Document().Seat(seat);
    // Both flags change together, so the seat joins or leaves the current round as well as the
    // game.
    player.Plays = plays ? 1 : 0;
    player.InRound = plays ? 1 : 0;
    player.Computer = computer ? 1 : 0;
}

void CHeadlessTable::AllPeople()
{
    // Starts at 1: seat 0 keeps the settings it has.
    for (int seat = 1; seat < SEAT_COUNT; ++seat)
        SetPlaying(seat, true, false);
}

CHeadlessTable::Spot CHeadlessTable::At(int number) const
{
    const CCard& card = Document().Card(number);
    return {card.x + 2, card.y + 2};
}

void CHeadlessTable::LeftClick(Spot from, Spot to)
{
    CView& view = Table();
    view.OnLButtonDown(MK_LBUTTON, from.x, from.y);
    // The move is sent even when both points are equal, so one method serves for clicks and drags.
    // The release passes 0 because the button is no longer held.
    view.OnMouseMove(MK_LBUTTON, to.x, to.y);
    view.OnLButtonUp(0, to.x, to.y);
}

void CHeadlessTable::RightClick(Spot spot)
{
    CView& view = Table();
    view.OnRButtonDown(MK_RBUTTON, spot.x, spot.y);
    view.OnRButtonUp(0, spot.x, spot.y);
}

void CHeadlessTable::DoubleClick(Spot spot)
{
    CView& view = Table();
    view.OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
    view.OnLButtonUp(0, spot.x, spot.y);
    // Drops what the first click caused, so the records show only the effect of the second one.
    ClearRecords();
    view.OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
    view.OnLButtonDblClk(MK_LBUTTON, spot.x, spot.y);
    view.OnLButtonUp(0, spot.x, spot.y);
}

bool CHeadlessTable::FocusOn(int card)
{
    // The limit of 40 steps ends the search for a card that never gets the focus; the result is
    // then false.
    for (int step = 0; step < 40 && Table().FocusedCard() != card; ++step)
        Key(VK_RIGHT);
    return Table().FocusedCard() == card;
}

bool CHeadlessTable::RunCommand(int id)
{
    // The table is asked first, and the shared commands get the id only if the table did not
    // handle it.
    return Table().OnCommand(id) || commands->OnCommand(id);
}

void CHeadlessTable::QueueDialogAnswers()
{
    // Adds one answer to each of the five queues, so DialogAnswersLeft rises by five.
    dialogs.players.push_back([](CPlayersValues& values) { values.plays[2] = 0; });
    dialogs.settings.push_back([](CSettingsDraft& draft) { draft.Values().CardsPerPlayer = 3; });
    dialogs.cardBacks.push_back(4);
    dialogs.colors.push_back([](CColor& color) { color = {1, 2, 3}; });
    dialogs.languages.push_back([](int& languageBase) { languageBase = LANGUAGE_ENGLISH; });
}

std::size_t CHeadlessTable::DialogAnswersLeft() const
{
    return dialogs.players.size() + dialogs.settings.size() + dialogs.cardBacks.size() + dialogs.colors.size() +
           dialogs.languages.size();
}

int CHeadlessTable::CommandId(CShellCommand command, bool english) const
{
    std::vector<int> ids;
    for (const auto& [id, shared] : m_ids) {
        if (shared == command)
            ids.push_back(id);
    }
    if (ids.empty())
        throw std::invalid_argument("no menu id for a shared command");
    // Takes the first matching id for German and the last for English, so the order of the id list
    // matters. A command with a single id gives the same one for both languages.
    return english ? ids.back() : ids.front();
}

void CHeadlessTable::SetScores(const std::array<int, SEAT_COUNT>& scores)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        Document().Seat(seat).Score = scores[seat];
}

std::array<int, SEAT_COUNT> CHeadlessTable::Scores() const
{
    std::array<int, SEAT_COUNT> scores{};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        scores[seat] = Document().Seat(seat).Score;
    return scores;
}

std::string CHeadlessTable::HandNames(int seat) const
{
    return NamesOf(Document().Seat(seat).hand);
}

std::string CHeadlessTable::State() const
{
    // Collects seats, card places, turn and settings into one text, so that two moments can be
    // compared as strings. A value not written here cannot show up as a difference.
    const CGameDoc& doc = Document();
    std::ostringstream out;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = doc.Seat(seat);
        out << "seat " << seat << ": " << player.Name << " plays " << player.Plays << " in " << player.InRound
            << " computer " << player.Computer << " score " << player.Score << " hand " << HandNames(seat) << '\n';
    }
    out << "places " << Census().Places() << '\n'
        << "turn " << doc.CurrentSeat << " rounds " << RoundsStarted() << '\n'
        << "back image " << doc.Card(1).BackImageId() << " draw pile image " << doc.DrawPile.ImageId() << '\n';
    const CConfigValues settings = doc.ConfigValues();
    out << "settings";
    for (long number : settings.numbers)
        out << ' ' << number;
    for (const std::string& text : settings.texts)
        out << " '" << text << "'";
    out << " play " << doc.Play.ShowPlayable << doc.Play.ScaleTable << " music playing " << platform.musicPlays
        << '\n';
    return out.str();
}

std::string CHeadlessTable::Text(int id) const
{
    return m_strings.Load(id);
}

std::string CHeadlessTable::Messages() const
{
    std::string joined;
    for (const std::string& message : platform.messages)
        joined += (joined.empty() ? "" : " | ") + message;
    return joined;
}

bool CHeadlessTable::Played(const std::string& sound) const
{
    return std::find(platform.sounds.begin(), platform.sounds.end(), sound) != platform.sounds.end();
}

std::vector<std::string> CHeadlessTable::Timeline() const
{
    std::vector<std::string> events;
    std::size_t sound = 0;
    for (const auto& [soundsBefore, text] : m_boxes) {
        // Emits the sounds that came before this box, then the box. With sounds a, b, c and a box
        // stored at count 2, the result is a, b, box, c. Boxes with the same count follow each
        // other directly.
        for (; sound < soundsBefore && sound < platform.sounds.size(); ++sound)
            events.push_back(platform.sounds[sound]);
        events.push_back(Box(text));
    }
    for (; sound < platform.sounds.size(); ++sound)
        events.push_back(platform.sounds[sound]);
    return events;
}

void CHeadlessTable::ClearRecords()
{
    // The boxes hold counts into the sound list, so both must be cleared together. Otherwise old
    // counts would place boxes wrongly among new sounds.
    m_boxes.clear();
    platform.messages.clear();
    platform.sounds.clear();
    platform.waits.clear();
    host.invalidations.clear();
}

bool CHeadlessTable::ConfigWritten() const
{
    return std::filesystem::exists(ConfigPath());
}

std::vector<std::string> CHeadlessTable::ConfigLines() const
{
    std::vector<std::string> lines;
    // If the file does not exist, the first read fails and the list stays empty.
    std::ifstream in(ConfigPath());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool CHeadlessTable::WholeTableRepainted() const
{
    // One single request must cover the whole client area and erase it; several smaller ones that
    // add up to it do not count.
    return std::any_of(host.invalidations.begin(), host.invalidations.end(), [&](const auto& invalidation) {
        return invalidation.rect == host.client && invalidation.erase;
    });
}
