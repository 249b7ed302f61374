#pragma once

#include <string>

#include "platform/StringTable.h"

// The deduction message, built from parts around a seat's name, in the
// language whose texts start at languageBase (1000 German, 5000 English).

// "27 Punkte werden Peter abgezogen, ..." / "27 points will be deducted from Peter's account, ..."
std::string DeductionMessage(const CStringTable& texts, int languageBase, int points, const std::string& name);
