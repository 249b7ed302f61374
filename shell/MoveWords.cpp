/*
 * Turns a game event, a name with a list of numbers, into one sentence in the language asked for.
 * Describe chooses a text by the event's name, Text loads it for the language, and FillIn puts
 * seats, cards, suits, ranks or counts in place of its marks. What the numbers mean depends on the
 * event, so Describe checks how many there are before it reads them. A seat, card, suit or rank
 * outside its range becomes "?" instead of being used as an index.
 */
#include "shell/MoveWords.h"

#include "cards/CardStyle.h"
#include "platform/Language.h"
#include "platform/StringTable.h"
#include "shell/GameDoc.h"
#include "shell/PlayTexts.h"

namespace {

constexpr int BLOCK_COUNT = 4;

// The search goes on behind the inserted text, so a value that contains the mark itself is not
// replaced again and the loop comes to an end.
void Replace(std::string& text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

bool IsCard(int card)
{
    return card >= 1 && card < CARD_COUNT;
}

} // namespace

// An empty value simply removes its mark, which is how a text without a seat is filled.
std::string FillIn(std::string text, const std::string& first, const std::string& second, const std::string& third)
{
    Replace(text, "%1", first);
    Replace(text, "%2", second);
    Replace(text, "%3", third);
    return text;
}

std::string CMoveWords::Text(int germanId, int languageBase) const
{
    return PlayStrings().Load(InLanguage(germanId, languageBase));
}

std::string CMoveWords::SeatName(int seat) const
{
    return seat >= 0 && seat < SEAT_COUNT ? m_doc.Seat(seat).Name : "?";
}

// `block` must be 0 to 3, because it is added to the first suit's id unchecked: block 1 gives
// 1742, or 1746 with the German-suited deck.
std::string CMoveWords::SuitOfBlock(int block, int languageBase) const
{
    int first = m_doc.GermanSuitedFaces() ? TEXT_FIRST_BAVARIAN_SUIT : TEXT_FIRST_SUIT;
    return Text(first + block, languageBase);
}

// The style's table leads from block to suit, so the way back is a search through the four blocks.
std::string CMoveWords::SuitName(int suit, int languageBase) const
{
    const CCardStyle& style = m_doc.CardStyle();
    for (int block = 0; block < BLOCK_COUNT; ++block) {
        if (style.suitOfBlock[block] == suit)
            return SuitOfBlock(block, languageBase);
    }
    return "?";
}

std::string CMoveWords::RankName(int rank, int languageBase) const
{
    if (rank < RANK_SEVEN || rank > RANK_ACE)
        return "?";
    if (m_doc.GermanSuitedFaces() && rank == RANK_JACK)
        return Text(TEXT_BAVARIAN_UNTER, languageBase);
    // Jack and queen alone have names of their own in the German-suited deck; the other ranks
    // share the texts below, where rank 8 gives 1750 + 8 - 6 = 1752.
    if (m_doc.GermanSuitedFaces() && rank == RANK_QUEEN)
        return Text(TEXT_BAVARIAN_OBER, languageBase);
    return Text(TEXT_FIRST_RANK + rank - RANK_SEVEN, languageBase);
}

std::string CMoveWords::CardName(int card, int languageBase) const
{
    if (!IsCard(card))
        return "?";
    // Card numbers start at 1 and each block holds eight: card 8 gives 7 / 8 = 0, card 9 gives 8 /
    // 8 = 1.
    return FillIn(Text(TEXT_CARD_NAME, languageBase), SuitOfBlock((card - 1) / 8, languageBase),
                  RankName(RankOfCard(card), languageBase));
}

// A score's position is its seat. Scores 5, 0, 12, 3 with seats 0 and 2 list the first seat with 5
// and the third with 12.
std::string CMoveWords::Scores(const std::vector<int>& scores, const std::vector<int>& seats) const
{
    std::string line;
    for (int seat = 0; seat < static_cast<int>(scores.size()) && seat < SEAT_COUNT; ++seat) {
        bool plays = seats.empty();
        for (int playing : seats)
            plays = plays || playing == seat;
        if (!plays)
            continue;
        line += (line.empty() ? "" : ", ") + SeatName(seat) + " " + std::to_string(scores[seat]);
    }
    return line;
}

// "Tina verliert 18 Punkte für Kreuz Neun": seat, points, the card they are lost for.
std::string CMoveWords::Deduction(const std::vector<int>& numbers, int languageBase) const
{
    // Reads three numbers unchecked; Describe comes here only when they are there.
    int points = numbers[1];
    std::string text = Text(points == 1 ? TEXT_MOVE_MINUS_ONE_FOR : TEXT_MOVE_MINUS_FOR, languageBase);
    return FillIn(text, SeatName(numbers[0]), std::to_string(points), CardName(numbers[2], languageBase));
}

std::string CMoveWords::Describe(const CGameEvent& event, int languageBase, const std::vector<int>& seats) const
{
    const std::vector<int>& n = event.numbers;
    const std::string& name = event.name;
    // Takes the first number as a seat, so events that start with a card or a round number call
    // FillIn themselves.
    auto say = [&](int germanId, const std::string& second = "") {
        return FillIn(Text(germanId, languageBase), n.empty() ? "" : SeatName(n[0]), second);
    };
    // Reads the second number unchecked, so it may be called only below the check for two numbers.
    auto count = [&](int many, int one) { return n[1] == 1 ? say(one) : say(many, std::to_string(n[1])); };
    // These first three events stand before the check for an empty list because they read no
    // particular number.
    if (name == "gameover")
        return Text(TEXT_MOVE_GAMEOVER, languageBase);
    if (name == "seats") {
        std::string names;
        for (int seat : n)
            names += (names.empty() ? "" : ", ") + SeatName(seat);
        return FillIn(Text(TEXT_MOVE_SEATS, languageBase), names);
    }
    if (name == "score")
        return FillIn(Text(TEXT_MOVE_SCORE, languageBase), "", Scores(n, seats));
    if (n.empty())
        return name;
    if (name == "round")
        return FillIn(Text(TEXT_MOVE_ROUND, languageBase), std::to_string(n[0]));
    // The first number is the seat and the rest are counted: six numbers make 5 cards, two make
    // the singular text.
    if (name == "deal")
        return n.size() == 2 ? say(TEXT_MOVE_DEAL_ONE) : say(TEXT_MOVE_DEAL, std::to_string(n.size() - 1));
    if (name == "up")
        return FillIn(Text(TEXT_MOVE_UP, languageBase), "", CardName(n[0], languageBase));
    if (name == "refill")
        return FillIn(Text(TEXT_MOVE_REFILL, languageBase), "", CardName(n[0], languageBase));
    if (name == "draw")
        return say(TEXT_MOVE_DRAW);
    if (name == "nodraw")
        return say(TEXT_MOVE_NODRAW);
    if (name == "pass")
        return say(TEXT_MOVE_PASS);
    if (name == "skip")
        return n.size() < 2 ? say(TEXT_MOVE_SKIP) : say(TEXT_MOVE_SKIP_FOR, CardName(n[1], languageBase));
    if (name == "trick")
        return say(TEXT_MOVE_TRICK);
    if (name == "out")
        return say(TEXT_MOVE_OUT);
    // Everything below reads a second number; an event that is too short is answered with its bare
    // name, like an unknown one.
    if (n.size() < 2)
        return name;
    if (name == "lay")
        return say(m_verb == CMoveVerb::Plays ? TEXT_MOVE_PLAY : TEXT_MOVE_LAY, CardName(n[1], languageBase));
    if (name == "wish")
        return say(TEXT_MOVE_WISH, SuitName(n[1], languageBase));
    if (name == "trump")
        return say(TEXT_MOVE_TRUMP, SuitName(n[1], languageBase));
    if (name == "rank")
        return say(TEXT_MOVE_RANK, RankName(n[1], languageBase));
    if (name == "minus")
        return n.size() < 3 ? count(TEXT_MOVE_MINUS, TEXT_MOVE_MINUS_ONE) : Deduction(n, languageBase);
    if (name == "gain")
        return count(TEXT_MOVE_GAIN, TEXT_MOVE_GAIN_ONE);
    return name;
}
