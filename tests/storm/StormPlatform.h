#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

#include "platform/qt/QtPlatform.h"

// The desktop platform with a clock a test can replay: a wait hands its time
// to `onWait` (which sends input) instead of letting it pass, and the
// calendar time that seeds every draw counts up from `start`.
class CStormPlatform : public CQtPlatform {
public:
    CStormPlatform(QString title, std::unique_ptr<CSoundSystem> sound, std::time_t start);

    void Wait(int milliseconds) override;
    std::time_t CalendarTime() const override { return m_start + static_cast<std::time_t>(m_reads++); }

    std::function<void(int milliseconds)> onWait;

private:
    std::time_t m_start;
    mutable std::uint64_t m_reads = 0;
};
