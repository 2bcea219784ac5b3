// The program's own device path.
#include "platform/process/ProgramPath.h"

#include <gtest/gtest.h>

#include "platform/debug/DebugOutput.h"
#include "platform/files/DevicePath.h"

namespace {

class ProgramPathTest : public ::testing::Test {
protected:
    ProgramPathTest() : previousRoot_(platform::GetDeviceRoot()) { platform::SetDeviceRoot("/srv/device"); }
    ~ProgramPathTest() override {
        platform::SetModulePath("");
        platform::SetProgramDevicePath(L"");
        platform::SetDeviceRoot(previousRoot_);
    }
    std::string previousRoot_;
};

TEST_F(ProgramPathTest, FollowsTheRunningFileOrTheSetting) {
    platform::SetModulePath("/srv/device/Storage Card/Qelmo/qelmo");
    EXPECT_EQ(platform::GetProgramDevicePath(), L"\\Storage Card\\Qelmo\\qelmo");
    // Outside the device root the program counts as lying in the root folder.
    platform::SetModulePath("/usr/local/bin/qelmo");
    EXPECT_EQ(platform::GetProgramDevicePath(), L"\\qelmo");
    platform::SetModulePath("/srv/device-other/qelmo");
    EXPECT_EQ(platform::GetProgramDevicePath(), L"\\qelmo");

    platform::SetProgramDevicePath(L"\\Prog\\qelmo.exe");
    EXPECT_EQ(platform::GetProgramDevicePath(), L"\\Prog\\qelmo.exe");
    platform::SetProgramDevicePath(L"");
    EXPECT_EQ(platform::GetProgramDevicePath(), L"\\qelmo");
}

}  // namespace
