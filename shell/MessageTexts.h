#pragma once

#include <string>

class CStringTable;

// Messages built from parts around a seat's name, in the language whose texts
// start at languageBase (1000 German, 5000 English).

// One blank between two parts of a sentence, unless a part brings its own or
// the second goes on the word before (the possessive "'s").
std::string JoinWords(const std::string& left, const std::string& right);
// The seat left over when all the others have gone out.
std::string LoserMessage(const CStringTable& texts, int languageBase, const std::string& name);
