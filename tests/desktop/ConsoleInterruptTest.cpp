/*
 * Raises a real SIGINT in the test process and checks that both flags are set and the default
 * action is back afterwards.
 */
#include "desktop/updater/ConsoleInterrupt.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

TEST(ConsoleInterruptTest, CtrlCRaisesTheStopFlagOnceThenTheDefaultComesBack) {
    std::atomic<bool> stop{false};
    const std::atomic<bool>& interrupted = InstallInterruptHandler(&stop);
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_TRUE(interrupted.load());
    EXPECT_TRUE(stop.load());
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    // `stop` is a local, so the handler must not keep pointing to it.
    static_cast<void>(InstallInterruptHandler(nullptr));
    ::signal(SIGINT, SIG_DFL);
}

}  // namespace
