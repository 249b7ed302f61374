/*
 * Sets up and keeps the state common to a game's document: seats, cards, draw pile and the values
 * exchanged with the configuration. The constructor fills in seat defaults and the settings folder
 * only; the cards come into being in CreateCards, which reads the card back from the settings
 * record, so ApplyConfig has to run before it. The derived document supplies faces, points, its
 * own piles and its settings through virtual hooks.
 */
#include "shell/GameDoc.h"

#include <algorithm>
#include <cctype>

#include "cards/CardImages.h"
#include "platform/Platform.h"
#include "shell/ConfigFile.h"

CLanguage LanguageBaseFor(const std::string& profileLanguage)
{
    std::string language = profileLanguage.empty() ? "deu" : profileLanguage;
    // The unsigned char parameter matters: toupper is undefined for negative values. An unset
    // language passes through here as "deu" and ends as German; "enu" becomes "ENU" and gives
    // English.
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::toupper(c); });
    return language == "DEU" ? LANGUAGE_GERMAN : LANGUAGE_ENGLISH;
}

std::string WithTrailingSeparator(std::string directory)
{
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
}

// Common() is still pure virtual while this runs, so the draw pile starts with back 1 and gets the
// configured one in CreateCards.
CGameDoc::CGameDoc(CPlatform& platformServices, const CCardStyle& cards, std::span<const char* const> sounds,
                   std::string rankingFile)
    : platform(platformServices),
      DrawPile(platformServices.Clock(), BackImage(cards, 1)),
      m_style(cards),
      m_sounds(sounds),
      m_rankingFile(std::move(rankingFile))
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_seats[seat];
        player.SeatIndex = seat;
        player.HandX = 100;
        // Hands lie in rows 100 apart: y is 10, 110, 210 and 310 for seats 0 to 3.
        player.HandY = 10 + 100 * seat;
        player.Name = DEFAULT_SEAT_NAMES[seat];
        player.Computer = seat == 0 ? 0 : 1;
    }
    WindowsDirectory = WithTrailingSeparator(platform.SettingsDirectory());
}

CGameDoc::~CGameDoc() = default;

int CGameDoc::FaceOf(int number) const
{
    return FaceImage(m_style, number, German());
}

void CGameDoc::CreateCards()
{
    int back = Common().CardBack;
    for (int number = 0; number < CARD_COUNT; ++number) {
        m_cards[number] = std::make_unique<CCard>(m_style, back);
        CCard& card = *m_cards[number];
        card.SetFaceImage(FaceOf(card.Number()));
        // Card number 0 counts nothing, and PointsOf is not asked about it.
        card.points = card.Number() == 0 ? 0 : PointsOf(card.rank);
    }
    DrawPile.SetImage(BackImage(m_style, back));
    // Comes last, so the derived document finds every card finished when it sets up its own piles.
    CardsCreated();
}

void CGameDoc::GiveToSeat(int number, int seat)
{
    // An earlier holder's hand is not touched here, so a card still held must go through
    // TakeFromSeat first.
    CCard& card = Card(number);
    card.owner = seat;
    card.inHand = 1;
    m_seats.at(seat).AddToHand(number);
}

void CGameDoc::TakeFromSeat(int number)
{
    CCard& card = Card(number);
    // An owner of -1 means no seat; such a card has no hand to leave.
    if (card.owner >= 0)
        m_seats.at(card.owner).RemoveFromHand(number);
    card.owner = -1;
    card.inHand = 0;
}

void CGameDoc::SetCardBack(int backSetting)
{
    Common().CardBack = backSetting;
    // Dereferences every card, so CreateCards must have run.
    for (auto& card : m_cards)
        card->SetBack(backSetting);
    DrawPile.SetImage(BackImage(m_style, backSetting));
}

void CGameDoc::PlaySoundSlot(int slot)
{
    if (slot >= 0 && slot < static_cast<int>(m_sounds.size()) && m_sounds[slot][0] != '\0')
        platform.Sound().PlaySoundFile(m_sounds[slot]);
}

void CGameDoc::ResetScores()
{
    for (CPlayer& player : m_seats) {
        // A seat that does not play keeps its score.
        if (player.Plays != 0)
            player.Score = 0;
    }
}

CConfigValues CGameDoc::ConfigValues() const
{
    CConfigValues values;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = m_seats[seat];
        values.seats[seat] = {player.Name, player.Plays, player.Computer};
    }
    StoreSettings(values);
    return values;
}

void CGameDoc::ApplyConfig(const CConfigValues& values)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_seats[seat];
        player.Name = values.seats[seat].Name;
        player.Plays = values.seats[seat].Plays;
        player.InRound = player.Plays;
        player.Computer = values.seats[seat].Computer;
    }
    LoadSettings(values);
}
