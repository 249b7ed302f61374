/*
 * Reads the self-play options into a request and prints the help for them. ReadSelfPlayCommand
 * walks the arguments in pairs of option and value and hands rules and seat lists to helpers that
 * return an empty string on success or the reason for refusing. The first reason ends the walk, so
 * the request is complete only when the refusal is empty. Reading, refusals and help all pick the
 * rules by ChangesPlay on the same layout, which keeps the three in step.
 */
#include "shell/SelfPlayCommand.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "cards/Player.h"

namespace {

// A whole decimal number, nothing before or after it.
bool ParseNumber(const std::string& text, long& value)
{
    // strtol skips leading white space by itself, so " 5" has to be turned away here; a sign is
    // still accepted.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // The first test catches text without digits, the second a tail: "12x" stops at the x. A
    // number too large for long comes back as the nearest limit and still counts as read, so range
    // checks are left to the caller.
    return end != text.c_str() && *end == '\0';
}

// What a rule's row lets it hold, in words: "0 or 1", "3 to 6".
std::string ValuesOf(const CSettingRule& rule)
{
    if (rule.kind == CValueKind::Flag)
        return "0 or 1";
    if (rule.choices.empty())
        return std::to_string(rule.minimum) + " to " + std::to_string(rule.maximum);
    // Choices of 3, 4 and 6 read "one of 3 4 6".
    std::string words = "one of";
    for (long choice : rule.choices)
        words.append(" ").append(std::to_string(choice));
    return words;
}

std::string RuleNames(const CConfigLayout& layout)
{
    std::string names;
    for (const CConfigLine& line : layout.lines) {
        if (ChangesPlay(line))
            names.append(names.empty() ? "" : ", ").append(line.name);
    }
    return names;
}

// "NAME=VALUE" into the request; returns why not.
std::string ReadRule(const std::string& text, const CConfigLayout& layout, CSelfPlayRequest& request)
{
    std::string refused = "--rule " + text + ": ";
    // The first equals sign splits the text; a second one lands in the value, which then fails as
    // a number.
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return refused + "give NAME=VALUE, e.g. CardsPerPlayer=4";
    std::string name = text.substr(0, equals);
    int index = layout.IndexOf(name);
    // The index test must come first, as a negative index may not reach the lines. Past this point
    // the code relies on a line that changes play having a rule, since it is dereferenced next.
    if (index < 0 || !ChangesPlay(layout.lines[index]))
        return refused + "no rule of this game; its rules are " + RuleNames(layout);
    const CSettingRule& rule = *layout.lines[index].rule;
    long value = 0;
    // The int limits are tested on the long, before the cast below could change the number.
    if (!ParseNumber(text.substr(equals + 1), value) || value < INT_MIN || value > INT_MAX || !rule.Accepts(value))
        return refused + name + " takes " + ValuesOf(rule);
    // Repeated names are all kept in the order given; PrepareForSelfPlay sets them one after
    // another, so the last one holds.
    request.rules.emplace_back(name, static_cast<int>(value));
    return {};
}

// "0,2" into a list of seats, each once; returns why not.
std::string ReadSeatList(const std::string& option, const std::string& text, std::vector<int>& seats)
{
    std::string refused = option + " " + text + ": ";
    std::string usage = refused + "give seats 0 to " + std::to_string(SEAT_COUNT - 1) + " with commas, e.g. 0,2,3";
    std::stringstream list(text);
    std::string item;
    // An empty item, as in ",0" or "0,,2", fails ParseNumber and is refused here.
    while (std::getline(list, item, ',')) {
        long seat = 0;
        if (!ParseNumber(item, seat) || seat < 0 || seat >= SEAT_COUNT)
            return usage;
        if (std::find(seats.begin(), seats.end(), seat) != seats.end())
            return refused + "seat " + item + " is named twice";
        seats.push_back(static_cast<int>(seat));
    }
    // getline delivers no item after a closing comma and none for empty text, so "0," and "" would
    // pass the loop unnoticed.
    if (text.empty() || text.back() == ',')
        return usage;
    return {};
}

// "0,2,3" into the request; returns why not.
std::string ReadSeats(const std::string& text, CSelfPlayRequest& request)
{
    std::string refused = "--seats " + text + ": ";
    // Collected in a local list, so a refused option leaves the request's seats alone and a later
    // --seats replaces an earlier one.
    std::vector<int> seats;
    std::string fault = ReadSeatList("--seats", text, seats);
    if (!fault.empty())
        return fault;
    if (std::find(seats.begin(), seats.end(), 0) == seats.end())
        return refused + "seat 0 always plays";
    if (seats.size() < 2)
        return refused + "a round needs at least two seats";
    request.seats = seats;
    return {};
}

} // namespace

CSelfPlayCommand ReadSelfPlayCommand(std::span<char* const> arguments, const CConfigLayout& layout)
{
    CSelfPlayCommand command;
    CSelfPlayRequest& request = command.request;
    for (std::size_t index = 0; index < arguments.size() && command.refusal.empty(); ++index) {
        std::string argument = arguments[index];
        bool hasValue = index + 1 < arguments.size();
        // The next argument counts as the value whatever it looks like: "--record --seed" takes
        // "--seed" as the path.
        std::string value = hasValue ? arguments[index + 1] : "";
        // ParseNumber writes straight into the request, so zero rounds are stored before the test
        // refuses them. A failed test falls through to the last branch, which reports the option
        // itself as unexpected.
        if (argument == "--selfplay" && hasValue && ParseNumber(value, request.rounds) && request.rounds > 0) {
            ++index;
        } else if (argument == "--seed" && hasValue && ParseNumber(value, request.seed)) {
            ++index;
        } else if (argument == "--record" && hasValue) {
            command.recordPath = value;
            ++index;
        } else if (argument == "--rule" && hasValue) {
            command.refusal = ReadRule(value, layout, request);
            ++index;
        } else if (argument == "--seats" && hasValue) {
            command.refusal = ReadSeats(value, request);
            ++index;
        } else if (argument == "--strong" && hasValue) {
            // ReadSeatList appends and refuses duplicates, so without clearing, a second --strong
            // 0 would be refused as naming seat 0 twice.
            request.strong.clear();
            command.refusal = ReadSeatList("--strong", value, request.strong);
            ++index;
        } else {
            command.refusal = "unexpected argument '" + argument + "'";
            command.showUsage = true;
        }
    }
    return command;
}

void PrintSelfPlayOptions(const CConfigLayout& layout, std::ostream& out)
{
    out << "  --selfplay ROUNDS    let the computer play ROUNDS rounds at all four seats,\n"
           "                       without a window, and print the scores\n"
           "  --seed N             start the simulated clock at N seconds (default 0),\n"
           "                       so the same seed replays the same games\n"
           "  --record FILE        write every event of the games to FILE, one a line\n"
           "  --rule NAME=VALUE    play with this value of a rule instead of its default\n"
           "                       (give it again for more rules); NAME and VALUE are:\n";
    for (const CConfigLine& line : layout.lines) {
        // Each name is padded to 26 columns by adding 26 blanks and cutting: CardsPerPlayer, 14
        // letters, gets 12 blanks. A longer name would be cut short.
        if (ChangesPlay(line))
            out << "                         " << std::string(line.name).append(26, ' ').substr(0, 26)
                << ValuesOf(*line.rule) << "\n";
    }
    out << "  --seats LIST         the seats that play, e.g. 0,2,3 (default all four); seat 0\n"
           "                       always plays, and a round needs two\n"
           "  --strong SEATS       the seats the strong computer player plays, e.g. 0 or 0,2\n"
           "                       (default none: every seat plays at the normal level)\n";
}
