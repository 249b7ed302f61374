// The strong player's search off the window's thread: its answer when it
// finishes, the normal answer when the round is abandoned meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/FrameState.h"
#include "shell/ui/BackgroundSearch.h"

namespace {

TEST(BackgroundSearch, GivesTheSearchsAnswerWhileTheWindowWaits)
{
    CHeadlessPlatform platform;
    CFrameState frame;
    CSearchRunner runner = BackgroundSearch(platform, frame, [] { return false; });
    std::thread::id searchThread;
    // The window knows the computer thinks while it waits, and not after.
    bool thinkingWhileWaiting = true;
    platform.onWait = [&](int) { thinkingWhileWaiting &= frame.ComputerThinking != 0; };
    int answer = runner(
        [&](const std::atomic<bool>*) {
            searchThread = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return 7;
        },
        3);
    EXPECT_EQ(answer, 7);
    EXPECT_NE(searchThread, std::this_thread::get_id()) << "the search ran on the window's thread";
    EXPECT_TRUE(thinkingWhileWaiting);
    EXPECT_EQ(frame.ComputerThinking, 0);
}

TEST(BackgroundSearch, AnAbandonedSearchEndsAndGivesTheNormalAnswer)
{
    CHeadlessPlatform platform;
    CFrameState frame;
    int asked = 0;
    // The round is stopped a few slices into the search.
    CSearchRunner runner = BackgroundSearch(platform, frame, [&] { return ++asked > 3; });
    std::atomic<bool> sawCancel{false};
    int answer = runner(
        [&](const std::atomic<bool>* cancel) {
            // A search that would run for ever unless told to end.
            while (!cancel->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCancel = true;
            return 7;
        },
        3);
    EXPECT_EQ(answer, 3);
    // The thread was joined before the answer: nothing of it runs on.
    EXPECT_TRUE(sawCancel.load());
}

} // namespace
