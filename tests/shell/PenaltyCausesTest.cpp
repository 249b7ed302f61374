// Every point lost and every turn missed in the last-round list says why,
// in each game's own records.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSelfPlay.h"
#include "platform/Language.h"
#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSelfPlay.h"
#include "shell/RoundLog.h"
#include "zim/ZimDoc.h"
#include "zim/ZimSelfPlay.h"

namespace {

using CRules = std::vector<std::pair<std::string, int>>;

// Must be enough for each tested penalty to occur, as the test fails if its list is empty.
constexpr long ROUNDS = 150;

// The lines of a game's deductions and missed turns, in both languages.
struct CPenaltyLines {
    // Both lists are filled together, so the same index means the same penalty.
    std::vector<std::string> german;
    std::vector<std::string> english;
};

bool IsPenalty(const CGameEvent& event)
{
    return event.name == "minus" || event.name == "skip";
}

// The first word is the name, and numbers follow until the line ends or a word is none: "skip 2"
// gives the name skip and the number 2.
CGameEvent ParseEvent(const std::string& line)
{
    std::istringstream words(line);
    CGameEvent event;
    words >> event.name;
    for (int number; words >> number;)
        event.numbers.push_back(number);
    return event;
}

// Lets the computer play every seat and tells the penalties of its record.
template <typename TDoc, typename TOptions>
CPenaltyLines PenaltyLines(CSelfPlayResult (*run)(const TOptions&), const CRules& rules)
{
    std::ostringstream record;
    TOptions options;
    options.request.rounds = ROUNDS;
    // A fixed seed, so that a failure can be played again.
    options.request.seed = 11;
    // The game writes into this stream through the pointer, so it is declared before the options
    // and read only after run() returns.
    options.request.record = &record;
    options.request.rules = rules;
    run(options);

    CHeadlessPlatform platform;
    TDoc doc(platform);
    // Read back as the last-round list reads the game's events.
    CRoundLog log(doc, CMoveVerb::Lays);
    CPenaltyLines lines;
    std::istringstream in(record.str());
    for (std::string line; std::getline(in, line);) {
        CGameEvent event = ParseEvent(line);
        // The log gets the other events too, as it would in a real round, and not just the
        // penalties.
        log.OnGameEvent(event);
        if (!IsPenalty(event))
            continue;
        // back() is the line of this event only because it is asked for before the next event goes
        // in.
        lines.german.push_back(log.Lines(LANGUAGE_GERMAN).back());
        lines.english.push_back(log.Lines(LANGUAGE_ENGLISH).back());
    }
    return lines;
}

struct CCauseCase {
    const char* name;
    // A plain function pointer, so the rounds are played when the test runs and not when the table
    // is built.
    CPenaltyLines (*play)();
    // What each line must say; null: the game has no such penalty.
    const char* germanCause;
    const char* englishCause;
};

// The causes for the eight leave the suit open, so one text fits whichever eight was played. Both
// settings of RuleEightOnEight must give the same cause.
const CCauseCase CASES[] = {
    {"DrommelClubNine",
     [] { return PenaltyLines<CDrommelDoc>(RunDrommelSelfPlay, {{"RuleClubNinePenalty", 1}}); },
     "für Kreuz Neun", "for the Nine of Clubs"},
    {"ZimEightSkipsTheNextSeat",
     [] { return PenaltyLines<CZimDoc>(RunZimSelfPlay, {{"RuleEightOnEight", 0}}); }, " Acht aussetzen",
     "because of the Eight of "},
    {"ZimEightPassedOn",
     [] { return PenaltyLines<CZimDoc>(RunZimSelfPlay, {{"RuleEightOnEight", 1}}); }, " Acht aussetzen",
     "because of the Eight of "},
    {"QuarleHasNone", [] { return PenaltyLines<CQuarleDoc>(RunQuarleSelfPlay, {}); }, nullptr, nullptr},
};

class PenaltyCauses : public ::testing::TestWithParam<CCauseCase> {};

} // namespace

TEST_P(PenaltyCauses, EveryLineNamesItsCauseInBothLanguages)
{
    const CCauseCase& c = GetParam();
    CPenaltyLines lines = c.play();
    // For a game without penalties the list has to stay empty, so a penalty added later fails here
    // until its cause is entered in the table.
    if (c.germanCause == nullptr) {
        EXPECT_EQ(lines.german, std::vector<std::string>{}) << "a new penalty needs its cause in the list";
        return;
    }
    // Without this check the loops below would pass on empty lists. The German list is enough,
    // since the English one has the same length.
    ASSERT_FALSE(lines.german.empty()) << "the rule never came into play";
    for (const std::string& line : lines.german)
        EXPECT_NE(line.find(c.germanCause), std::string::npos) << line;
    for (const std::string& line : lines.english)
        EXPECT_NE(line.find(c.englishCause), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Games, PenaltyCauses, ::testing::ValuesIn(CASES),
                         [](const auto& row) { return std::string(row.param.name); });
