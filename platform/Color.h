#pragma once

#include <cstdint>

// A colour stored as the configuration file keeps it: red + 256·green + 65536·blue.
struct CColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static CColor FromValue(long value)
    {
        return {static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>((value >> 8) & 0xff),
                static_cast<std::uint8_t>((value >> 16) & 0xff)};
    }
    long Value() const { return red + 256L * green + 65536L * blue; }
    bool operator==(const CColor&) const = default;
};
