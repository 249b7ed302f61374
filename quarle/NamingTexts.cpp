/*
 * Maps a hitting rank or trump suit, together with the deck shown, to the number of the text that
 * names it. Ranks are computed from a run of consecutive text numbers, with jack and queen of the
 * Bavarian deck picked out first; suits come from a table. For a value out of range the status
 * functions answer a "not named" text, while the name functions fall back to the seven or to Karo.
 */
#include "quarle/NamingTexts.h"

#include "cards/CardStyle.h"
#include "quarle/QuarleCard.h"

namespace {

constexpr int HITTING_RANK_NOT_NAMED = 1147;
constexpr int FIRST_HITTING_RANK_STATUS = 1139; // seven; then up to ace at 1146
constexpr int BAVARIAN_UNTER_STATUS = 1174;
constexpr int BAVARIAN_OBER_STATUS = 1175;
constexpr int TRUMP_NOT_NAMED = 1097;
constexpr int FIRST_RANK_NAME = 1150; // seven; then up to ace at 1157
constexpr int BAVARIAN_UNTER = 1176;
constexpr int BAVARIAN_OBER = 1177;

struct SuitTexts {
    int status;
    int name;
    int bavarianStatus;
    int bavarianName;
};

// By suit number: Karo/Schellen, Herz, Pik/Gras, Kreuz/Eichel.
constexpr std::array<SuitTexts, 4> SUIT_TEXTS = {{
    {1026, 1159, 1178, 1181},
    {1025, 1158, 1025, 1158},
    {1028, 1161, 1180, 1183},
    {1027, 1160, 1179, 1182},
}};

bool IsRank(int rank) { return rank >= RANK_SEVEN && rank <= RANK_ACE; }
bool IsSuit(int suit) { return suit >= SUIT_KARO && suit <= SUIT_KREUZ; }

} // namespace

int HittingRankStatusText(int rank, bool bavarian)
{
    if (!IsRank(rank))
        return HITTING_RANK_NOT_NAMED;
    if (bavarian && rank == RANK_JACK)
        return BAVARIAN_UNTER_STATUS;
    if (bavarian && rank == RANK_QUEEN)
        return BAVARIAN_OBER_STATUS;
    // Nine is rank 8, so it gives 1139 + 8 - 6 = 1141.
    return FIRST_HITTING_RANK_STATUS + rank - RANK_SEVEN;
}

int TrumpStatusText(int suit, bool bavarian)
{
    // Must come before the table lookup: an unnamed trump is 0 and would index entry -1.
    if (!IsSuit(suit))
        return TRUMP_NOT_NAMED;
    const SuitTexts& texts = SUIT_TEXTS[suit - 1];
    return bavarian ? texts.bavarianStatus : texts.status;
}

int RankNameText(int rank, bool bavarian)
{
    if (bavarian && rank == RANK_JACK)
        return BAVARIAN_UNTER;
    if (bavarian && rank == RANK_QUEEN)
        return BAVARIAN_OBER;
    return FIRST_RANK_NAME + (IsRank(rank) ? rank : RANK_SEVEN) - RANK_SEVEN;
}

int SuitNameText(int suit, bool bavarian)
{
    const SuitTexts& texts = SUIT_TEXTS[(IsSuit(suit) ? suit : SUIT_KARO) - 1];
    return bavarian ? texts.bavarianName : texts.name;
}
