/*
 * A button that presses itself after a delay is driven on the virtual clock. Button reads it from
 * a stream and gives it a recording command, StartTimer arms it, and Pass moves the clock on. A
 * press only posts the command, so Runs has to process the queue before it counts. The number of
 * timer registrations shows whether the button is still waiting.
 */
#include "app/controls/device/CZorvatTimerButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace timerbuttontest {

using Names = std::vector<std::string>;
// Milliseconds in 16.16: 15000 << 16 is 983040000, which fits an int32_t. Whole values above 32767
// would not.
constexpr int32_t kFifteenSeconds = 15000 << 16;

class TimerButtonTest : public DeviceControlsTest {
protected:
    // Read with a delay of 500 ms, its command "go".
    std::unique_ptr<CZorvatTimerButton> Button() {
        testsupport::ZorvatTimerButtonDesc desc;
        desc.delay = 500;
        desc.generic.imageButton.button.object = testsupport::GuiPlain(10, 10, 80, 30, 1129);
        auto button = LoadAs<CZorvatTimerButton>(desc, &testsupport::WriteZorvatTimerButtonElement);
        // A refused read gives null, which is passed on for the test's own ASSERT_NE to report.
        if (button) button->SetCommand(probe.Make("go"));
        return button;
    }
    // Runs the posted commands and tells how often "go" has run.
    int Runs() {
        CGUICommandHandler::GetInstance()->Process();
        return probe.Runs("go");
    }
};

TEST_F(TimerButtonTest, StartedItPressesItselfOnceAfterTheDelay) {
    auto button = Button();
    ASSERT_NE(button, nullptr);
    // The streamed delay only fills the field.
    EXPECT_EQ(button->GetDelay(), 500 << 16);
    EXPECT_EQ(Registrations(), 0);

    button->StartTimer(kFifteenSeconds);
    EXPECT_EQ(Registrations(), 1);
    // One millisecond short of the delay, so nothing may have run. The next Pass(1) reaches 15000
    // exactly.
    Pass(14999);
    EXPECT_EQ(Runs(), 0);
    Pass(1);
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(Runs(), 1);
    // A second full delay shows that the timer does not repeat.
    Pass(15000);
    EXPECT_EQ(Runs(), 1);

    // Started again, and once more before it fires: still one press.
    button->StartTimer(kFifteenSeconds);
    Pass(5000);
    // The restart must replace the pending run: the registration count stays at 1. Two full delays
    // follow, so a leftover first run would also have fired by then. The total of 2 includes the
    // press from the first half.
    button->StartTimer(kFifteenSeconds);
    EXPECT_EQ(Registrations(), 1);
    Pass(15000);
    Pass(15000);
    EXPECT_EQ(Runs(), 2);
}

TEST_F(TimerButtonTest, AUserPressFirstPostsAtOnceAndStopsTheTimer) {
    auto button = Button();
    ASSERT_NE(button, nullptr);
    button->StartTimer(kFifteenSeconds);
    Pass(5000);
    EXPECT_TRUE(button->DoClick(0, 0));
    // The queue is looked at before Runs processes it, which proves that the click itself posted
    // the command.
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), Names{"go"});
    EXPECT_EQ(Registrations(), 0);
    Pass(15000);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(TimerButtonTest, DestroyedItLeavesTheTimer) {
    auto button = Button();
    ASSERT_NE(button, nullptr);
    button->StartTimer(kFifteenSeconds);
    button.reset();
    EXPECT_EQ(Registrations(), 0);
    // A step now would reach a deleted button (the sanitizer would see it).
    Pass(15000);
}

TEST_F(TimerButtonTest, TheStreamedDelayIsScaledAndANewerVersionFails) {
    Configure(1.5f, 1.0f);
    // Configure puts the general edition's factories in place, so the device ones must be
    // installed again before a button is read.
    UseDeviceFactories();
    auto button = Button();
    ASSERT_NE(button, nullptr);
    // The horizontal factor applies: 500 x 1.5 = 750, again in 16.16.
    EXPECT_EQ(button->GetDelay(), 750 << 16);

    testsupport::ZorvatTimerButtonDesc desc;
    desc.version = 2;
    EXPECT_EQ(LoadError(desc, &testsupport::WriteZorvatTimerButtonElement),
              "CZorvatTimerButton::ReadFromStream: Incompatible class version! Current version is 1, read version is "
              "2.\n");
}

}  // namespace timerbuttontest
