#pragma once

#include <string>
#include <vector>

#include "shell/GameEvent.h"

class CGameDoc;

// What a game calls laying a card: Zim and Drommel lay onto a pile, Quarle
// plays into a trick.
enum class CMoveVerb { Lays, Plays };

// A game's events in words, as a person would tell them: "Frank legt Herz
// König", "Tina draws a card". Seats by their names, cards, suits and ranks
// as the game's deck shows them. Cards drawn are never named.
class CMoveWords {
public:
    CMoveWords(const CGameDoc& doc, CMoveVerb verb) : m_doc(doc), m_verb(verb) {}

    // `seats`: the seats that play the round, for the scores; empty: all.
    std::string Describe(const CGameEvent& event, int languageBase, const std::vector<int>& seats) const;
    // Card 1-32: "Herz König", "the King of Hearts".
    std::string CardName(int card, int languageBase) const;
    // A suit by the game's own code.
    std::string SuitName(int suit, int languageBase) const;
    // Rank 6 (seven) to 13 (ace).
    std::string RankName(int rank, int languageBase) const;

private:
    std::string Text(int germanId, int languageBase) const;
    std::string SuitOfBlock(int block, int languageBase) const;
    std::string SeatName(int seat) const;
    std::string Scores(const std::vector<int>& scores, const std::vector<int>& seats) const;
    std::string Deduction(const std::vector<int>& numbers, int languageBase) const;

    const CGameDoc& m_doc;
    CMoveVerb m_verb;
};

// `text` with "%1", "%2" and "%3" replaced.
std::string FillIn(std::string text, const std::string& first, const std::string& second = "",
                   const std::string& third = "");
