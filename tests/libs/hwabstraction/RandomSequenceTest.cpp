// Random sequences of key maps, key presses, connects and disconnects: the hot keys always
// match the last map installed, and a disconnected listener is never called.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>

#include "libs/hwabstraction/DeviceListeners.h"
#include "libs/hwabstraction/HardwareKeyMap.h"
#include "platform/input/DeviceButtons.h"
#include "platform/input/HotKeys.h"
#include "platform/input/KeyInput.h"
#include "platform/threads/Sync.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/RecordingListeners.h"

namespace random_sequence_test {

namespace {

constexpr uint32_t kBound = 10000;
// With so few listeners, the random picks often connect one twice or disconnect one that is not
// connected.
constexpr size_t kListeners = 4;
constexpr int kSteps = 300;

std::set<uint32_t> HotKeyCodes() {
    std::set<uint32_t> codes;
    for (const platform::HotKeyEntry& entry : platform::RegisteredHotKeys()) codes.insert(entry.rawCode);
    return codes;
}

class RandomSequenceTest : public DeviceFixture, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomSequenceTest, HotKeysFollowTheMapAndDisconnectedListenersStayQuiet) {
    std::mt19937 random(GetParam());
    std::array<testsupport::RecordingKeyListener, kListeners> listeners;
    // The test's own model of the library: who is connected, each listener's count at its last
    // disconnect (0 before the first), and the codes that should be registered.
    std::array<bool, kListeners> connected{};
    std::array<size_t, kListeners> countAtDisconnect{};
    std::set<uint32_t> installed;

    auto check = [&](size_t i) {
        // The count of a connected listener may change at any moment on another thread, so only
        // disconnected ones have a fixed value to compare.
        if (!connected[i]) {
            EXPECT_EQ(listeners[i].record.Count(), countAtDisconnect[i]) << "listener " << i;
        }
    };

    for (int step = 0; step < kSteps; ++step) {
        const size_t i = random() % kListeners;
        switch (random() % 4) {
            case 0: {
                std::map<uint32_t, eHardwareKey> map;
                const int entries = static_cast<int>(random() % 4);  // 0: an empty map, refused
                // Functions of named keys only: 23 marks the end below.
                for (int e = 0; e < entries; ++e) map[30 + random() % 12] = static_cast<eHardwareKey>(random() % 22);
                // Repeated codes overwrite each other, so the map may be smaller than the number
                // drawn, but it is empty only when that number is 0.
                EXPECT_EQ(SetHardwareKeyMap(map), !map.empty());
                if (!map.empty()) {
                    installed.clear();
                    for (const auto& entry : map) installed.insert(entry.first);
                }
                // Compared after a refused map too, when the codes must be those of the map
                // before.
                EXPECT_EQ(HotKeyCodes(), installed);
                break;
            }
            // Codes 30 to 41 are the range the maps draw from, so both mapped and unmapped keys
            // occur. The result depends on the current map and is ignored.
            case 1:
                (void)platform::InjectKey(30 + random() % 12, random() % 2 == 0);
                break;
            case 2:
                // The last chance to compare the count, as it may grow again after Connect.
                check(i);
                EXPECT_EQ(Connect(&listeners[i]), !connected[i]);
                connected[i] = true;
                break;
            default:
                EXPECT_EQ(Disconnect(&listeners[i]), connected[i]);
                // Read after Disconnect, when no call is running. A listener that was already
                // disconnected keeps its old count, so that a stray call since then is still
                // noticed.
                if (connected[i]) countAtDisconnect[i] = listeners[i].record.Count();
                connected[i] = false;
                break;
        }
    }
    // Everything queued is through once a marker key reaches a listener of its own.
    testsupport::RecordingKeyListener marker;
    platform::Event seen(true, false);
    // Random keys still in the queue may reach the marker first. Their functions are below 22 and
    // do not set the event.
    marker.action = [&](eHardwareKey key) {
        if (key == HK_DEVICE_BUTTON_2) seen.Set();
    };
    ASSERT_TRUE(Connect(&marker));
    ASSERT_TRUE(platform::PressDeviceButton(23));
    ASSERT_EQ(platform::WaitForSingleObject(&seen, kBound), platform::kWaitObject0);
    for (size_t i = 0; i < kListeners; ++i) {
        check(i);
        if (connected[i]) {
            EXPECT_TRUE(Disconnect(&listeners[i]));
        }
    }
    EXPECT_TRUE(Disconnect(&marker));
    // Handling keys and disconnecting listeners must leave the hot keys of the last accepted map
    // in place.
    EXPECT_EQ(HotKeyCodes(), installed);
}

// A seed fixes the numbers drawn, so a failing sequence can be run again; the timing between
// threads may still differ.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSequenceTest, ::testing::Values(1u, 7u, 42u, 2024u, 99991u));

}  // namespace

}  // namespace random_sequence_test
