/*
 * Sets up the state a round runs on and moves the turn from seat to seat. The constructor fills in
 * seats, sound names, settings folder and language; CreateCards then turns the card back and the
 * language into images, so both must be settled before it is called. NextSeat works on the top of
 * the discard pile together with EightServed, the flag LayCard clears when a new eight is laid.
 */
#include "zim/TabuloDoc.h"

#include <algorithm>
#include <cctype>

#include "cards/CardImages.h"
#include "platform/Platform.h"
#include "platform/View.h"
#include "shell/SoundTables.h"

namespace {

constexpr const char* DEFAULT_NAMES[SEAT_COUNT] = {"Peter", "Frank", "Tina", "Linda"};


int ZimPoints(int rank)
{
    switch (rank) {
    case RANK_JACK:
        return 20;
    case RANK_QUEEN:
        return 3;
    case RANK_KING:
        return 4;
    case RANK_ACE:
        return 11;
    default:
        return 0;
    }
}

} // namespace

int LanguageBaseFor(const std::string& profileLanguage)
{
    std::string language = profileLanguage.empty() ? "deu" : profileLanguage;
    // toupper is undefined for negative char values, hence the unsigned char.
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::toupper(c); });
    return language == "DEU" ? LANGUAGE_GERMAN : LANGUAGE_ENGLISH;
}

std::string WithTrailingSeparator(std::string directory)
{
    // An empty directory becomes "/"; testing for it first also keeps back() off an empty string.
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
}

CTabuloDoc::CTabuloDoc(CPlatform& platformServices)
    : platform(platformServices),
      DrawPile(platformServices.Clock(), BackImage(CCardStyle::Zim, 1)),
      DiscardPile(platformServices.Clock(), ZIM_PLACEHOLDER_IMAGE)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_seats[seat];
        player.SeatIndex = seat;
        player.HandX = 100;
        player.HandY = 10 + 100 * seat;
        player.Name = DEFAULT_NAMES[seat];
        player.Computer = seat == 0 ? 0 : 1;
    }
    std::copy(ZIM_SOUND_TABLE.begin(), ZIM_SOUND_TABLE.end(), SoundNames.begin());
    WindowsDirectory = WithTrailingSeparator(platform.SettingsDirectory());
    LanguageBase = LanguageBaseFor(platform.SystemLanguage());
}

void CTabuloDoc::CreateCards()
{
    // Number 0 is made too: it is the placeholder painted when the discard pile is empty, and
    // scores nothing.
    for (int number = 0; number < CARD_COUNT; ++number) {
        m_cards[number] = std::make_unique<CCard>(CCardStyle::Zim, CardBack);
        CCard& card = *m_cards[number];
        card.SetFaceImage(FaceImage(CCardStyle::Zim, card.Number(), German()));
        card.points = card.Number() == 0 ? 0 : ZimPoints(card.rank);
    }
    DrawPile.SetImage(BackImage(CCardStyle::Zim, CardBack));
}

int CTabuloDoc::FaceImageOf(int card) const
{
    return FaceImage(CCardStyle::Zim, card, German());
}

void CTabuloDoc::SetCardBack(int backSetting)
{
    CardBack = backSetting;
    for (auto& card : m_cards)
        card->SetBack(backSetting);
    DrawPile.SetImage(BackImage(CCardStyle::Zim, backSetting));
}

void CTabuloDoc::PlaySound(int slot)
{
    if (SoundOn != 0 && slot >= 0 && slot < ZIM_SOUND_COUNT && !SoundNames[slot].empty())
        platform.Sound().PlaySoundFile(SoundNames[slot]);
}

void CTabuloDoc::NextSeat(CView& view)
{
    Current().HasDrawn = 0;
    DrawnThisClick = 0;

    int skip = 0;
    int top = DiscardPile.Top();
    // Seat 0 lays an eight and all four play: move 0 reaches seat 1, move 1 goes on to seat 2.
    // Setting EightServed lets one eight skip one seat only.
    if (top > 0 && Card(top).rank == RANK_EIGHT && RuleEightOnEight == 0 && EightServed == 0) {
        EightServed = 1;
        skip = 1;
    }
    for (int move = 0; move <= skip; ++move) {
        // Stops after one lap when nobody is left, rather than looping.
        for (int tries = 0; tries < SEAT_COUNT; ++tries) {
            CurrentSeat = CurrentSeat == SEAT_COUNT - 1 ? 0 : CurrentSeat + 1;
            if (Current().InRound != 0 && Current().Plays != 0)
                break;
        }
    }
    // Only the strip with the seat panels is repainted, as the turn marker stands there.
    CRect client = view.GetClientRect();
    view.Invalidate({0, 0, 100, client.bottom}, false);
    view.UpdateWindow();
}
