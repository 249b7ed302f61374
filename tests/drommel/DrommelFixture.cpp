#include "DrommelFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "drommel/DrommelProgram.h"
#include "drommel/DrommelStrings.h"

std::string DrommelText(int id)
{
    return DrommelStrings().Load(id);
}

std::string Box(int id)
{
    return "box: " + DrommelText(id);
}

namespace {

std::string MakeSettingsFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavolette-drommel-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    return pattern + "/";
}

std::vector<int> CardsNamed(const std::string& names)
{
    std::vector<int> cards;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        cards.push_back(CardNamed(name));
    return cards;
}

} // namespace

DrommelTable::DrommelTable() : settingsFolder(MakeSettingsFolder()), host({0, 0, 784, 520}, &platform)
{
    platform.settingsDirectory = settingsFolder;
    platform.systemLanguage = "DEU";
    platform.onMessage = [this](const std::string& text) { m_boxes.emplace_back(platform.sounds.size(), text); };
    Rebuild();
}

DrommelTable::~DrommelTable()
{
    std::error_code ignored;
    std::filesystem::remove_all(settingsFolder, ignored);
}

void DrommelTable::Rebuild()
{
    // The old card set must be gone before a new one numbers itself.
    commands.reset();
    view.reset();
    doc.reset();
    doc = std::make_unique<CDrommelDoc>(platform);
    doc->settings.AnimateCards = 0;
    doc->CreateCards();
    view = std::make_unique<CDrommelView>(host, *doc, DrommelStrings(), frame, *gameDialogs);
    engine = &view->Engine();
    commands = std::make_unique<CGameCommands>(*doc, *view, *gameDialogs, frame, DrommelStrings(), DrommelCommandIds(),
                                               DrommelCommandTexts());
}

void DrommelTable::Start()
{
    view->OnInitialUpdate();
}

void DrommelTable::SetPlaying(int seat, bool plays, bool computer)
{
    doc->Seat(seat).Plays = plays ? 1 : 0;
    doc->Seat(seat).InRound = plays ? 1 : 0;
    doc->Seat(seat).Computer = computer ? 1 : 0;
}

void DrommelTable::Arrange(const std::vector<std::string>& hands, const std::string& top)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).hand.RemoveAll();
    doc->DrawPile.RemoveAll();
    doc->DiscardPile.RemoveAll();
    for (int number = 1; number <= 32; ++number) {
        CCard& card = doc->Card(number);
        card.owner = -1;
        card.inHand = 0;
        card.covered = 0;
        card.ShowBack(0);
    }
    for (int seat = 0; seat < static_cast<int>(hands.size()); ++seat) {
        for (int number : CardsNamed(hands[seat])) {
            doc->GiveToSeat(number, seat);
            doc->Card(number).ShowBack(doc->Seat(seat).Computer);
        }
        engine->LayoutHand(seat, true);
    }
    int topCard = CardNamed(top);
    if (topCard > 0) {
        doc->DiscardPile.Push(topCard);
        doc->Card(topCard).SetPosition(doc->DiscardPile.x, doc->DiscardPile.y);
    }
    for (int number = 1; number <= 32; ++number) {
        if (doc->Card(number).owner == -1 && number != topCard) {
            doc->DrawPile.Push(number);
            doc->Card(number).SetPosition(doc->DrawPile.x, doc->DrawPile.y);
        }
    }
    doc->DrawPile.hasCards = 1;
    doc->CurrentSeat = 0;
    engine->ShowNineStatus();
    ClearRecords();
}

void DrommelTable::GiveDrawPileTo(int seat)
{
    while (doc->DrawPile.CardCount() > 0)
        doc->GiveToSeat(doc->DrawPile.DrawRandom(), seat);
    engine->LayoutHand(seat, true);
}

void DrommelTable::KeepOnDrawPile(const std::string& names)
{
    std::vector<int> keep = CardsNamed(names);
    int top = doc->DiscardPile.Top();
    if (top > 0)
        doc->DiscardPile.Remove(top);
    for (int number = 1; number <= 32; ++number) {
        bool kept = std::find(keep.begin(), keep.end(), number) != keep.end();
        if (!kept && doc->DrawPile.Remove(number) == number)
            doc->DiscardPile.Push(number);
    }
    if (top > 0)
        doc->DiscardPile.Push(top);
}

DrommelTable::Spot DrommelTable::At(const std::string& name) const
{
    const CCard& card = doc->Card(CardNamed(name));
    return {card.x + 2, card.y + 2};
}

DrommelTable::Spot DrommelTable::DrawPileSpot() const
{
    return {doc->DrawPile.x + 35, doc->DrawPile.y + 48};
}

DrommelTable::Spot DrommelTable::DiscardSpot() const
{
    return {doc->DiscardPile.x + 35, doc->DiscardPile.y + 48};
}

void DrommelTable::LeftClick(Spot from, Spot to)
{
    view->OnLButtonDown(MK_LBUTTON, from.x, from.y);
    view->OnMouseMove(MK_LBUTTON, to.x, to.y);
    view->OnLButtonUp(0, to.x, to.y);
}

void DrommelTable::RightClick(Spot spot)
{
    view->OnRButtonDown(MK_RBUTTON, spot.x, spot.y);
    view->OnRButtonUp(0, spot.x, spot.y);
}

bool DrommelTable::Lay(const std::string& card)
{
    int before = doc->DiscardPile.CardCount();
    LeftClick(At(card), DiscardSpot());
    return doc->DiscardPile.CardCount() > before && doc->DiscardPile.Top() == CardNamed(card);
}

std::string DrommelTable::Hand(int seat) const
{
    return NamesOf(doc->Seat(seat).hand);
}

bool DrommelTable::Played(const std::string& sound) const
{
    return std::find(platform.sounds.begin(), platform.sounds.end(), sound) != platform.sounds.end();
}

std::vector<std::string> DrommelTable::Timeline() const
{
    std::vector<std::string> events;
    std::size_t sound = 0;
    for (const auto& [soundsBefore, text] : m_boxes) {
        for (; sound < soundsBefore && sound < platform.sounds.size(); ++sound)
            events.push_back(platform.sounds[sound]);
        events.push_back("box: " + text);
    }
    for (; sound < platform.sounds.size(); ++sound)
        events.push_back(platform.sounds[sound]);
    return events;
}

void DrommelTable::ClearRecords()
{
    m_boxes.clear();
    platform.messages.clear();
    platform.sounds.clear();
    platform.waits.clear();
    host.invalidations.clear();
}

void DrommelTable::SetScores(const std::vector<int>& scores)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).Score = scores.at(seat);
}

std::vector<int> DrommelTable::Scores() const
{
    std::vector<int> scores;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        scores.push_back(doc->Seat(seat).Score);
    return scores;
}
