#include "desktop/remote/RemoteApi.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/time/Clock.h"
#include "tests/desktop/StandInFixture.h"

namespace {

using desktoptest::StandInLibrary;

class RemoteApiTest : public desktoptest::StandInTest {};

TEST_F(RemoteApiTest, ConnectsOnceAndOnlyByFullPath) {
    EXPECT_EQ(RemoteApi::Instance().GetLibraryPath(), StandInLibrary());
    EXPECT_EQ(std::string(RemoteApi::DefaultLibraryPath()).front(), '/');

    RemoteApi api(StandInLibrary());
    EXPECT_FALSE(api.IsConnected());
    EXPECT_TRUE(api.Connect());
    EXPECT_TRUE(api.IsConnected());
    EXPECT_TRUE(api.Connect());
    EXPECT_EQ(Counters().initCalls, 1u);
    EXPECT_EQ(Counters().uninitCalls, 0u);

    // No search order: a bare or relative name, or a missing file, loads nothing.
    const std::string name = std::filesystem::path(StandInLibrary()).filename().string();
    const std::string relative = std::filesystem::relative(StandInLibrary()).string();
    for (const std::string& path : {name, relative, std::string("/nowhere/librapi.so"), std::string()}) {
        RemoteApi other(path);
        EXPECT_FALSE(other.Connect()) << path;
        EXPECT_FALSE(other.DeleteFile(L"\\Mounted Volume\\sub\\a.txt")) << path;
    }
    EXPECT_EQ(Counters().initCalls, 1u);
    EXPECT_TRUE(Exists("Mounted Volume/sub/a.txt"));
}

TEST_F(RemoteApiTest, ALibraryLackingAnEntryPointIsRefused) {
    QelmoRapiStandInControlFn* lacking = desktoptest::ControlOf(desktoptest::LackingStandInLibrary());
    ASSERT_NE(lacking, nullptr);
    const rapistandin::Script fresh;
    ASSERT_EQ(lacking(&fresh, nullptr), 0);
    RemoteApi api(desktoptest::LackingStandInLibrary());
    EXPECT_FALSE(api.Connect());
    EXPECT_FALSE(api.IsConnected());
    rapistandin::Counters counters;
    ASSERT_EQ(lacking(nullptr, &counters), 0);
    EXPECT_EQ(counters.initCalls, 0u);
    EXPECT_EQ(counters.uninitCalls, 0u);
}

TEST_F(RemoteApiTest, AFailedStartEndsWithUninit) {
    const struct {
        const char* what;
        rapistandin::Script script;
    } cases[] = {
        {"refused", {.refuseStart = true}},
        {"connection failed", {.failConnection = true}},
    };
    for (const auto& c : cases) {
        Script(c.script);
        RemoteApi api(StandInLibrary());
        EXPECT_FALSE(api.Connect()) << c.what;
        EXPECT_FALSE(api.IsConnected()) << c.what;
        EXPECT_EQ(Counters().initCalls, 1u) << c.what;
        EXPECT_EQ(Counters().uninitCalls, 1u) << c.what;
    }
}

TEST_F(RemoteApiTest, NoStartEventWithinFourSecondsEndsWithUninit) {
    Script({.neverSignal = true});
    platform::VirtualClock clock;
    RemoteApi api(StandInLibrary());
    bool connected = true;
    std::thread connecting([&] { connected = api.Connect(); });
    ASSERT_TRUE(clock.WaitForWaiter(connecting.get_id()));
    clock.Advance(RemoteApi::kConnectWaitMs - 1);
    EXPECT_TRUE(clock.WaitForWaiter(connecting.get_id()));
    clock.Advance(1);
    connecting.join();
    EXPECT_FALSE(connected);
    EXPECT_EQ(Counters().uninitCalls, 1u);
}

TEST_F(RemoteApiTest, DisconnectKeepsTheFlagWhenUninitFails) {
    RemoteApi api(StandInLibrary());
    EXPECT_FALSE(api.Disconnect());
    ASSERT_TRUE(api.Connect());
    Script({.failUninit = true});
    EXPECT_FALSE(api.Disconnect());
    EXPECT_TRUE(api.IsConnected());
    Script({});
    EXPECT_TRUE(api.Disconnect());
    EXPECT_FALSE(api.IsConnected());
    EXPECT_FALSE(api.Disconnect());
    EXPECT_EQ(Counters().uninitCalls, 1u);

    // Going away while connected ends the connection, once.
    Script({});
    {
        RemoteApi connected(StandInLibrary());
        ASSERT_TRUE(connected.Connect());
    }
    EXPECT_EQ(Counters().uninitCalls, 1u);
    {
        RemoteApi idle(StandInLibrary());
    }
    EXPECT_EQ(Counters().uninitCalls, 1u);
}

}  // namespace
