#include "platform/power/PowerSource.h"

#include <gtest/gtest.h>

#include "platform/input/DeviceButtons.h"
#include "platform/storage/StorageCard.h"

namespace {

using namespace platform;

constexpr uint32_t kPowerMessage = kWmApp + 10;
constexpr uint32_t kCardMessage = kWmApp + 11;
constexpr uint32_t kButtonMessage = kWmApp + 12;

class DeviceNotificationsTest : public ::testing::Test {
protected:
    DeviceNotificationsTest() {
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"DeviceNotificationsTest";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"listener");
        ResetPowerSource();
        ResetStorageCard();
        ResetDeviceButtons();
    }
    ~DeviceNotificationsTest() override {
        ResetPowerSource();
        ResetStorageCard();
        ResetDeviceButtons();
        DestroyWindow(window_);
    }

    int Pending() {
        int count = 0;
        Message message;
        while (PeekMessage(&message, window_)) {
            taken_.push_back(message);
            ++count;
        }
        return count;
    }

    WindowHandle window_ = nullptr;
    std::vector<Message> taken_;
};

TEST_F(DeviceNotificationsTest, PowerChangesArePostedOnlyWhenThePairChanges) {
    EXPECT_EQ(GetPowerSourceStatus(), (PowerSourceStatus{100, 0}));
    RequestPowerNotifications(window_, kPowerMessage);
    SetPowerSourceStatus({100, 0});
    EXPECT_EQ(Pending(), 0);
    SetPowerSourceStatus({-1, 7});
    SetPowerSourceStatus({-1, 7});
    ASSERT_EQ(Pending(), 1);
    EXPECT_EQ(taken_[0].message, kPowerMessage);
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(taken_[0].wParam)), -1);
    EXPECT_EQ(taken_[0].lParam, 7);
    EXPECT_TRUE(StopPowerNotifications(window_));
    EXPECT_FALSE(StopPowerNotifications(window_));
    SetPowerSourceStatus({50, 0});
    EXPECT_EQ(Pending(), 0);
}

TEST_F(DeviceNotificationsTest, CardAndButtonsPostToTheirWindows) {
    RequestCardNotifications(window_, kCardMessage);
    RequestDeviceButtonNotifications(window_, kButtonMessage);
    EXPECT_TRUE(IsCardPresent());
    EXPECT_TRUE(RemoveCard());
    EXPECT_FALSE(RemoveCard());
    EXPECT_FALSE(IsCardPresent());
    EXPECT_TRUE(InsertCard());
    EXPECT_TRUE(PressDeviceButton(kDeviceButtonSecond));
    EXPECT_FALSE(PressDeviceButton(24));
    ASSERT_EQ(Pending(), 2);
    EXPECT_EQ(taken_[0].message, kCardMessage);
    EXPECT_EQ(taken_[1].message, kButtonMessage);
    EXPECT_EQ(taken_[1].wParam, kDeviceButtonSecond);
}

TEST_F(DeviceNotificationsTest, AWindowThatIsGoneIsForgotten) {
    RequestCardNotifications(window_, kCardMessage);
    ASSERT_TRUE(DestroyWindow(window_));
    EXPECT_TRUE(RemoveCard());  // the post fails and the window is dropped
    EXPECT_FALSE(StopCardNotifications(window_));
    window_ = nullptr;
}

}  // namespace
