/*
 * Walks the chunks of a RIFF WAVE file and compares each claimed length with the bytes left,
 * without looking at the sound itself.
 */
#include "platform/WaveCheck.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t LittleEndian(const std::vector<char>& data, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

} // namespace

bool IsBrokenWave(const std::vector<char>& data)
{
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return false;
    // Chunks are padded to an even length; the last pad byte may be missing.
    for (std::size_t at = 12; at + 8 <= data.size();) {
        const std::size_t length = LittleEndian(data, at + 4);
        // The loop condition guarantees 8 bytes here, so the subtraction cannot wrap.
        if (length > data.size() - at - 8)
            return true;
        // A 5-byte chunk advances by 14; if its pad byte is missing, the position passes the end
        // and the loop stops.
        at += 8 + length + (length & 1);
    }
    return false;
}
