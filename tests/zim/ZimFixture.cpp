#include "ZimFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "zim/ZimProgram.h"
#include "zim/ZimStrings.h"

int CardNamed(const std::string& name)
{
    // Blocks of eight: Karo, Herz, Pik, Kreuz.
    static const std::string suits = "KHPX";
    static const std::string ranks = "789ZBDKA";
    auto block = suits.find(name.at(0));
    auto position = ranks.find(name.at(1));
    if (block == std::string::npos || position == std::string::npos)
        throw std::invalid_argument("unknown card " + name);
    return static_cast<int>(block * 8 + position + 1);
}

std::vector<int> CardsNamed(const std::vector<std::string>& names)
{
    std::vector<int> cards;
    for (const std::string& name : names)
        cards.push_back(CardNamed(name));
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::string ZimText(int id)
{
    return ZimStrings().Load(id);
}

std::string Box(int id)
{
    return "box: " + ZimText(id);
}

namespace {

std::string MakeSettingsFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavolette-zim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    return pattern + "/";
}

} // namespace

ZimTable::ZimTable() : settingsFolder(MakeSettingsFolder()), host({0, 0, 784, 520}, &platform)
{
    // The document takes its settings folder when it is constructed.
    platform.settingsDirectory = settingsFolder;
    platform.systemLanguage = "DEU";
    platform.onMessage = [this](const std::string& text) { m_boxes.emplace_back(platform.sounds.size(), text); };
    Rebuild();
}

ZimTable::~ZimTable()
{
    std::error_code ignored;
    std::filesystem::remove_all(settingsFolder, ignored);
}

void ZimTable::Rebuild()
{
    // The old card set must be gone before a new one numbers itself.
    commands.reset();
    view.reset();
    doc.reset();
    doc = std::make_unique<CZimDoc>(platform);
    doc->settings.AnimateCards = 0;
    doc->CreateCards();
    auto chooseSuit = [this](int) {
        ++suitDialogs;
        if (suits.empty())
            return 1;
        int suit = suits.front();
        suits.pop_front();
        return suit;
    };
    view = std::make_unique<CZimView>(host, *doc, ZimStrings(), frame, dialogs, chooseSuit);
    engine = &view->Engine();
    commands = std::make_unique<CGameCommands>(*doc, *view, dialogs, frame, ZimStrings(), ZimCommandIds(),
                                               ZimCommandTexts());
}

void ZimTable::Start()
{
    view->OnInitialUpdate();
}

void ZimTable::SetPlaying(int seat, bool plays, bool computer)
{
    doc->Seat(seat).Plays = plays ? 1 : 0;
    doc->Seat(seat).InRound = plays ? 1 : 0;
    doc->Seat(seat).Computer = computer ? 1 : 0;
}

void ZimTable::Arrange(const std::vector<std::vector<std::string>>& hands, const std::string& top)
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
        }
        if (!doc->Seat(seat).hand.GetCount())
            continue;
        engine->LayoutHand(seat, true);
    }
    int topCard = top.empty() ? -1 : CardNamed(top);
    if (topCard > 0)
        doc->DiscardPile.Push(topCard);
    for (int number = 1; number <= 32; ++number) {
        if (doc->Card(number).owner == -1 && number != topCard)
            doc->DrawPile.Push(number);
    }
    doc->DrawPile.hasCards = 1;
    doc->PendingDraws = 0;
    doc->WishedSuit = 0;
    doc->SevenActive = 0;
    doc->EightServed = 0;
    doc->FirstJackFree = 0;
    doc->DrawnThisClick = 0;
    doc->CurrentSeat = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).HasDrawn = 0;
    ClearRecords();
}

void ZimTable::GiveDrawPileTo(int seat)
{
    while (doc->DrawPile.CardCount() > 0) {
        doc->GiveToSeat(doc->DrawPile.DrawRandom(), seat);
    }
    engine->LayoutHand(seat, true);
}

void ZimTable::KeepOnDrawPile(const std::vector<std::string>& names)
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

ZimTable::Spot ZimTable::At(const std::string& name) const
{
    const CCard& card = doc->Card(CardNamed(name));
    return {card.x + 2, card.y + 2};
}

ZimTable::Spot ZimTable::DrawPileSpot() const
{
    return {doc->DrawPile.x + 35, doc->DrawPile.y + 48};
}

ZimTable::Spot ZimTable::DiscardSpot() const
{
    return {doc->DiscardPile.x + 35, doc->DiscardPile.y + 48};
}

void ZimTable::LeftClick(Spot from, Spot to)
{
    view->OnLButtonDown(MK_LBUTTON, from.x, from.y);
    view->OnMouseMove(MK_LBUTTON, to.x, to.y);
    view->OnLButtonUp(0, to.x, to.y);
}

void ZimTable::RightClick(Spot spot)
{
    view->OnRButtonDown(MK_RBUTTON, spot.x, spot.y);
    view->OnRButtonUp(0, spot.x, spot.y);
}

std::vector<int> ZimTable::Hand(int seat) const
{
    std::vector<int> cards;
    const CCardList& hand = doc->Seat(seat).hand;
    for (int position = 0; position < hand.GetCount(); ++position)
        cards.push_back(hand.GetAt(position));
    return cards;
}

std::string ZimTable::Messages() const
{
    std::string joined;
    for (const std::string& message : platform.messages)
        joined += (joined.empty() ? "" : " | ") + message;
    return joined;
}

bool ZimTable::Played(const std::string& sound) const
{
    return std::find(platform.sounds.begin(), platform.sounds.end(), sound) != platform.sounds.end();
}

std::vector<std::string> ZimTable::Timeline() const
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

void ZimTable::ClearRecords()
{
    m_boxes.clear();
    platform.messages.clear();
    platform.sounds.clear();
    platform.waits.clear();
    host.invalidations.clear();
}

void ZimTable::RunCommand(int id)
{
    if (!view->OnCommand(id))
        commands->OnCommand(id);
}
