// A tune file as the sound system reads and checks it before FluidSynth
// may see it: a broken one is refused and music goes off with a notice.
#include "FuzzSupport.h"
#include "platform/MidiCheck.h"
#include "platform/SmallFile.h"

#include <cstring>

namespace {

// The chunks of a Standard MIDI File, walked without trusting a length.
bool HasWholeTrack(const std::vector<char>& data)
{
    std::size_t at = 8 + ((std::size_t(std::uint8_t(data[4])) << 24) | (std::size_t(std::uint8_t(data[5])) << 16) |
                          (std::size_t(std::uint8_t(data[6])) << 8) | std::size_t(std::uint8_t(data[7])));
    bool track = false;
    while (at + 8 <= data.size()) {
        const std::size_t length = (std::size_t(std::uint8_t(data[at + 4])) << 24) |
                                   (std::size_t(std::uint8_t(data[at + 5])) << 16) |
                                   (std::size_t(std::uint8_t(data[at + 6])) << 8) | std::uint8_t(data[at + 7]);
        if (length > data.size() - at - 8)
            return false;
        track = track || (std::memcmp(data.data() + at, "MTrk", 4) == 0 && length > 0);
        at += 8 + length;
    }
    return at == data.size() && track;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchFolder() + "tune.mid";
    WriteInput(path, data, size);
    const auto read = ReadSmallFile(path, size);
    Require(read && read->size() == size && std::memcmp(read->data(), data, size) == 0, "a small file read wrongly");
    Require(!ReadSmallFile(path, size - 1 + (size == 0)) || size == 0, "a file beyond the bound was read");

    const bool smf = size >= 4 && std::memcmp(data, "MThd", 4) == 0;
    if (IsBrokenMidi(*read, path)) {
        Require(!smf || size < 14 || !HasWholeTrack(*read) || (data[10] == 0 && data[11] == 0) ||
                    ((std::uint32_t(data[4]) << 24 | data[5] << 16 | data[6] << 8 | data[7]) < 6),
                "a whole tune was refused");
    } else {
        Require(!smf || HasWholeTrack(*read), "a broken tune passed");
        Require(smf || (size >= 12 && std::memcmp(data, "RIFF", 4) == 0), "a file named .mid passed as no MIDI");
    }
    // Named otherwise, anything not claiming to be MIDI goes to the player.
    if (!smf)
        Require(!IsBrokenMidi(*read, ScratchFolder() + "tune.ogg"), "a file of another kind was refused");
    return 0;
}
