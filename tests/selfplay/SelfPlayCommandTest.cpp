// Each program's self-play command line, run as a person runs it: a variant
// of the rules and seats shows in the record's rules and seats lines and is
// played; a rule, value or seat list the game does not have is refused with
// one line and exit code 2, before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX
#include <sys/wait.h>
#include <unistd.h>

#include "SelfPlayGameList.h"

namespace fs = std::filesystem;

namespace {

// TAVOLETTE_GAMES calls the given macro once per game. This one turns the first argument into a
// string with a comma after it and drops Title, so an entry for zim adds "zim", to the initializer
// list.
#define GAME_NAME(game, Title) #game,
const std::vector<std::string> GAMES = {TAVOLETTE_GAMES(GAME_NAME)};
#undef GAME_NAME

// What one run of a program left behind, read into memory because RunProgram deletes the files
// before it returns.
struct CRun {
    // Stays -1 when the command did not end with a normal exit, a value no real exit code has.
    int exitCode = -1;
    std::string out;
    std::string err;
    // The record's lines; none when the file was not written.
    std::vector<std::string> record;
    // Kept apart from the lines because an empty record file would also give no lines, and the
    // refusal test asks whether the file exists at all.
    bool recordWritten = false;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program from the build tree with `arguments`, in a folder of its
// own; "RECORD" in them stands for a file there.
CRun RunProgram(const std::string& program, std::string arguments)
{
    // The process id keeps test processes running side by side out of each other's folder. Runs
    // within one process follow one another and use the same folder again.
    fs::path folder = fs::path(::testing::TempDir()) / ("selfplay-" + std::to_string(::getpid()));
    // Clears what an interrupted process with the same id may have left; an old record there would
    // otherwise count as written by this run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The first RECORD is replaced, 6 being the length of that word, and the path is put in single
    // quotes for the shell. Arguments without it, such as --help, pass unchanged.
    std::size_t placeholder = arguments.find("RECORD");
    if (placeholder != std::string::npos)
        arguments.replace(placeholder, 6, "'" + (folder / "record").string() + "'");
    // The arguments go to the shell as they are, so quotes inside them work as on a command line:
    // --seats '0, 1' reaches the program as one value with a blank, and --strong '' as an empty
    // value.
    std::string command = "'" TAVOLETTE_BIN_DIR "/" + program + "' " + arguments + " >'" + (folder / "out").string() +
                          "' 2>'" + (folder / "err").string() + "'";
    // On POSIX system() returns a wait status and not the exit code itself, so the code has to be
    // taken out with WEXITSTATUS, which is valid only if WIFEXITED holds.
    int status = std::system(command.c_str());
    CRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(folder / "out");
    run.err = ReadFile(folder / "err");
    run.recordWritten = fs::exists(folder / "record");
    std::ifstream record(folder / "record");
    for (std::string line; std::getline(record, line);)
        run.record.push_back(line);
    // The folder goes last, after the output, the errors and the record have been read from it.
    fs::remove_all(folder);
    return run;
}

// The fixed seed makes runs with equal options comparable line by line. For quarle, 5 rounds and
// "--seats 0" the arguments become --selfplay 5 --seed 7 --record, the quoted path and --seats 0.
CRun RunSelfPlay(const std::string& program, int rounds, const std::string& options)
{
    return RunProgram(program, "--selfplay " + std::to_string(rounds) + " --seed 7 --record RECORD " + options);
}

// The numbers after an event's name: "deal 2 3 9 17" -> 2 3 9 17.
std::vector<int> Numbers(const std::string& line)
{
    // Without a blank in the line, find() gives npos and adding 1 wraps to 0, so the whole line is
    // read. Reading stops at the first word that is not a number, and the result may be empty.
    std::istringstream in(line.substr(line.find(' ') + 1));
    std::vector<int> numbers;
    for (int number; in >> number;)
        numbers.push_back(number);
    return numbers;
}

bool StartsWith(const std::string& line, const std::string& start)
{
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // line is not searched.
    return line.rfind(start, 0) == 0;
}

struct CVariantCase {
    const char* name;
    const char* program;
    const char* options;
    // The record's second line.
    const char* rules;
    // In the order in which the record prints them, because the expected seats line is put
    // together from this list.
    std::vector<int> seats;
    // Cards each playing seat holds after the deal.
    std::size_t cards;
    // An event only the variant's rules bring about; null: none asked.
    const char* ruleEvent;
};

// The rules line has an order of its own, whatever the order of the options: the zim row gives
// RuleLayAfterDraw first, but CardsPerPlayer comes before it in the record. Rules not named in the
// options are listed too, with the values they have by default.
const CVariantCase VARIANTS[] = {
    {"ZimThreeSeatsFourCards", "zim", "--rule RuleLayAfterDraw=1 --rule CardsPerPlayer=4 --seats 0,2,3",
     "rules PointsToWin=200 CardsPerPlayer=4 RuleLayAfterDraw=1 RuleEightOnEight=1 RuleJackAlways=1 "
     "RuleAnythingOnFirstJack=1 RuleEndRoundWhenOut=0",
     {0, 2, 3}, 4, nullptr},
    // The last of a name counts.
    {"QuarleTwoSeatsNoTrumpRule", "quarle",
     "--seats 0,3 --rule RuleTrumpOnTrump=0 --rule PointsToWin=300 --rule PointsToWin=150",
     "rules PointsToWin=150 CardsPerPlayer=6 RuleTrumpOnTrump=0 RuleTrickPoints=1", {0, 3}, 6, nullptr},
    {"DrommelBothNineRules", "drommel",
     "--rule RuleSpadeNineLocks=1 --rule RuleClubNinePenalty=1 --rule CardsPerPlayer=3 --seats 0,1,2",
     "rules PointsToWin=150 CardsPerPlayer=3 RuleSpadeNineLocks=1 RuleClubNinePenalty=1 RuleEndRoundWhenOut=0 "
     "RuleRedSuitNineWild=1",
     {0, 1, 2}, 3, "minus"},
};

class SelfPlayVariant : public ::testing::TestWithParam<CVariantCase> {};

TEST_P(SelfPlayVariant, ShowsInTheRecordAndIsPlayed)
{
    const CVariantCase& c = GetParam();
    // There must be enough rounds for a row's rule event, such as "minus" for drommel, to turn up
    // at least once. The seed is fixed, so a changed count means checking that the event still
    // occurs.
    const int rounds = 60;
    CRun run = RunSelfPlay(c.program, rounds, c.options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Stops the test here if the record is too short, since the next lines index its first two
    // entries.
    ASSERT_GT(run.record.size(), 2u);
    EXPECT_EQ(run.record[0], std::string("game ") + c.program);
    EXPECT_EQ(run.record[1], c.rules);

    // Builds the line expected in the record, for example "seats 0 2 3" for the seats 0, 2 and 3.
    std::string seatsLine = "seats";
    for (int seat : c.seats)
        seatsLine += " " + std::to_string(seat);
    auto plays = [&](int seat) { return std::find(c.seats.begin(), c.seats.end(), seat) != c.seats.end(); };
    int roundLines = 0;
    int seatsLines = 0;
    bool ruleEventSeen = false;
    for (const std::string& line : run.record) {
        // The blank after "round" keeps longer words with the same beginning out of the count.
        roundLines += StartsWith(line, "round ") ? 1 : 0;
        if (StartsWith(line, "seats")) {
            ++seatsLines;
            EXPECT_EQ(line, seatsLine);
        } else if (StartsWith(line, "deal ")) {
            std::vector<int> numbers = Numbers(line);
            EXPECT_TRUE(plays(numbers[0])) << line;
            // The first number is the seat and the others are its cards: "deal 2 3 9 17" gives
            // four numbers, so seat 2 holds three cards.
            EXPECT_EQ(numbers.size() - 1, c.cards) << line;
        } else if (StartsWith(line, "lay ") || StartsWith(line, "draw ") || StartsWith(line, "trick ")) {
            // In these events too the first number is the seat, and a seat left out of --seats
            // must not appear there.
            EXPECT_TRUE(plays(Numbers(line)[0])) << "a seat that sits out moves: " << line;
        }
        ruleEventSeen = ruleEventSeen || (c.ruleEvent != nullptr && StartsWith(line, c.ruleEvent));
    }
    EXPECT_EQ(roundLines, rounds);
    // The seats line is repeated for each round, so its count has to equal the number of rounds,
    // just like that of the round lines.
    EXPECT_EQ(seatsLines, rounds);
    if (c.ruleEvent != nullptr) {
        EXPECT_TRUE(ruleEventSeen) << "no '" << c.ruleEvent << "' in " << rounds << " rounds";
    }
    // The comma closes the number, so that a summary with 600 rounds would not pass for 60.
    EXPECT_NE(run.out.find("rounds: " + std::to_string(rounds) + ","), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Programs, SelfPlayVariant, ::testing::ValuesIn(VARIANTS),
                         [](const ::testing::TestParamInfo<CVariantCase>& tested) { return tested.param.name; });

// A command line the program must turn down, with the exact complaint expected for it.
struct CRefusalCase {
    const char* name;
    const char* program;
    const char* options;
    // The one line on stderr, after "<program>: ".
    std::string message;
};

// Each message begins with the option as the program received it, after the shell has taken the
// quotes away: --seats '0, 1' is quoted back as "--seats 0, 1" and --strong '' as "--strong " with
// nothing behind it. For an unknown rule the message goes on to list the rules of that game, so a
// new rule in a game changes these rows as well.
const CRefusalCase REFUSALS[] = {
    {"UnknownName", "zim", "--rule RuleNope=1",
     "--rule RuleNope=1: no rule of this game; its rules are PointsToWin, CardsPerPlayer, RuleLayAfterDraw, "
     "RuleEightOnEight, RuleJackAlways, RuleAnythingOnFirstJack, RuleEndRoundWhenOut"},
    {"SettingThatDoesNotChangePlay", "quarle", "--rule SoundOn=0",
     "--rule SoundOn=0: no rule of this game; its rules are PointsToWin, CardsPerPlayer, RuleTrumpOnTrump, "
     "RuleTrickPoints"},
    {"AnotherGamesRule", "quarle", "--rule RuleSpadeNineLocks=1",
     "--rule RuleSpadeNineLocks=1: no rule of this game; its rules are PointsToWin, CardsPerPlayer, "
     "RuleTrumpOnTrump, RuleTrickPoints"},
    {"NameInTheWrongCase", "drommel", "--rule cardsperplayer=4",
     "--rule cardsperplayer=4: no rule of this game; its rules are PointsToWin, CardsPerPlayer, "
     "RuleSpadeNineLocks, RuleClubNinePenalty, RuleEndRoundWhenOut, RuleRedSuitNineWild"},
    {"NumberAboveItsRange", "drommel", "--rule CardsPerPlayer=7", "--rule CardsPerPlayer=7: CardsPerPlayer takes 3 to 6"},
    {"NumberBelowItsRange", "zim", "--rule PointsToWin=99", "--rule PointsToWin=99: PointsToWin takes 100 to 99999"},
    {"FlagNeitherZeroNorOne", "zim", "--rule RuleJackAlways=2", "--rule RuleJackAlways=2: RuleJackAlways takes 0 or 1"},
    {"ValueNoNumber", "quarle", "--rule RuleTrickPoints=yes",
     "--rule RuleTrickPoints=yes: RuleTrickPoints takes 0 or 1"},
    {"ValueMissing", "drommel", "--rule RuleClubNinePenalty=",
     "--rule RuleClubNinePenalty=: RuleClubNinePenalty takes 0 or 1"},
    {"NoValueGiven", "quarle", "--rule RuleTrumpOnTrump",
     "--rule RuleTrumpOnTrump: give NAME=VALUE, e.g. CardsPerPlayer=4"},
    {"SeatZeroLeftOut", "zim", "--seats 1,2,3", "--seats 1,2,3: seat 0 always plays"},
    {"OneSeatAlone", "quarle", "--seats 0", "--seats 0: a round needs at least two seats"},
    {"SeatBeyondTheTable", "drommel", "--seats 0,4", "--seats 0,4: give seats 0 to 3 with commas, e.g. 0,2,3"},
    {"SeatNamedTwice", "zim", "--seats 0,2,2", "--seats 0,2,2: seat 2 is named twice"},
    {"EmptyPlaceInTheList", "drommel", "--seats 0,,1", "--seats 0,,1: give seats 0 to 3 with commas, e.g. 0,2,3"},
    {"TrailingComma", "quarle", "--seats 0,1,", "--seats 0,1,: give seats 0 to 3 with commas, e.g. 0,2,3"},
    {"SeatsWithBlanks", "zim", "--seats '0, 1'", "--seats 0, 1: give seats 0 to 3 with commas, e.g. 0,2,3"},
    {"StrongSeatBeyondTheTable", "quarle", "--strong 4", "--strong 4: give seats 0 to 3 with commas, e.g. 0,2,3"},
    {"StrongSeatNamedTwice", "drommel", "--strong 1,1", "--strong 1,1: seat 1 is named twice"},
    {"StrongSeatsMissing", "zim", "--strong ''", "--strong : give seats 0 to 3 with commas, e.g. 0,2,3"},
};

class SelfPlayRefusal : public ::testing::TestWithParam<CRefusalCase> {};

TEST_P(SelfPlayRefusal, OneLineAndExitCodeTwoAndNoRecord)
{
    const CRefusalCase& c = GetParam();
    // RunSelfPlay asks for a record in every run, so its absence below shows that the refusal came
    // before the file was opened for writing.
    CRun run = RunSelfPlay(c.program, 5, c.options);
    EXPECT_EQ(run.exitCode, 2);
    // Compares the whole error output including the line end, so a second line or a missing
    // newline fails the test.
    EXPECT_EQ(run.err, std::string(c.program) + ": " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.recordWritten) << "a refused command line wrote its record";
}

INSTANTIATE_TEST_SUITE_P(Programs, SelfPlayRefusal, ::testing::ValuesIn(REFUSALS),
                         [](const ::testing::TestParamInfo<CRefusalCase>& tested) {
                             // Puts the program in front of the case, as in zimUnknownName, so the
                             // test's name shows which program refused.
                             return std::string(tested.param.program) + tested.param.name;
                         });

// Over every game the build has: the defaults spelled out play the very
// games of no options at all, and --help names the options and every rule.
class SelfPlayDefaults : public ::testing::TestWithParam<std::string> {};

TEST_P(SelfPlayDefaults, SpelledOutPlayTheSameGamesAndHelpNamesThem)
{
    const std::string& program = GetParam();
    CRun plain = RunSelfPlay(program, 40, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_GT(plain.record.size(), 2u);
    std::vector<std::string> rules;
    // Splits the record's second line at its blanks: the word "rules" comes off first, and what
    // remains are NAME=VALUE pairs that can be handed back to --rule unchanged.
    std::istringstream rulesLine(plain.record[1]);
    std::string rulesWord;
    rulesLine >> rulesWord;
    EXPECT_EQ(rulesWord, "rules");
    for (std::string rule; rulesLine >> rule;)
        rules.push_back(rule);
    ASSERT_FALSE(rules.empty()) << plain.record[1];

    // Names all four seats and every rule with the value the plain run reported, so this run
    // differs from it in the command line alone.
    std::string options = "--seats 0,1,2,3";
    for (const std::string& rule : rules)
        options += " --rule " + rule;
    CRun spelled = RunSelfPlay(program, 40, options);
    ASSERT_EQ(spelled.exitCode, 0) << spelled.err;
    // Compares the records in full, from the header to the last event. EXPECT_TRUE on the
    // comparison keeps a failure to the short message, where EXPECT_EQ would print the contents of
    // both.
    EXPECT_TRUE(spelled.record == plain.record) << "the defaults given by name play other games";

    CRun help = RunProgram(program, "--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--rule NAME=VALUE", "--seats LIST", "--strong SEATS"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " missing from --help";
    for (const std::string& rule : rules) {
        // Cuts the value off, so "PointsToWin=150" is looked up as PointsToWin. The blanks around
        // the name in the search stop a longer rule name that contains it from counting as a
        // match.
        std::string name = rule.substr(0, rule.find('='));
        EXPECT_NE(help.out.find(" " + name + " "), std::string::npos) << name << " missing from --help";
    }
}

// Strong seats are marked after every seats line, the same seed plays the
// same games with them, and the summary counts every seat's games won.
TEST_P(SelfPlayDefaults, StrongSeatsAreMarkedAndReplayed)
{
    const std::string& program = GetParam();
    // The strong seats are given as 2,0 on purpose out of order: the record is expected to list
    // them by rising seat number, whatever the order in the option.
    CRun strong = RunSelfPlay(program, 16, "--seats 0,1,2 --strong 2,0");
    ASSERT_EQ(strong.exitCode, 0) << strong.err;
    EXPECT_TRUE(RunSelfPlay(program, 16, "--seats 0,1,2 --strong 2,0").record == strong.record)
        << "the same seed plays other games";
    int seatsLines = 0;
    for (std::size_t index = 0; index < strong.record.size(); ++index) {
        if (!StartsWith(strong.record[index], "seats"))
            continue;
        ++seatsLines;
        // Two level lines must follow, so this guards the two lookups below against running past
        // the end of a record that was cut short.
        ASSERT_LT(index + 2, strong.record.size());
        EXPECT_EQ(strong.record[index + 1], "level 0 strong");
        EXPECT_EQ(strong.record[index + 2], "level 2 strong");
    }
    EXPECT_EQ(seatsLines, 16);
    // The summary has a line for all four seats, even for seat 3, which sits out here.
    for (int seat = 0; seat < 4; ++seat) {
        std::string line = "games won by seat " + std::to_string(seat) + ": ";
        EXPECT_NE(strong.out.find(line), std::string::npos) << strong.out;
    }
    // The counterpart without --strong: the same seats and rounds must leave no level line in the
    // record.
    CRun plain = RunSelfPlay(program, 16, "--seats 0,1,2");
    for (const std::string& line : plain.record)
        EXPECT_FALSE(StartsWith(line, "level")) << line;
}

// The game's name serves directly as the test's name, so it has to consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Programs, SelfPlayDefaults, ::testing::ValuesIn(GAMES),
                         [](const ::testing::TestParamInfo<std::string>& tested) { return tested.param; });

} // namespace
