// The start-up command's calls on the process's core, over the demo map and the shipped
// RariDid.ini: the map the start-up finds is opened without anyone asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/shell/IStartupCore.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/profile/ProfileReader.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/process/ProgramPath.h"
#include "engine/routing/position/IGPSManager.h"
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

// A cut map is refused before anything reads it: read, it would end the program as a
// removed card does.
TEST_F(RariDidStartupCoreTest, ACutMapIsRefusedUnread) {
    const std::filesystem::path map = root_.LinuxPath("Card/Maps/DemoLandTavo.map");
    std::filesystem::resize_file(map, std::filesystem::file_size(map) / 2);
    const std::unique_ptr<IStartupCore> core = MakeRariDidStartupCore();
    ASSERT_TRUE(core->Open());
    std::vector<uint32_t> readErrors;
    RariDidCoreImpl::GetInstance()->GetMapFunctionality()->GetReadErrorListeners().Add(
        MakeListenerDelegate<uint32_t>(&readErrors, [&readErrors](uint32_t code) { readErrors.push_back(code); }));
    EXPECT_FALSE(core->OpenMapSet(kMap));
    EXPECT_FALSE(core->IsMapLoaded());
    EXPECT_TRUE(readErrors.empty());
}

// The start-up's replay of the parked car's log is the GPS manager's first use: it is made
// for it, so that the replay is asked of a manager at all.
TEST_F(RariDidStartupCoreTest, TheGpsReplayIsAskedOfAGpsManagerMadeForIt) {
    const std::unique_ptr<IStartupCore> core = MakeRariDidStartupCore();
    ASSERT_TRUE(core->Open());
    ASSERT_TRUE(core->OpenMapSet(kMap));
    ASSERT_FALSE(RariDidCoreImpl::GetInstance()->GetGPSManager(false));
    core->StartGpsReplay(L"\\Qelmo\\GPS\\Park.nmea");
    EXPECT_TRUE(RariDidCoreImpl::GetInstance()->GetGPSManager(false));
}

}  // namespace
