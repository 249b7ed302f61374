#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "cards/CardStyle.h"
#include "cards/Player.h"
#include "shell/CommonSettings.h"
#include "shell/ConfigFile.h"
#include "shell/PlaySettings.h"
#include "shell/SettingsDraft.h"

class CPlatform;

// What every game's document holds: the 33 cards, the draw pile, the four
// seats, whose turn it is, and the files and sounds of the program. The
// game's own document derives from it with its piles, round state and
// settings record. Lives as long as the program.
class CGameDoc {
public:
    // Reading the configuration file is left to the caller, between
    // construction and CreateCards, so a first start can ask for the language.
    CGameDoc(CPlatform& platform, const CCardStyle& cards, std::span<const char* const> sounds,
             std::string rankingFile);
    virtual ~CGameDoc();
    CGameDoc(const CGameDoc&) = delete;
    CGameDoc& operator=(const CGameDoc&) = delete;

    // The game's settings record, seen as the settings every game has.
    virtual CCommonSettings& Common() = 0;
    const CCommonSettings& Common() const { return const_cast<CGameDoc*>(this)->Common(); }
    // A copy of the settings for the settings sheet, with the game's pages.
    virtual std::unique_ptr<CSettingsDraft> DraftSettings() = 0;

    // The configuration file's layout and the values it holds: the seats and
    // the settings record.
    virtual const CConfigLayout& ConfigLayout() const = 0;
    CConfigValues ConfigValues() const;
    // Takes the values over; each seat's `InRound` follows its `Plays`.
    void ApplyConfig(const CConfigValues& values);
    std::string ConfigPath() const { return WindowsDirectory + ConfigLayout().fileName; }
    std::string RankingPath() const { return WindowsDirectory + m_rankingFile; }

    // Creates the 33 cards with the faces of the current language and the
    // piles' images; call once, after the settings are read.
    void CreateCards();

    CCard& Card(int number) { return *m_cards.at(number); }
    const CCard& Card(int number) const { return *m_cards.at(number); }
    CPlayer& Seat(int index) { return m_seats.at(index); }
    const CPlayer& Seat(int index) const { return m_seats.at(index); }
    // All four seats, seat 0 first.
    std::span<const CPlayer, SEAT_COUNT> Seats() const { return m_seats; }
    CPlayer& Current() { return m_seats.at(CurrentSeat); }
    const CPlayer& Current() const { return m_seats.at(CurrentSeat); }
    bool German() const { return Common().LanguageBase == LANGUAGE_GERMAN; }
    const CCardStyle& CardStyle() const { return m_style; }
    // The cards show the German-suited faces (rendered at start-up as well).
    virtual bool GermanSuitedFaces() const { return false; }

    // The one way a card enters or leaves a hand: the seat's sorted hand, the
    // card's owner and its in-hand flag always change together.
    void GiveToSeat(int card, int seat);
    // Out of its owner's hand; the card then belongs to no seat.
    void TakeFromSeat(int card);

    // Plays a slot of the program's sound table when sounds are on; with
    // sounds off (as in self-play) it costs one test.
    void PlaySound(int slot)
    {
        if (Common().SoundOn != 0)
            PlaySoundSlot(slot);
    }
    // The program's wave files by slot; an empty name is a silent slot.
    std::span<const char* const> SoundFiles() const { return m_sounds; }
    void SetCardBack(int backSetting);
    // Scores of the seats that play go back to 0.
    void ResetScores();

    CPlatform& platform;
    CCardPile DrawPile;
    int CurrentSeat = 0;
    // The settings folder, ending in '/'.
    std::string WindowsDirectory;
    // Where the sounds, tunes and manuals are.
    std::string DataDirectory;
    // Keyboard and table settings, from their own file.
    CPlaySettings Play;

protected:
    // The face a card shows; by default the deck's face in the language.
    virtual int FaceOf(int number) const;
    // The points a card counts when left in a hand.
    virtual int PointsOf(int rank) const = 0;
    // Called when the cards exist, for the game's own piles.
    virtual void CardsCreated() {}
    // The settings record into the file's lines, and back.
    virtual void StoreSettings(CConfigValues& values) const = 0;
    virtual void LoadSettings(const CConfigValues& values) = 0;

private:
    void PlaySoundSlot(int slot);

    CCardStyle m_style;
    std::span<const char* const> m_sounds;
    std::string m_rankingFile;
    std::array<std::unique_ptr<CCard>, CARD_COUNT> m_cards;
    std::array<CPlayer, SEAT_COUNT> m_seats;
};

// The language a profile value names: German for "DEU" (any case) or when
// unset, English otherwise.
CLanguage LanguageBaseFor(const std::string& profileLanguage);
// The settings folder with exactly one trailing separator.
std::string WithTrailingSeparator(std::string directory);
