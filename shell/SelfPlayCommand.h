#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "shell/ConfigLayout.h"
#include "shell/SelfPlay.h"

// A self-play command line as the program read it.
struct CSelfPlayCommand {
    CSelfPlayRequest request;
    std::string recordPath;
    // Why the line is refused, one line without the program's name; empty
    // when it is accepted.
    std::string refusal;
    // The refusal is an argument the program does not know: the usage helps.
    bool showUsage = false;
};

// Reads `--selfplay ROUNDS [--seed N] [--record FILE] [--rule NAME=VALUE]...
// [--seats LIST]` (the arguments after the program's name). NAME is a
// setting that changes play (ChangesPlay) in the game's layout and VALUE
// lies within its range; LIST names seats 0 to 3 with commas, each once,
// seat 0 (the person's, which always plays) among them and at least two, as
// a round needs two seats.
CSelfPlayCommand ReadSelfPlayCommand(std::span<char* const> arguments, const CConfigLayout& layout);

// The lines of --help for the options above, the game's rules among them.
void PrintSelfPlayOptions(const CConfigLayout& layout, std::ostream& out);
