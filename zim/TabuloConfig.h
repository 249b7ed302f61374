#pragma once

#include "shell/ConfigFile.h"
#include "shell/Ranking.h"

class CStandingsView;
class CStringTable;
class CTabuloDoc;

// Zim's settings as the configuration file "zim32.ini" holds them.
CConfigValues ZimConfigValues(const CTabuloDoc& doc);
// Takes the values over; each seat's `InRound` follows its `Plays`.
void ApplyZimConfig(CTabuloDoc& doc, const CConfigValues& values);

// Start-up, before the cards are made: reads the settings, or on a first
// start announces the new file, asks for the language and writes the file.
// True when the settings came from the file.
bool ReadConfig(CTabuloDoc& doc, const CStringTable& strings, const CLanguageChooser& chooseLanguage);
// After every change of a stored value; a failure is announced.
bool WriteConfig(const CTabuloDoc& doc, const CStringTable& strings);

// Zim's ranking list "zim32.rng", its language, sounds and dialogs.
CRankingServices ZimRankingServices(CTabuloDoc& doc, const CStringTable& strings, CStandingsView& view);
