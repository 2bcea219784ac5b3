/*
 * Covers two consumers of the Bluetooth manager: the formatter that fills the call popup's number
 * and name, and the command that edits the recent calls. The formatter replaces a text only when
 * it has something better, so the popup's own wording remains as the fallback. The command is run
 * through the handler, once per mode, against the fake manager's list.
 */
#include "app/formatters/base/CCallerInfoFormatter.h"

#include <gtest/gtest.h>

#include "app/formatters/base/CEditRecentCallsCmd.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/FakeBluetoothAccess.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// Starts with Bluetooth present on the device but not running; a test that needs it calls
// StartBluetooth itself.
class CallerInfoTest : public DeviceFixture {
protected:
    CallerInfoTest() { UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth)); }
    void SetUp() override { manager = FakeBluetoothAccess::Install(); }
    void TearDown() override {
        // Bluetooth is stopped while the manager is still installed, and the fixture's reference
        // is dropped before the manager is uninstalled.
        StopBluetooth();
        manager = nullptr;
        FakeBluetoothAccess::Uninstall();
    }
    // The record as the call popup sets it up.
    static CallerInfoData Initial() {
        CallerInfoData data;
        data.number = CGUIString("number?");
        data.name = CGUIString("Unknown caller");
        return data;
    }

    CountedPtr<FakeBluetoothAccess> manager;
};

TEST_F(CallerInfoTest, WithBluetoothOffThePopupKeepsItsTexts) {
    // A caller is known to the manager, so the unchanged texts below can only be due to Bluetooth
    // not running.
    manager->SetCaller(L"0123", L"Anna");
    CCallerInfoFormatter formatter;
    CallerInfoData data = Initial();
    // GetData reports success even when it changes nothing; the popup is still to be shown with
    // its initial texts.
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.number.GetUtf8(), "number?");
    EXPECT_STREQ(data.name.GetUtf8(), "Unknown caller");
}

TEST_F(CallerInfoTest, TheNumberIsShownAndTheNameWhenThePhoneBookKnowsIt) {
    StartBluetooth();
    ASSERT_TRUE(IsBluetoothRunning());
    CCallerInfoFormatter formatter;
    // An empty name stands for a number the phone book does not know. The number is replaced and
    // the initial name stays.
    manager->SetCaller(L"0123", L"");
    CallerInfoData data = Initial();
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.number.GetUtf8(), "0123");
    EXPECT_STREQ(data.name.GetUtf8(), "Unknown caller");

    manager->SetCaller(L"0456", L"J\u00fcrgen");
    // The same record is used again, so the number of the first call has to be overwritten.
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.number.GetUtf8(), "0456");
    EXPECT_STREQ(data.name.GetUtf8(), "J\u00fcrgen");

    // Without a manager the record stays as it is.
    FakeBluetoothAccess::Uninstall();
    CallerInfoData untouched = Initial();
    EXPECT_TRUE(formatter.GetData(untouched));
    EXPECT_STREQ(untouched.number.GetUtf8(), "number?");
}

class EditRecentCallsTest : public testsupport::FormatterKitTest {};

TEST_F(EditRecentCallsTest, EachModeEditsTheListAndTheCommandStays) {
    // Mode 1 removes the entry at the index, mode 0 empties the list, mode 2 only saves it, and
    // mode 3 neither edits nor saves. Index 7 lies outside the three entries, which shows that
    // modes 0 and 2 do not use it.
    const struct {
        int mode;
        int index;
        std::vector<std::wstring> left;
        int saves;
    } cases[] = {
        {1, 0, {L"b", L"c"}, 1},
        {1, 2, {L"a", L"b"}, 1},
        {0, 7, {}, 1},
        {2, 7, {L"a", L"b", L"c"}, 1},
        {3, 0, {L"a", L"b", L"c"}, 0},
    };
    for (const auto& c : cases) {
        // List and counter are set afresh in each round, because the edits of the previous mode
        // would otherwise carry over.
        bluetooth->recentCalls = {L"a", L"b", L"c"};
        bluetooth->recentCallSaves = 0;
        auto* command = new CEditRecentCallsCmd(c.mode, c.index);
        Queue(command);
        Pump();
        EXPECT_EQ(bluetooth->recentCalls, c.left) << c.mode;
        EXPECT_EQ(bluetooth->recentCallSaves, c.saves) << c.mode;
        // Not one-shot: it waits idle for its next use.
        EXPECT_EQ(Handler().FindQueue(command), CGUICommandHandler::Queue::Idle);
    }
    FakeBluetoothAccess::Uninstall();
    // Without a manager there is no list to compare; the command just has to get through its run.
    Queue(new CEditRecentCallsCmd(0, 0));
    Pump();
}

}  // namespace
