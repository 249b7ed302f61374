#pragma once

#include <vector>

// True for a RIFF WAVE file with a chunk that claims more bytes than the
// file holds: SDL allocates what a chunk claims before it reads, so a
// 60-byte file could ask for gigabytes. Other files are SDL's to judge.
bool IsBrokenWave(const std::vector<char>& data);
