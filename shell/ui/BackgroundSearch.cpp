/*
 * Wraps a blocking search in a worker thread: the calling thread waits in short slices, polls
 * `abandoned` and joins the worker before giving an answer.
 */
#include "shell/ui/BackgroundSearch.h"

#include <atomic>
#include <thread>

#include "platform/Platform.h"
#include "shell/FrameState.h"

namespace {
// How often the window's thread looks whether the search is done.
constexpr int SLICE_MS = 5;
} // namespace

CSearchRunner BackgroundSearch(CPlatform& platform, CFrameState& frame, std::function<bool()> abandoned)
{
    // The platform and the frame are captured by reference and must outlive the returned runner.
    return [&platform, &frame, abandoned = std::move(abandoned)](
               const std::function<int(const std::atomic<bool>*)>& search, int normal) {
        const int wasThinking = frame.ComputerThinking;
        frame.ComputerThinking = 1;
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        int answer = normal;
        std::thread worker([&] {
            answer = search(&cancel);
            done.store(true);
        });
        while (!done.load()) {
            if (abandoned()) {
                cancel.store(true);
                break;
            }
            platform.Wait(SLICE_MS);
        }
        // Blocks until the search has returned, also after a cancel; only then can `answer` be
        // read without racing the worker.
        worker.join();
        frame.ComputerThinking = wasThinking;
        return cancel.load() ? normal : answer;
    };
}
