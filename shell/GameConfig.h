#pragma once

#include "shell/ConfigFile.h"
#include "shell/Ranking.h"

class CGameDoc;
class CStandingsView;
class CStringTable;

// Start-up, before the cards are made: reads the settings, or on a first
// start announces the new file, asks for the language and writes the file;
// clears what interrupted saves of the program's files left behind. True
// when the settings came from the file.
bool ReadConfig(CGameDoc& doc, const CStringTable& strings, const CLanguageChooser& chooseLanguage);
// After every change of a stored value; a failure is announced.
bool WriteConfig(const CGameDoc& doc, const CStringTable& strings);

// The program's ranking list, its language, sounds and dialogs.
CRankingServices RankingServicesOf(CGameDoc& doc, const CStringTable& strings, CStandingsView& view);
