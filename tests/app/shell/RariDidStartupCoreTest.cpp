// The start-up command's calls on the process's core, over the demo map and the shipped
// RariDid.ini: the map the start-up finds is opened without anyone asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/shell/IStartupCore.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/profile/ProfileReader.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/process/ProgramPath.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr const wchar_t* kMap = L"\\Card\\Maps\\DemoLandTavo.map";

class RariDidStartupCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Another test's program may have released the process's core for good.
        RariDidCoreImpl::ResetForTesting();
        // Other tests' cores may have named another program folder.
        AppFunctionality::ResetProgramDirectoryForTesting();
        ProfileReader::ResetForTesting();
        platform::SetProgramDevicePath(L"\\Qelmo\\qelmo");
        RegisterNavServerConfig();
        saved_ = GetCoreCreators();
        CoreCreators creators = DefaultCoreCreators();
        creators.deviceType = [] { return 0u; };
        SetCoreCreators(creators);

        std::ifstream ini(testsupport::SourceFile("data/ini/RariDid.ini"), std::ios::binary);
        ASSERT_TRUE(ini);
        root_.WriteFile(L"\\Qelmo\\RariDid.ini", std::string(std::istreambuf_iterator<char>(ini), {}));
        root_.MakeDirectory(L"\\Card\\Maps");
        const std::filesystem::path built = std::filesystem::path(testsupport::BuildFolder()) / "map/DemoLandTavo.map";
        ASSERT_TRUE(std::filesystem::exists(built)) << built << " (the demo-map target)";
        std::filesystem::copy_file(built, root_.LinuxPath("Card/Maps/DemoLandTavo.map"));
    }
    void TearDown() override {
        if (RariDidCoreImpl::HasInstance()) static_cast<void>(RariDidCoreImpl::GetInstance()->Close());
        RariDidCoreImpl::ResetForTesting();
        SetCoreCreators(saved_);
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        platform::SetProgramDevicePath(L"");
        ProfileReader::ResetForTesting();
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    CoreCreators saved_;
};

TEST_F(RariDidStartupCoreTest, OpenMapSetSelectsTheMapTheStartUpFound) {
    const std::unique_ptr<IStartupCore> core = MakeRariDidStartupCore();
    ASSERT_TRUE(core->Open());
    EXPECT_FALSE(core->IsMapLoaded());
    const std::vector<std::wstring> candidates = core->GetMapCandidates();
    ASSERT_EQ(candidates, std::vector<std::wstring>{kMap});
    ASSERT_TRUE(core->OpenMapSet(candidates.front()));
    EXPECT_TRUE(core->IsMapLoaded());
    EXPECT_EQ(core->GetCurrentMapPath(), kMap);
    // The open map again, and a map that is not there.
    EXPECT_TRUE(core->OpenMapSet(kMap));
    EXPECT_FALSE(core->OpenMapSet(L"\\Card\\Maps\\Missing.map"));
}

}  // namespace
