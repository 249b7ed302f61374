#pragma once

#include <string>
#include <vector>

// The file name ends in .mid, .midi or .kar, in any case.
bool HasMidiName(const std::string& path);

// FluidSynth takes anything that begins with "MThd" or is named .mid, and
// only fails when it plays it: the tune would end at once, over and over.
// True for such a file that is no whole Standard MIDI File with a track.
bool IsBrokenMidi(const std::vector<char>& data, const std::string& path);
