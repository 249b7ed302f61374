#pragma once

#include <string>
#include <utility>
#include <vector>

class CCardPile;
class CGameDoc;

// The events of the game under way in a record written so far: the lines
// after "rules", or after the last "gameover".
std::vector<std::string> CurrentGameEvents(const std::string& record);

// A table as lines to compare (only one document's cards exist at a time):
// every card's owner, each seat's hand, score and state in the round, the
// seat to move, the draw pile's cards in any order (it is drawn at random),
// the game's other piles card by card and its own values.
std::vector<std::string> TableSnapshot(const CGameDoc& doc, const std::vector<const CCardPile*>& piles,
                                       const std::vector<std::pair<const char*, int>>& values);

// The first line where two snapshots differ, both ways; empty when equal.
std::string FirstDifference(const std::vector<std::string>& played, const std::vector<std::string>& replayed);
