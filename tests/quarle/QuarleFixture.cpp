#include "QuarleFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "QuarleCards.h"
#include "quarle/QuarleProgram.h"
#include "quarle/QuarleStrings.h"

std::string QuarleText(int id)
{
    return QuarleStrings().Load(id);
}

std::string Box(int id)
{
    return Box(QuarleText(id));
}

std::string Box(const std::string& text)
{
    return "box: " + text;
}

namespace {

std::string MakeSettingsFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavolette-quarle-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    return pattern + "/";
}

} // namespace

QuarleTable::QuarleTable() : settingsFolder(MakeSettingsFolder()), host({0, 0, 784, 520}, &platform)
{
    platform.settingsDirectory = settingsFolder;
    platform.systemLanguage = "DEU";
    platform.onMessage = [this](const std::string& text) { m_boxes.emplace_back(platform.sounds.size(), text); };
    Rebuild();
}

QuarleTable::~QuarleTable()
{
    std::error_code ignored;
    std::filesystem::remove_all(settingsFolder, ignored);
}

void QuarleTable::Rebuild(const std::function<void(CQuarleDoc&)>& configure)
{
    // The old card set must be gone before a new one numbers itself.
    commands.reset();
    view.reset();
    doc.reset();
    namingRequests.clear();
    doc = std::make_unique<CQuarleDoc>(platform);
    doc->settings.AnimateCards = 0;
    if (configure)
        configure(*doc);
    doc->CreateCards();
    auto namer = [this](const CNamingRequest& request) {
        namingRequests.push_back(request);
        if (request.readOnly || namings.empty())
            return request.preselected;
        int value = namings.front();
        namings.pop_front();
        return value;
    };
    view = std::make_unique<CQuarleView>(host, *doc, QuarleStrings(), frame, dialogs, namer);
    engine = &view->Engine();
    commands = std::make_unique<CGameCommands>(*doc, *view, dialogs, frame, QuarleStrings(), QuarleCommandIds(),
                                               QuarleCommandTexts());
}

void QuarleTable::Start()
{
    view->OnInitialUpdate();
}

void QuarleTable::SetPlaying(int seat, bool plays, bool computer)
{
    doc->Seat(seat).Plays = plays ? 1 : 0;
    doc->Seat(seat).InRound = plays ? 1 : 0;
    doc->Seat(seat).Computer = computer ? 1 : 0;
}

void QuarleTable::AllPeople()
{
    for (int seat = 1; seat < SEAT_COUNT; ++seat)
        SetPlaying(seat, true, false);
}

void QuarleTable::Arrange(const std::vector<std::string>& hands, char hitting, char trump, int current)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).hand.RemoveAll();
    doc->DrawPile.RemoveAll();
    doc->WonPile.RemoveAll();
    for (CCardPile& place : doc->TrickPlaces)
        place.RemoveAll();
    engine->ResetTrick();
    for (int number = 1; number <= 32; ++number) {
        CCard& card = doc->Card(number);
        card.owner = -1;
        card.inHand = 0;
        card.covered = 0;
        card.ShowBack(0);
    }
    for (int seat = 0; seat < static_cast<int>(hands.size()); ++seat) {
        for (int number : CardsNamed(hands[seat]))
            doc->GiveToSeat(number, seat);
        doc->Seat(seat).InRound = doc->Seat(seat).Plays;
        doc->Seat(seat).Tricks = 0;
        engine->LayoutHand(seat, true);
    }
    for (int number = 1; number <= 32; ++number) {
        if (doc->Card(number).owner == -1) {
            doc->DrawPile.Push(number);
            doc->Card(number).SetPosition(doc->DrawPile.x, doc->DrawPile.y);
        }
    }
    doc->HittingRank = hitting == 0 ? 0 : RankNamed(hitting);
    doc->TrumpSuit = trump == 0 ? 0 : SuitNamed(trump);
    doc->CurrentSeat = current;
    ClearRecords();
}

QuarleTable::Spot QuarleTable::At(const std::string& name) const
{
    const CCard& card = doc->Card(CardNamed(name));
    return {card.x + 2, card.y + 2};
}

QuarleTable::Spot QuarleTable::TrickPlace(int seat) const
{
    const CCardPile& place = doc->TrickPlaces.at(seat);
    return {place.x + 35, place.y + 48};
}

void QuarleTable::Drag(Spot from, Spot to)
{
    view->OnLButtonDown(MK_LBUTTON, from.x, from.y);
    view->OnMouseMove(MK_LBUTTON, to.x, to.y);
    view->OnLButtonUp(0, to.x, to.y);
}

void QuarleTable::DragToTrickPlace(const std::string& card)
{
    Drag(At(card), TrickPlace(doc->CurrentSeat));
}

void QuarleTable::RightClick(Spot spot)
{
    view->OnRButtonDown(MK_RBUTTON, spot.x, spot.y);
    view->OnRButtonUp(0, spot.x, spot.y);
}

void QuarleTable::RunCommand(int id)
{
    if (!view->OnCommand(id))
        commands->OnCommand(id);
}

std::string QuarleTable::Hand(int seat) const
{
    std::vector<int> cards;
    doc->Seat(seat).hand.ForEach([&](int number) { cards.push_back(number); });
    return CardNames(cards);
}

std::string QuarleTable::TrickPlaces() const
{
    std::vector<int> cards;
    for (const CCardPile& place : doc->TrickPlaces) {
        if (place.Top() > 0)
            cards.push_back(place.Top());
    }
    return CardNames(cards);
}

std::vector<std::string> QuarleTable::Timeline() const
{
    std::vector<std::string> events;
    std::size_t sound = 0;
    for (const auto& [soundsBefore, text] : m_boxes) {
        for (; sound < soundsBefore && sound < platform.sounds.size(); ++sound)
            events.push_back(platform.sounds[sound]);
        events.push_back(Box(text));
    }
    for (; sound < platform.sounds.size(); ++sound)
        events.push_back(platform.sounds[sound]);
    return events;
}

void QuarleTable::ClearRecords()
{
    m_boxes.clear();
    platform.messages.clear();
    platform.sounds.clear();
    platform.waits.clear();
    host.invalidations.clear();
    namingRequests.clear();
}
