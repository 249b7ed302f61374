#include "shell/SelfPlay.h"

#include <ostream>

#include "shell/SelfPlayTable.h"

void PrintSelfPlay(const CSelfPlayResult& result, std::ostream& out)
{
    out << "rounds: " << result.rounds << ", games finished: " << result.games << "\n";
    for (int seat = 0; seat < 4; ++seat)
        out << "seat " << seat << " (" << result.names[seat] << "): " << result.scores[seat] << "\n";
    double perSecond = result.seconds > 0 ? result.rounds / result.seconds : 0;
    out << "rounds per second: " << static_cast<long>(perSecond) << "\n";
}

void PrepareForSelfPlay(CGameDoc& doc)
{
    CCommonSettings& settings = doc.Common();
    settings.AnimateCards = 0;
    settings.SoundOn = 0;
    settings.MusicOn = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).Computer = 1;
}
