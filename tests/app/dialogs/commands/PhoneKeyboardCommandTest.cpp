/*
 * Tests that a key of the phone keyboard types into the focused field and, during a call, also
 * sends its tone over the hands-free link. The phone and the link are simulated and run on a clock
 * the test moves itself. A test either builds up a call first or leaves Bluetooth off, presses
 * keys through the command and then compares the field's text with the tones recorded. After each
 * step that reaches the link the test waits until the link is idle, since its work is not finished
 * when the call returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/controls/fields/CNavKeyInputField.h"
#include "app/dialogs/commands/CZorvatPhoneKeyboardCommand.h"
#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CSndWrap.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "platform/bluetooth/SimulatedPhone.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/gui/framework/RecordingSndWrap.h"

namespace {

constexpr platform::BluetoothAddress kPhoneAddress{0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
constexpr uint32_t kAnswerDelayMs = 3000;

// A device of the test's kind with the GUI root and a focused number field; the hands-free
// link records the tones sent while a call is up.
class PhoneKeyboardCommandTest : public DeviceFixture {
protected:
    // The graphics and sound wrappers must exist before the root and the field are created. Sizes
    // are 16.16 fixed point, so 480 << 16 is 480 pixels.
    void SetUp() override {
        ASSERT_NE(testsupport::RecordingGfxWrap::CreateInstance(), nullptr);
        ASSERT_NE(testsupport::RecordingSndWrap::CreateInstance(), nullptr);
        root_ = std::make_unique<CGUI>(0, 0, 480 << 16, 272 << 16, 1);
        // The text defaults a field's cells are made with.
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 2);
        properties.SetGlobalIntegerProperty(-20, 14);
        properties.SetGlobalIntegerProperty(-29, 0x102030);
        properties.SetGlobalFloatProperty(-19, 1.5f);
        root_->SetDisabled(false, false);
        field_ = new CNavKeyInputField(0, 0, 300 << 16, 24 << 16, root_.get(), 719, 16, 0, nullptr, 0, 0);
        // The command is not told which field to write to, so the field needs the focus before a
        // key is pressed.
        ASSERT_TRUE(field_->RequestFocus());
        errors_.Clear();
    }
    // Bluetooth stops first, then the root goes and takes the field with it, and only then the
    // wrappers they were built on. field_ must not be used after this.
    void TearDown() override {
        StopBluetooth();
        root_.reset();
        CSndWrap::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }

    platform::SimulatedHandsFreeLink& Link() { return platform::SimulatedHandsFreeLink::Instance(); }
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    void Settle() { ASSERT_TRUE(Link().WaitUntilIdle()); }
    // Bluetooth on, the phone connected and a call answered.
    void StartCall() {
        platform::SimulatedPhone phone;
        phone.name = "Phone";
        phone.address = kPhoneAddress;
        phone.answerDelayMs = kAnswerDelayMs;
        // The phone has to be known to the link before the connection to its address is requested.
        Link().AddPhone(phone);
        StartBluetooth();
        ASSERT_TRUE(IsBluetoothRunning());
        ConnectToMP(kPhoneAddress.data());
        InputPIN("1234", 4);
        Settle();
        PlaceCall("0301234567", 10);
        Settle();
        if (Link().HasTimedSteps()) {
            // Waits until the link really sleeps on the clock. If the time were moved earlier, the
            // answer's delay would start afterwards and never run out.
            ASSERT_TRUE(Clock().WaitForWaiters(1));
        }
        // Moves the clock by exactly the delay after which the phone answers, so no real three
        // seconds pass.
        Clock().Advance(kAnswerDelayMs);
        Settle();
    }
    void Press(uint32_t key) {
        CGUICommand* command = new CZorvatPhoneKeyboardCommand(key);
        command->Do();
        // The command is taken out of the handler after running, so that one key press leaves
        // nothing behind for the next.
        RemoveFromCommandHandler(command);
        Settle();
    }
    std::string Typed() { return std::string(field_->GetInputText().GetUtf8()); }

    testsupport::ErrorCapture errors_;
    std::unique_ptr<CGUI> root_;
    CNavKeyInputField* field_ = nullptr;
};

class PhoneKeyboardWithBluetoothTest : public PhoneKeyboardCommandTest {
protected:
    // The profile is chosen in the constructor because googletest runs it before SetUp, where the
    // device is built.
    PhoneKeyboardWithBluetoothTest() { UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth)); }
};

// Both text and tones add up over the presses, so the second comparison also shows that the first
// key was not sent again.
TEST_F(PhoneKeyboardWithBluetoothTest, AKeyTypesItsCharacterAndSendsItsToneDuringACall) {
    StartCall();
    Press(0x23);
    EXPECT_EQ(Typed(), "#");
    EXPECT_EQ(Link().Tones(), "#");
    Press(0x35);
    EXPECT_EQ(Typed(), "#5");
    EXPECT_EQ(Link().Tones(), "#5");
}

TEST_F(PhoneKeyboardWithBluetoothTest, ACharacterAboveOneByteSendsItsLowByte) {
    StartCall();
    // U+0123: the tone is '#', the field gets the character itself.
    Press(0x123);
    // 0x123 cut to its low byte is 0x23, the code of '#'.
    EXPECT_EQ(Link().Tones(), "#");
    // The field keeps the full character, which takes the two bytes C4 A3 in UTF-8.
    EXPECT_EQ(Typed(), "\xc4\xa3");
}

// The device could use Bluetooth but it was never started, so the key must work without a link.
TEST_F(PhoneKeyboardWithBluetoothTest, WithBluetoothOffTheKeyOnlyTypes) {
    Press(0x23);
    EXPECT_EQ(Typed(), "#");
    EXPECT_EQ(Link().Tones(), "");
}

// Uses the base class, whose device has no Bluetooth feature set. Starting is tried all the same
// and must leave Bluetooth not running.
TEST_F(PhoneKeyboardCommandTest, ADeviceWithoutBluetoothOnlyTypes) {
    StartBluetooth();
    EXPECT_FALSE(IsBluetoothRunning());
    Press(0x23);
    EXPECT_EQ(Typed(), "#");
    EXPECT_EQ(Link().Tones(), "");
}

}  // namespace
