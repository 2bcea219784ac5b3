/*
 * Raises simulated button, key, power and card events and checks which connected listeners the
 * library calls, how often and in what order. Calls arrive asynchronously, so a test waits on a
 * listener's record before it compares values. To show that a call did not happen, several tests
 * send a later marker key and wait for it, since anything queued earlier has been handled by then.
 * FreeDLL ends the library together with its listeners, hot keys and threads, and a later Connect
 * starts a new, empty one.
 */
#include "libs/hwabstraction/DeviceListeners.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

#include "libs/hwabstraction/DeviceInfo.h"
#include "libs/hwabstraction/HardwareKeyMap.h"
#include "libs/hwabstraction/KeyWindow.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "libs/hwabstraction/PowerManagement.h"
#include "platform/input/DeviceButtons.h"
#include "platform/input/HotKeys.h"
#include "platform/input/KeyInput.h"
#include "platform/power/PowerSource.h"
#include "platform/storage/StorageCard.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/RecordingListeners.h"

namespace {

using testsupport::RecordingCardListener;
using testsupport::RecordingKeyListener;
using testsupport::RecordingPowerListener;

// Upper limit in milliseconds for a wait on an event; the wait ends as soon as the event is set,
// so a passing run does not spend this time.
constexpr uint32_t kBound = 10000;

// Joins both fields into one value, so that one comparison covers them and a mismatch prints both.
std::pair<int32_t, int32_t> Pair(const PowerStatus& status) { return {status.percent, status.chargeState}; }

// Looks the window up by name at each call, so a null result means that the key window does not
// exist at that moment.
platform::WindowHandle KeyWindowHandle() {
    return platform::FindWindow(nullptr, hwabstraction::KeyWindow::kWindowName);
}

class DeviceListenersTest : public DeviceFixture {};

TEST_F(DeviceListenersTest, ConnectTakesEachListenerOnce) {
    RecordingKeyListener listener;
    RecordingKeyListener unknown;
    EXPECT_TRUE(Connect(&listener));
    EXPECT_FALSE(Connect(&listener));
    // The casts choose the overload; a bare nullptr would fit all three listener types and be
    // ambiguous.
    EXPECT_FALSE(Connect(static_cast<IHardwareKeyListener*>(nullptr)));
    EXPECT_FALSE(Connect(static_cast<IPMPowerListener*>(nullptr)));
    EXPECT_FALSE(Connect(static_cast<ICardListener*>(nullptr)));
    EXPECT_FALSE(Disconnect(&unknown));

    // Button 22 arrives as HK_DEVICE_BUTTON_1 and button 23 as HK_DEVICE_BUTTON_2.
    ASSERT_TRUE(platform::PressDeviceButton(22));
    ASSERT_TRUE(platform::PressDeviceButton(23));
    ASSERT_TRUE(listener.record.WaitFor(2));
    // A third key marks the end: anything doubled would have come before it.
    ASSERT_TRUE(platform::PressDeviceButton(22));
    ASSERT_TRUE(listener.record.WaitFor(3));
    EXPECT_EQ(listener.record.Values(),
              (std::vector<eHardwareKey>{HK_DEVICE_BUTTON_1, HK_DEVICE_BUTTON_2, HK_DEVICE_BUTTON_1}));
    EXPECT_TRUE(Disconnect(&listener));
    EXPECT_FALSE(Disconnect(&listener));
}

TEST_F(DeviceListenersTest, DeviceButtonsReachEveryKeyListenerInOrder) {
    RecordingKeyListener first;
    RecordingKeyListener second;
    ASSERT_TRUE(Connect(&first));
    ASSERT_TRUE(Connect(&second));
    // Code 21 is refused, and the exact lists below show that it reaches no listener.
    EXPECT_FALSE(platform::PressDeviceButton(21));
    ASSERT_TRUE(platform::PressDeviceButton(22));
    ASSERT_TRUE(platform::PressDeviceButton(23));
    for (RecordingKeyListener* listener : {&first, &second}) {
        ASSERT_TRUE(listener->record.WaitFor(2));
        EXPECT_EQ(listener->record.Values(), (std::vector<eHardwareKey>{HK_DEVICE_BUTTON_1, HK_DEVICE_BUTTON_2}));
    }
}

TEST_F(DeviceListenersTest, PowerChangesReachEachPowerListenerOnce) {
    // Starts with values other than the expected 100 and 0, so the comparison proves that the call
    // filled in both fields.
    PMPowerInfo info{1, 1};
    EXPECT_FALSE(PMGetPowerInfo(nullptr));
    ASSERT_TRUE(PMGetPowerInfo(&info));
    EXPECT_EQ(Pair(info), std::make_pair(100, 0));

    RecordingPowerListener first;
    RecordingPowerListener second;
    RecordingCardListener card;
    ASSERT_TRUE(Connect(&first));
    ASSERT_TRUE(Connect(&second));
    ASSERT_TRUE(Connect(&card));
    platform::SetPowerSourceStatus({55, 0});
    platform::SetPowerSourceStatus({55, 0});  // unchanged: nobody hears of it
    platform::SetPowerSourceStatus({-1, 7});  // passed on as it is
    for (RecordingPowerListener* listener : {&first, &second}) {
        // Three settings give two calls. A call for the repeated {55, 0} would come before the one
        // for {-1, 7} and so be in the list by now.
        ASSERT_TRUE(listener->record.WaitFor(2));
        const auto calls = listener->record.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(Pair(calls[0].value), std::make_pair(55, 0));
        EXPECT_EQ(Pair(calls[1].value), std::make_pair(-1, 7));
        // The call must not run on the thread that changed the power status.
        EXPECT_NE(calls[0].threadId, platform::GetCurrentThreadId());
    }
    ASSERT_TRUE(PMGetPowerInfo(&info));
    EXPECT_EQ(Pair(info), std::make_pair(-1, 7));
    EXPECT_EQ(card.record.Count(), 0u);
}

TEST_F(DeviceListenersTest, CardRemovalCallsEachCardListenerOnly) {
    RecordingCardListener first;
    RecordingCardListener second;
    // Connected so that a card removal passed on to the wrong kind of listener would show in its
    // record.
    RecordingKeyListener keys;
    RecordingPowerListener power;
    ASSERT_TRUE(Connect(&first));
    ASSERT_TRUE(Connect(&second));
    ASSERT_TRUE(Connect(&keys));
    ASSERT_TRUE(Connect(&power));
    ASSERT_TRUE(platform::RemoveCard());
    EXPECT_FALSE(platform::RemoveCard());  // no card left to remove
    ASSERT_TRUE(first.record.WaitFor(1));
    ASSERT_TRUE(second.record.WaitFor(1));
    // Everything posted before the button press has been handled once its key arrives.
    ASSERT_TRUE(platform::PressDeviceButton(22));
    ASSERT_TRUE(keys.record.WaitFor(1));
    EXPECT_EQ(first.record.Count(), 1u);
    EXPECT_EQ(second.record.Count(), 1u);
    EXPECT_EQ(keys.record.Count(), 1u);
    EXPECT_EQ(power.record.Count(), 0u);
}

TEST_F(DeviceListenersTest, NoCallAfterDisconnectWhileKeysArrive) {
    RecordingKeyListener listener;
    ASSERT_TRUE(Connect(&listener));
    ASSERT_TRUE(SetHardwareKeyMap({{38, HK_UP}}));
    // Holds the injector back until the test thread is about to wait, so that keys are likely to
    // be still arriving when Disconnect is called.
    std::atomic<bool> go{false};
    std::thread injector([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < 1000; ++i) (void)platform::InjectKey(38, true);
    });
    go = true;
    // One call has to come first, to show that the listener was connected and the key mapped.
    ASSERT_TRUE(listener.record.WaitFor(1));
    EXPECT_TRUE(Disconnect(&listener));
    // The count is final here, because Disconnect returns only after a call running on another
    // thread is over.
    const size_t atDisconnect = listener.record.Count();
    injector.join();
    // Whatever was still queued has been handled once a marker key comes through.
    RecordingKeyListener marker;
    platform::Event markerSeen(true, false);
    // Leftover HK_UP keys may reach the marker first, so it reacts only to the key of button 23.
    marker.action = [&](eHardwareKey key) {
        if (key == HK_DEVICE_BUTTON_2) markerSeen.Set();
    };
    ASSERT_TRUE(Connect(&marker));
    ASSERT_TRUE(platform::PressDeviceButton(23));
    ASSERT_EQ(platform::WaitForSingleObject(&markerSeen, kBound), platform::kWaitObject0);
    EXPECT_TRUE(Disconnect(&marker));
    EXPECT_EQ(listener.record.Count(), atDisconnect);
}

TEST_F(DeviceListenersTest, AListenerMayDisconnectItselfInItsCall) {
    RecordingKeyListener listener;
    // This runs inside the library's call to the listener. Disconnect must not wait for that call
    // to end, or the thread would wait for itself.
    listener.action = [&](eHardwareKey) { EXPECT_TRUE(Disconnect(&listener)); };
    RecordingKeyListener marker;
    ASSERT_TRUE(Connect(&listener));
    ASSERT_TRUE(Connect(&marker));
    ASSERT_TRUE(platform::PressDeviceButton(22));
    ASSERT_TRUE(platform::PressDeviceButton(23));
    // The marker has both keys, so the second one was handled; the first listener must have missed
    // it.
    ASSERT_TRUE(marker.record.WaitFor(2));
    EXPECT_EQ(listener.record.Values(), std::vector<eHardwareKey>{HK_DEVICE_BUTTON_1});
}

TEST_F(DeviceListenersTest, FreeDllEndsThreadsHotKeysAndListeners) {
    RecordingKeyListener keys;
    RecordingPowerListener power;
    ASSERT_TRUE(Connect(&keys));
    ASSERT_TRUE(Connect(&power));
    ASSERT_TRUE(SetHardwareKeyMap({{38, HK_UP}}));
    StartResetIdleTimer();
    // The idle timer thread is the one waiter on the test clock. Waiting for it here means that
    // FreeDLL meets a thread that is asleep and has to be woken.
    ASSERT_TRUE(Clock().WaitForWaiters(1));
    ASSERT_TRUE(KeyWindowHandle());

    FreeDLL();
    EXPECT_FALSE(KeyWindowHandle());
    EXPECT_TRUE(platform::RegisteredHotKeys().empty());
    EXPECT_EQ(Clock().Waiters(), 0);
    // The listener sets went with the library.
    EXPECT_FALSE(Disconnect(&keys));
    EXPECT_FALSE(Disconnect(&power));
    // Stopping the timer with no library present must not create one, so the key window stays
    // absent.
    StopResetIdleTimer();
    EXPECT_FALSE(KeyWindowHandle());
    EXPECT_FALSE(Disconnect(&keys));  // still no library, so nothing connected

    // A new library starts empty: keys go nowhere until connected again.
    ASSERT_TRUE(Connect(&keys));
    EXPECT_TRUE(platform::RegisteredHotKeys().empty());
    ASSERT_TRUE(platform::PressDeviceButton(22));
    ASSERT_TRUE(keys.record.WaitFor(1));
    EXPECT_EQ(power.record.Count(), 0u);
}

TEST_F(DeviceListenersTest, ACardListenerMayFreeTheLibrary) {
    RecordingCardListener card;
    // FreeDLL runs within a callback here, so it has to return without waiting for the thread it
    // is on.
    card.action = [] { FreeDLL(); };
    RecordingKeyListener keys;
    ASSERT_TRUE(Connect(&card));
    ASSERT_TRUE(Connect(&keys));
    ASSERT_TRUE(SetHardwareKeyMap({{38, HK_UP}}));
    ASSERT_TRUE(platform::RemoveCard());
    ASSERT_TRUE(card.record.WaitFor(1));  // recorded once FreeDLL has returned
    EXPECT_TRUE(platform::RegisteredHotKeys().empty());
    // Joins the thread that freed the library from inside itself.
    FreeDLL();
    // The window is checked only after the second FreeDLL, whereas the hot keys had to be gone
    // after the first.
    EXPECT_FALSE(KeyWindowHandle());
    EXPECT_EQ(card.record.Count(), 1u);
    EXPECT_EQ(keys.record.Count(), 0u);
}

TEST_F(DeviceListenersTest, AProfileChangeIsReadAfterFreeDll) {
    RecordingKeyListener keys;
    ASSERT_TRUE(Connect(&keys));
    EXPECT_EQ(GetDeviceType(), 2u);
    // UseProfile is enough for the next query to give 3. SetProfile alone would leave a running
    // library with type 2.
    UseProfile(platform::DeviceProfile::Make(3, 0));
    EXPECT_EQ(GetDeviceType(), 3u);
}

}  // namespace
