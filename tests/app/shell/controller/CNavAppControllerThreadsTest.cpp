/*
 * Runs three threads that raise controller events in a loop while the test thread registers,
 * processes and unregisters 20 commands over 200 rounds. The threads share the controller and a
 * stop flag, and they are joined before the last check.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "tests/app/shell/controller/ControllerFixture.h"

namespace {

class ControllerThreadsTest : public ControllerTest {};

// Engine threads raise events while the GUI thread registers and unregisters.
TEST_F(ControllerThreadsTest, RaisingOnEngineThreadsDuringRegistrationIsSafe) {
    constexpr int kRounds = 200;
    std::vector<CGUICommand*> commands;
    for (int i = 0; i < 20; ++i) commands.push_back(probe.Make("c" + std::to_string(i)));
    std::atomic<bool> stop{false};
    std::vector<std::thread> engines;
    for (int thread = 0; thread < 3; ++thread) {
        // The thread number is captured by value because the loop variable changes; the rest is
        // captured by reference, so the threads must be joined before these locals go.
        engines.emplace_back([&, thread] {
            while (!stop.load()) {
                switch (thread) {
                    case 0: controller->NotifySearchChanged(); break;
                    case 1: controller->OnTMCStatusChanged(nullptr); break;
                    default: controller->SetPowerStatus({50, 0}); break;
                }
            }
        });
    }
    const int events[] = {3, 4, 13, 16};
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < commands.size(); ++i) {
            // EXPECT rather than ASSERT: an early return would destroy joinable threads, which
            // ends the process.
            EXPECT_TRUE(controller->RegisterUpdateCommand(events[i % 4], commands[i]));
        }
        Process();
        for (CGUICommand* command : commands) EXPECT_TRUE(controller->UnregisterUpdateCommand(command));
    }
    stop = true;
    for (std::thread& engine : engines) engine.join();
    // The last round has already removed each command, so a second removal must report false.
    for (CGUICommand* command : commands) EXPECT_FALSE(controller->UnregisterUpdateCommand(command));
}

}  // namespace
