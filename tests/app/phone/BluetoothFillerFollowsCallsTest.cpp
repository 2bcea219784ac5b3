/*
 * Checks that a filler bound by CBluetoothFillerCmd runs when a call becomes active, that shutdown
 * releases it, and that binding stands up to events raised on another thread. The command enters
 * the filler in the registry; a matching event then puts it into the waiting queue, and Pump runs
 * it. Link activity has to be settled before Pump, or the filler may not be queued yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/formatters/base/BluetoothUpdates.h"
#include "app/phone/CBluetoothManagerImpl.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "tests/app/phone/PhoneFixture.h"

namespace phonetest {
namespace {

using testsupport::FakeFiller;

constexpr int32_t kPhoneButton = 667;

class BluetoothFillerFollowsCallsTest : public PhoneTest {
protected:
    // The returned pointer is borrowed: once bound, the filler is deleted by the manager's
    // ShutDown.
    FakeFiller* BindPhoneButton() {
        FakeFiller* filler = MakeFiller(kPhoneButton);
        Queue(new CBluetoothFillerCmd(filler));
        Pump();
        return filler;
    }
};

TEST_F(BluetoothFillerFollowsCallsTest, AnsweringACallRunsTheBoundFiller) {
    Link().AddPhone(DemoPhone());
    ASSERT_TRUE(Manager().ConnectToMP(kDemoAddress, true));
    ASSERT_TRUE(Manager().InputPIN("1234", 4));
    Settle();
    FakeFiller* filler = BindPhoneButton();
    ASSERT_TRUE(Registry()->IsRegistered(filler));
    const std::string number = "0301234567";
    ASSERT_TRUE(Manager().PlaceCall(number.data(), static_cast<unsigned>(number.size())));
    Settle();
    Pump();
    // Dialling alone is not a reason to run the filler; the call has to be answered first.
    EXPECT_EQ(filler->Runs(), 0);
    // The other party answers.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    // The wait above makes sure the answer delay is already running on the fake clock; an advance
    // made earlier would not count towards it.
    clock.Advance(DemoPhone().answerDelayMs);
    Settle();
    EXPECT_TRUE(Manager().IsCallActive());
    Pump();
    EXPECT_EQ(filler->Runs(), 1);
    // ... and hangs up: the call is over, which is not this filler's kind.
    Link().RemoteHangUp();
    Settle();
    Pump();
    EXPECT_FALSE(Manager().IsCallActive());
    EXPECT_EQ(filler->Runs(), 1);
}

TEST_F(BluetoothFillerFollowsCallsTest, ShutDownUnbindsEverythingAndLaterCommandsBindNothing) {
    FakeFiller* filler = BindPhoneButton();
    ASSERT_EQ(Registry()->GetCount(), 1u);
    CBluetoothManagerImpl::ShutDown();
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_EQ(fillerDeletions, 1);
    FakeFiller* later = MakeFiller(kPhoneButton);
    Queue(new CBluetoothFillerCmd(later));
    Pump();
    EXPECT_EQ(Registry()->GetCount(), 0u);
    // The command has left the queue without binding, so the filler is not marked for updates and
    // the event below cannot queue it.
    EXPECT_FALSE(later->IsAutoUpdate());
    Feed(MessageBuilder::Event(BT_MP_EVENT_SPEAKING));
    EXPECT_FALSE(IsWaiting(later));
    // Merely marks the variable as used; the object itself was deleted by ShutDown and must not be
    // touched.
    static_cast<void>(filler);
}

// The manager's thread raising kind 12 while the GUI thread binds new fillers.
TEST_F(BluetoothFillerFollowsCallsTest, RaisesDuringBindingLoseNothingAndListNothingTwice) {
    constexpr int kRounds = 1000;
    std::thread notifier([&] {
        for (int raise = 0; raise < kRounds; ++raise) {
            Feed(MessageBuilder::Event(BT_MP_EVENT_SPEAKING));
            // Each raise also asks for the preferences; they are not what is tested here.
            Feed(MessageBuilder::Result(BT_MP_ACTION_GETPREFERENCE, {0, 1, 0, 1, 1}));
        }
    });
    std::vector<FakeFiller*> fillers;
    for (int round = 0; round < kRounds; ++round) {
        FakeFiller* filler = MakeFiller(1000 + round);
        // Two commands bind the same filler, so each round also tries a double registration while
        // the other thread raises events.
        CGUICommand* first = new CBluetoothFillerCmd(filler);
        CGUICommand* second = new CBluetoothFillerCmd(filler);
        Queue(first);
        Queue(second);
        while (IsHeld(first) || IsHeld(second)) Handler().Process();
        fillers.push_back(filler);
    }
    // Joined before anything is counted, so no raise can overlap with the checks below.
    notifier.join();
    // The raises may have left preference fetches queued; they are dropped so that Pump does not
    // run them.
    DropQueuedExecSync();
    Pump();
    EXPECT_EQ(Registry()->GetCount(), static_cast<size_t>(kRounds));
    // One more raise with everything bound: a filler lost from the registration would not be
    // waiting now.
    Feed(MessageBuilder::Event(BT_MP_EVENT_SPEAKING));
    for (FakeFiller* filler : fillers) EXPECT_TRUE(IsWaiting(filler));
    Pump();
    for (FakeFiller* filler : fillers) {
        // The first call succeeds and the second fails, which proves a single entry per filler
        // despite its two commands.
        EXPECT_TRUE(Manager().UnregisterUpdateCommand(filler));
        EXPECT_FALSE(Manager().UnregisterUpdateCommand(filler));
    }
}

}  // namespace
}  // namespace phonetest
