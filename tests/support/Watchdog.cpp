/*
 * Guards a test step with a second thread, which sleeps until the destructor reports the step done
 * or the deadline passes. After the deadline it releases the pipes and grants one more wait before
 * it ends the whole process.
 */
#include "tests/support/Watchdog.h"

#include "tests/support/HostileFile.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Once the pipes are released, a step that reads them ends at once.
constexpr auto GRACE = std::chrono::seconds(10);

} // namespace

// m_thread is the last member declared, so the mutex, the condition variable and the flags exist
// before Watch uses them.
CWatchdog::CWatchdog(std::string folder, std::chrono::seconds deadline)
    : m_folder(std::move(folder)), m_deadline(deadline), m_thread([this] { Watch(); })
{
}

CWatchdog::~CWatchdog()
{
    {
        // Setting the flag under the lock keeps Watch from missing it between its check and its
        // sleep.
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CWatchdog::Watch()
{
    std::unique_lock lock(m_mutex);
    if (m_wake.wait_for(lock, m_deadline, [this] { return m_done; }))
        return;
    m_fired = true;
    ReleasePipes(m_folder);
    if (!m_wake.wait_for(lock, GRACE, [this] { return m_done; })) {
        std::fprintf(stderr, "still running %lld s after its deadline: a reader is stuck\n",
                     static_cast<long long>((m_deadline + GRACE).count()));
        // _Exit runs no destructors, so nothing here waits for the stuck step.
        std::_Exit(1);
    }
}
