#pragma once

#include <array>
#include <cstdint>

// The strong player's own random stream (SplitMix64): apart from the game's,
// so that a strong seat leaves the game's draws as they were, and seeded from
// the game's seed, so that the same seed plays the same games.
class CStrongRandom {
public:
    explicit CStrongRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to count - 1; count > 0.
    int Below(int count) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(count)) >> 32); }

private:
    std::uint64_t m_state;
};

// The seed of seat `seat`'s stream in a game seeded with `gameSeed`.
inline std::uint64_t StrongSeed(long gameSeed, int seat)
{
    CStrongRandom mix(static_cast<std::uint64_t>(gameSeed) * 4 + static_cast<std::uint64_t>(seat));
    return mix.Next();
}

// One stream per seat for a game seeded with `gameSeed`.
inline std::array<CStrongRandom, 4> SeatStreams(long gameSeed)
{
    return {CStrongRandom(StrongSeed(gameSeed, 0)), CStrongRandom(StrongSeed(gameSeed, 1)),
            CStrongRandom(StrongSeed(gameSeed, 2)), CStrongRandom(StrongSeed(gameSeed, 3))};
}
