#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Watches one step of a test that could block on a hostile file. Past the
// deadline it releases the pipes in `folder` (so a reader stuck in open()
// goes on) and notes it; if the step still does not end, the test program
// ends with a message: a blocked step fails here, never by the test
// driver's time-out.
class CWatchdog {
public:
    CWatchdog(std::string folder, std::chrono::seconds deadline);
    ~CWatchdog();
    CWatchdog(const CWatchdog&) = delete;
    CWatchdog& operator=(const CWatchdog&) = delete;

    // The deadline passed before the step ended.
    bool Fired() const { return m_fired; }

private:
    void Watch();

    std::string m_folder;
    std::chrono::seconds m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired = false;
    std::thread m_thread;
};
