/*
 * Judges a MIDI file by its chunk structure alone, without decoding events. The first bytes decide
 * whether the chunks are walked at all, or whether the name has the last word.
 */
#include "platform/MidiCheck.h"

#include <cctype>
#include <cstdint>

namespace {

std::string LowerExtension(const std::string& path)
{
    // Finding the slash as well keeps a folder's dot from counting: "a.mid/tune" has no extension.
    const std::size_t dot = path.find_last_of("./");
    std::string extension = dot == std::string::npos || path[dot] == '/' ? "" : path.substr(dot + 1);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension;
}

// The caller must make sure that at + bytes stays within the data.
std::uint32_t BigEndian(const std::vector<char>& data, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

} // namespace

bool HasMidiName(const std::string& path)
{
    const std::string extension = LowerExtension(path);
    return extension == "mid" || extension == "midi" || extension == "kar";
}

bool IsBrokenMidi(const std::vector<char>& data, const std::string& path)
{
    if (data.size() < 4 || std::string(data.data(), 4) != "MThd") {
        const bool riffMidi =
            data.size() >= 12 && std::string(data.data(), 4) == "RIFF" && std::string(data.data() + 8, 4) == "RMID";
        // Without the MThd mark, only a file named like a tune counts as broken; RIFF-wrapped MIDI
        // passes.
        return !riffMidi && HasMidiName(path);
    }
    // Eight bytes of chunk head and six of header data, so the fixed offsets read below exist.
    if (data.size() < 14) {
        return true;
    }
    const std::uint32_t headerLength = BigEndian(data, 4, 4);
    if (headerLength < 6 || BigEndian(data, 10, 2) == 0) {
        return true;
    }
    int tracks = 0;
    for (std::size_t at = 8 + std::size_t{headerLength}; at < data.size();) {
        if (data.size() - at < 8) {
            return true;
        }
        const std::size_t length = BigEndian(data, at + 4, 4);
        // Subtracting cannot wrap, since at least 8 bytes remain here, whereas adding a huge
        // length to the position might.
        if (length > data.size() - at - 8) {
            return true;
        }
        if (std::string(data.data() + at, 4) == "MTrk" && length > 0) {
            ++tracks;
        }
        at += 8 + length;
    }
    return tracks == 0;
}
