// The library's functions keep their own linker names: a program function of the same
// name and signature neither replaces a library function nor is replaced by it.
#include <gtest/gtest.h>

#include <algorithm>

#include "libs/hwabstraction/BluetoothPhone.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "tests/libs/hwabstraction/ProgramReset.h"
#include "tests/support/DeviceFixture.h"

namespace {

class ExportedNamesTest : public DeviceFixture {
protected:
    ExportedNamesTest() { UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth)); }
};

TEST_F(ExportedNamesTest, AProgramResetAndTheLibraryResetEachReachTheirOwn) {
    platform::SimulatedHandsFreeLink& link = platform::SimulatedHandsFreeLink::Instance();
    StartBluetooth();
    ASSERT_TRUE(IsBluetoothRunning());
    const int programCalls = ProgramResetCalls();

    Reset();  // the library's: the reset action goes to the link
    ASSERT_TRUE(link.WaitUntilIdle());
    const std::vector<uint32_t> log = link.ActionLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), BT_MP_ACTION_RESET), 1);
    EXPECT_EQ(ProgramResetCalls(), programCalls);

    CallProgramReset();  // the program's: counted there, nothing posted
    ASSERT_TRUE(link.WaitUntilIdle());
    EXPECT_EQ(ProgramResetCalls(), programCalls + 1);
    EXPECT_EQ(link.ActionLog(), log);
    StopBluetooth();
}

}  // namespace
