/*
 * Sends hardware keys to the listener and checks whether a command is queued or the memory box
 * appears instead. A key goes from OnHardwareKey to the installed IDeviceKeyActions, the command
 * made there waits in CGUICommandHandler, and Process runs it. The handler, the installed hook and
 * the memory status are process-wide, so the fixture sets them up for each test and takes them
 * down after it.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "gui/framework/CGUICommandHandler.h"
#include "navcore/gui/IDeviceKeyActions.h"
#include "navcore/gui/MemoryInfoKeyListener.h"
#include "platform/debug/DebugOutput.h"
#include "platform/memory/VirtualMemory.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

using testsupport::CommandProbe;

// Creates probe commands named after the key; may refuse every key.
class FakeKeyActions : public IDeviceKeyActions {
public:
    explicit FakeKeyActions(CommandProbe& probe) : probe_(probe) {}
    CGUICommand* CreateKeyCommand(int32_t keyCode) override {
        // A null command is how the hook declines a key. The listener must then queue nothing and
        // report no error.
        if (refuse) return nullptr;
        return probe_.Make("key " + std::to_string(keyCode));
    }
    bool IsDeveloperMode() override { return developerMode; }

    bool refuse = false;
    bool developerMode = false;

private:
    CommandProbe& probe_;
};

class MemoryInfoTest : public ::testing::Test {
protected:
    MemoryInfoTest() {
        CGUICommandHandler::CreateInstance();
        IDeviceKeyActions::Install(&actions_);
        platform::ClearMessageBoxes();
        platform::MemoryStatus status;
        // Total and available memory differ on purpose: 67108864 - 23456789 would be 43652075
        // bytes in use, so the text in the box shows which figure was taken.
        status.totalPhys = 64u << 20;
        status.availPhys = 23456789;
        status.memoryLoad = 65;
        platform::SetMemoryStatusForTesting(&status);
    }
    ~MemoryInfoTest() override {
        // The hook points at the member actions_, so it is taken out here, before the members are
        // destroyed.
        IDeviceKeyActions::Install(nullptr);
        platform::SetMemoryStatusForTesting(nullptr);
        platform::ClearMessageBoxes();
        CGUICommandHandler::DeleteInstance();
    }
    std::vector<std::string> Waiting() const { return probe_.In(CGUICommandHandler::Queue::Waiting); }

    // Declared before actions_, which keeps a reference to it, so the probe outlives the actions.
    CommandProbe probe_;
    FakeKeyActions actions_{probe_};
    MemoryInfoKeyListener& listener_ = MemoryInfoKeyListener::GetInstance();
};

TEST_F(MemoryInfoTest, DeviceButtonsQueueTheKeyCommandOrShowMemory) {
    listener_.OnHardwareKey(HK_DEVICE_BUTTON_1);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"key 22"}));
    listener_.OnHardwareKey(HK_DEVICE_BUTTON_2);  // no developer mode
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"key 22", "key 23"}));
    EXPECT_TRUE(platform::MessageBoxes().empty());

    actions_.developerMode = true;
    listener_.OnHardwareKey(HK_DEVICE_BUTTON_2);
    ASSERT_EQ(platform::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::MessageBoxes()[0].title, L"Memory Info");
    // The available physical memory, not the memory in use.
    EXPECT_EQ(platform::MessageBoxes()[0].text, L"Free Memory: 23456789\nMemory Load: 65");
    // Still the two commands from before: in developer mode the box replaces the command of button
    // 2 and does not come on top of it.
    EXPECT_EQ(Waiting().size(), 2u);

    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(probe_.RunLog(), (std::vector<std::string>{"key 22", "key 23"}));
}

TEST_F(MemoryInfoTest, OtherKeysDoNothing) {
    actions_.developerMode = true;
    // 21 and 24 lie just outside 22 and 23, the codes the hook receives for the two buttons.
    // Developer mode is on, so a wrongly accepted key could show up as a box as well.
    for (uint32_t key : {0u, 4u, 7u, 21u, 24u, 0xFFFFFFFFu}) listener_.OnHardwareKey(eHardwareKey(key));
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(platform::MessageBoxes().empty());
}

TEST_F(MemoryInfoTest, RefusedKeyOrMissingHookQueuesNothing) {
    testsupport::ErrorCapture errors;
    actions_.refuse = true;
    listener_.OnHardwareKey(HK_DEVICE_BUTTON_1);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(errors.Errors().empty());

    IDeviceKeyActions::Install(nullptr);
    listener_.OnHardwareKey(HK_DEVICE_BUTTON_1);
    EXPECT_TRUE(Waiting().empty());
    // The one error belongs to the press without a hook; the refused key before it logged none.
    EXPECT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(platform::MessageBoxes().empty());
}

// Counts its runs; safe to create on one thread and run on another.
class CountingCommand : public CGUICommand {
public:
    explicit CountingCommand(std::atomic<int>& runs) : runs_(runs) {}
    void Do() override { ++runs_; }

private:
    std::atomic<int>& runs_;
};

class CountingActions : public IDeviceKeyActions {
public:
    CGUICommand* CreateKeyCommand(int32_t keyCode) override {
        // The command keeps a reference to a counter in this object, so the object has to exist
        // until the last queued command has run.
        return new CountingCommand(keyCode == 22 ? runs22 : runs23);
    }
    bool IsDeveloperMode() override { return false; }
    std::atomic<int> runs22{0}, runs23{0};
};

TEST_F(MemoryInfoTest, KeysFromAKeyThreadRunOnceEachOnTheGuiThread) {
    CountingActions actions;
    IDeviceKeyActions::Install(&actions);
    constexpr int kPresses = 50;
    std::atomic<bool> done{false};
    std::thread keys([&] {
        for (int i = 0; i < kPresses; ++i) {
            listener_.OnHardwareKey(HK_DEVICE_BUTTON_1);
            listener_.OnHardwareKey(HK_DEVICE_BUTTON_2);
        }
        done = true;
    });
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    // Bounded by passes, not time: every pass runs up to three commands.
    for (int pass = 0; pass < 100000 && (actions.runs22 + actions.runs23 < 2 * kPresses); ++pass) {
        handler->Process();
        if (!done) std::this_thread::yield();
    }
    keys.join();
    // One more pass after the join: a command queued twice would run here and push a counter above
    // 50.
    handler->Process();
    EXPECT_EQ(actions.runs22.load(), kPresses);
    EXPECT_EQ(actions.runs23.load(), kPresses);
}

}  // namespace
