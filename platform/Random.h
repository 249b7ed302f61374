#pragma once

#include <cstdint>

// The classic C library generator (the one the games were tuned with):
// seeded, then a 15-bit value per call.
class CRandom {
public:
    explicit CRandom(std::uint32_t seed) : m_state(seed) {}
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fff);
    }

private:
    std::uint32_t m_state;
};
