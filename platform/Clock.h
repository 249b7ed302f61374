#pragma once

#include <cstdint>
#include <ctime>

class CClock {
public:
    virtual ~CClock() = default;
    // Milliseconds since some fixed moment; wraps like a 32-bit tick count.
    virtual std::uint32_t TickCount() const = 0;
    // Calendar time in whole seconds.
    virtual std::time_t CalendarTime() const = 0;
};
