/*
 * Ranks the seats, starts the results sound, shows the standings and then asks about the ranking
 * list, which opens only on Yes.
 */
#include "shell/GameResults.h"

#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/ShellTexts.h"
#include "shell/StandingsView.h"

void ShowGameResults(const CRankingServices& services, const CSeatScores& seats)
{
    CStandings standings = RankSeats(seats);
    PlayStandingsSound(services, SOUND_SLOT_RESULTS);
    services.view.ShowResults(standings, services.languageBase);

    // The text's id is the language base plus the question's offset.
    const std::string& question = services.strings.Load(services.languageBase + TEXT_ENTER_RANKING);
    if (services.platform.MessageBox(question, CBoxKind::YesNoQuestion) == CAnswer::Yes)
        ShowRanking(services, seats, true);
}
