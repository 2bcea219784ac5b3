// The program as the user starts it: a child process on a fixture root, headless, with
// scripted input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/DevicePath.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/windows/InstanceLock.h"
#include "tests/support/QelmoFixtureRoot.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// The exit code of the command, bounded by coreutils' timeout; -1 when it did not exit.
int RunBounded(const std::string& command) {
    const int status = std::system(("timeout 60 " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(QelmoProgramTest, HeadlessRunSnapsAFrameAndQuitsWithZero) {
    TempDeviceRoot root;
    testsupport::WriteQelmoFixtureRoot(root, {.resourcePrefix = "", .startupComplete = 1});
    const std::string frames = root.LinuxPath("frames");
    root.WriteLinuxFile("frames/.keep", "");
    // The first frame follows the start-up settings command, whose search for map candidates
    // on a root without maps retries for four seconds.
    root.WriteLinuxFile("script.txt", "5500 snap first.png\n6000 quit\n");
    const int code = RunBounded(std::string(QELMO_PROGRAM) + " --root " + root.Path() +
                                " --display headless --frames " + frames + " --input " +
                                root.LinuxPath("script.txt") + " > " + root.LinuxPath("out.txt") + " 2>&1");
    EXPECT_EQ(code, 0);
    const std::string png = ReadAll(frames + "/first.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Not one colour all over: the start-up dialog's button is on it.
    platform::SetDeviceRoot(root.Path());
    kit::LoadedImage frame;
    ASSERT_TRUE(kit::KitImageLoader::LoadFile("\\frames\\first.png", gfx::PixelFormat::XRGB8888,
                                                        nullptr, frame));
    platform::SetDeviceRoot("");
    const gfx::Surface& pixels = frame.image->Pixels();
    bool varied = false;
    for (int32_t y = 0; y < pixels.Height() && !varied; ++y) {
        for (int32_t x = 0; x < pixels.Width() && !varied; ++x) varied = pixels.GetPixel(x, y) != pixels.GetPixel(0, 0);
    }
    EXPECT_TRUE(varied);
    const std::string log = ReadAll(root.LinuxPath("TavoZorvat.log"));
    EXPECT_EQ(log.find("General Exception"), std::string::npos) << log;
}

TEST(QelmoProgramTest, AMissingRootEndsBeforeTheProgramStarts) {
    const int code = RunBounded(std::string(QELMO_PROGRAM) + " --root /nonexistent/qelmo-root --display headless" +
                                " > /dev/null 2>&1");
    EXPECT_NE(code, 0);
}

TEST(QelmoProgramTest, ASecondInstanceOnTheSameRootEndsWithZero) {
    TempDeviceRoot root;
    testsupport::WriteQelmoFixtureRoot(root, {.resourcePrefix = "", .startupComplete = 1});
    root.WriteLinuxFile("first.txt", "4000 quit\n");
    const std::string program = std::string(QELMO_PROGRAM) + " --root " + root.Path() + " --display headless";
    std::thread first([&] { EXPECT_EQ(RunBounded(program + " --input " + root.LinuxPath("first.txt") + " > /dev/null 2>&1"), 0); });
    // Bounded: the first one holds its window's lock once its start-up has made the window.
    platform::SetDeviceRoot(root.Path());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!platform::InstanceLock::HeldElsewhere(L"Wayfarix 6") && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    const bool held = platform::InstanceLock::HeldElsewhere(L"Wayfarix 6");
    EXPECT_TRUE(held);
    if (held) {
        EXPECT_EQ(RunBounded(program + " > /dev/null 2>&1"), 0);
        const std::string log = ReadAll(root.LinuxPath("TavoZorvat.log"));
        EXPECT_NE(log.find("CMyGUI::Init: Could not initialize application.\n"), std::string::npos) << log;
    }
    first.join();
    platform::SetDeviceRoot("");
}

}  // namespace
