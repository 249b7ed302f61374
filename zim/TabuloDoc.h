#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "cards/Player.h"
#include "platform/Color.h"

class CPlatform;
class CStringTable;
class CView;

// Sound slots of Zim.
enum CZimSound {
    SOUND_HERZ = 0,
    SOUND_KARO = 1,
    SOUND_KREUZ = 2,
    SOUND_PIK = 3,
    SOUND_HMM = 4,
    SOUND_COMPUTER_SEVEN = 5,
    SOUND_CARD = 6,
    SOUND_ZIM = 7,
    SOUND_DEAL = 8,
    SOUND_SEVEN_ON_SEVEN = 9,
    SOUND_WRONG = 10,
    SOUND_BACK = 11,
    SOUND_MISS_TURN = 12,
    SOUND_RESULTS = 13,
    SOUND_RANKING = 14,
    SOUND_LOSER = 15,
    SOUND_HEARTS = 16,
    SOUND_DIAMONDS = 17,
    SOUND_CLUBS = 18,
    SOUND_SPADES = 19,
    ZIM_SOUND_COUNT = 20,
};

constexpr int SEAT_COUNT = 4;
constexpr int LANGUAGE_GERMAN = 1000;
constexpr int LANGUAGE_ENGLISH = 5000;

// Zim's game document: the cards, the two piles, the four seats, the state of
// the round and the settings. Lives as long as the program.
class CTabuloDoc {
public:
    // Reading the configuration file is left to the caller, between
    // construction and CreateCards, so a first start can ask for the language.
    explicit CTabuloDoc(CPlatform& platform);
    CTabuloDoc(const CTabuloDoc&) = delete;
    CTabuloDoc& operator=(const CTabuloDoc&) = delete;

    // Creates the 33 cards with the faces of the current language and the
    // piles' images; call once, after the settings are read.
    void CreateCards();

    CCard& Card(int number) { return *m_cards.at(number); }
    const CCard& Card(int number) const { return *m_cards.at(number); }
    CPlayer& Seat(int index) { return m_seats.at(index); }
    const CPlayer& Seat(int index) const { return m_seats.at(index); }
    CPlayer& Current() { return m_seats.at(CurrentSeat); }
    bool German() const { return LanguageBase == LANGUAGE_GERMAN; }

    // Passes the turn; skips a seat for an eight when that rule applies.
    void NextSeat(CView& view);
    // Plays a sound slot when sounds are on.
    void PlaySound(int slot);
    void SetCardBack(int backSetting);
    int FaceImageOf(int card) const;

    CPlatform& platform;

    CCardPile DrawPile;
    CCardPile DiscardPile;

    int PendingDraws = 0;
    int EightServed = 0;
    int FirstJackFree = 0;
    int SevenActive = 0;
    int DrawnThisClick = 0;
    int SoundOn = 1;
    int MusicOn = 1;
    int WishedSuit = 0;
    std::array<std::string, ZIM_SOUND_COUNT> SoundNames;
    std::string MidiFile = "gailrdge.mid"; // the program's own tune
    std::string ConfigFileName = "zim32.ini";
    int CurrentSeat = 0;

    int PointsToWin = 200;
    int CardsPerPlayer = 5;
    int ComputerMoveTime = 400;
    int CardSpeed = 40;
    int AnimateCards = 1;
    int RuleLayAfterDraw = 0;
    int RuleEightOnEight = 1;
    int RuleJackAlways = 1;
    int RuleAnythingOnFirstJack = 1;
    int RuleEndRoundWhenOut = 0;

    std::string RankingFileName = "zim32.rng";
    int CardBack = 1;
    CColor BackgroundColor{0, 128, 0};
    std::string Version = "1.05";
    std::string DateGerman = "Oktober 1996";
    std::string DateEnglish = "October 1996";
    std::string WindowsDirectory;
    // Where the sounds, tunes and manuals are.
    std::string DataDirectory;
    int LanguageBase = LANGUAGE_GERMAN;

private:
    std::array<std::unique_ptr<CCard>, CARD_COUNT> m_cards;
    std::array<CPlayer, SEAT_COUNT> m_seats;
};

// The language a profile value names: German for "DEU" (any case) or when
// unset, English otherwise.
int LanguageBaseFor(const std::string& profileLanguage);
// The settings folder with exactly one trailing separator.
std::string WithTrailingSeparator(std::string directory);
