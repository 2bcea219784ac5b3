// The program as the user starts it: a child process on a fixture root, headless or in a
// window on an X server of the test's own, with scripted input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/DevicePath.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/windows/InstanceLock.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/QelmoFixtureRoot.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/Xvfb.h"

// Xlib's macros (None, Status) would break the headers above; it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr auto kStartBound = std::chrono::seconds(30);

// The exit code of the command, bounded by coreutils' timeout; -1 when it did not exit.
int RunBounded(const std::string& command) {
    const int status = std::system(("timeout 60 " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Polls (really: the child runs on the real clock) until the condition holds or the bound ends.
bool WaitUntil(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + kStartBound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class QelmoProgramTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::WriteQelmoFixtureRoot(root_, {.resourcePrefix = "", .startupComplete = 1}); }

    // The program on the fixture root with the options given; `environment` goes in front.
    std::string Program(const std::string& options, const std::string& environment = "") const {
        return environment + " " + testsupport::QelmoProgram() + " --root " + root_.Path() + " " + options;
    }
    std::string Log() const { return ReadAll(root_.LinuxPath("TavoZorvat.log")); }

    // Snaps a frame at 500 ms and one at 5 s, then quits; the later one must show the start-up
    // dialog (on a loaded machine the first paint may come after 500 ms).
    void ExpectSnapAndQuit(const std::string& display, const std::string& environment = "") {
        const std::string frames = root_.LinuxPath("frames");
        root_.WriteLinuxFile("frames/.keep", "");
        root_.WriteLinuxFile("script.txt", "500 snap first.png\n5000 snap later.png\n5500 quit\n");
        const std::string out = root_.LinuxPath("out.txt");
        const int code = RunBounded(Program("--display " + display + " --frames " + frames + " --input " +
                                                root_.LinuxPath("script.txt") + " > " + out + " 2>&1",
                                            environment));
        EXPECT_EQ(code, 0) << ReadAll(out);
        EXPECT_EQ(ReadAll(out).find("running headless"), std::string::npos) << ReadAll(out);
        for (const char* name : {"/first.png", "/later.png"}) {
            const std::string png = ReadAll(frames + name);
            ASSERT_GT(png.size(), 8u) << name;
            EXPECT_EQ(png.substr(1, 3), "PNG") << name;
        }
        // Not one colour all over: the start-up dialog's button is on it.
        platform::SetDeviceRoot(root_.Path());
        kit::LoadedImage frame;
        ASSERT_TRUE(kit::KitImageLoader::LoadFile("\\frames\\later.png", gfx::PixelFormat::XRGB8888, nullptr, frame));
        platform::SetDeviceRoot("");
        const gfx::Surface& pixels = frame.image->Pixels();
        bool varied = false;
        for (int32_t y = 0; y < pixels.Height() && !varied; ++y) {
            for (int32_t x = 0; x < pixels.Width() && !varied; ++x) {
                varied = pixels.GetPixel(x, y) != pixels.GetPixel(0, 0);
            }
        }
        EXPECT_TRUE(varied);
        EXPECT_TRUE(std::filesystem::exists(root_.LinuxPath("TavoZorvat.log")));
        EXPECT_EQ(Log().find("General Exception"), std::string::npos) << Log();
    }
    // True once the first instance holds its window's lock: its start-up made the window.
    bool FirstInstanceRuns() const {
        platform::SetDeviceRoot(root_.Path());
        const bool held = WaitUntil([] { return platform::InstanceLock::HeldElsewhere(L"Wayfarix 6"); });
        platform::SetDeviceRoot("");
        return held;
    }

    TempDeviceRoot root_;
};

// An X server for one test, with a connection of the test's own to look at it.
class QelmoX11Test : public QelmoProgramTest {
protected:
    void SetUp() override {
        if (!testsupport::Xvfb::Available()) GTEST_SKIP() << "no Xvfb binary (/usr/bin/Xvfb): the X11 runs are skipped";
        QelmoProgramTest::SetUp();
        xvfb_ = std::make_unique<testsupport::Xvfb>();
        ASSERT_FALSE(xvfb_->Name().empty());
        viewer_ = XOpenDisplay(xvfb_->Name().c_str());
        ASSERT_NE(viewer_, nullptr);
    }
    void TearDown() override {
        if (viewer_) XCloseDisplay(viewer_);
        xvfb_.reset();
    }
    std::string Environment() const { return "env DISPLAY=" + xvfb_->Name(); }

    // The top-level windows, bottom first.
    std::vector<Window> Stack() const {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<Window> out;
        if (XQueryTree(viewer_, DefaultRootWindow(viewer_), &root, &parent, &children, &count)) {
            out.assign(children, children + count);
            XFree(children);
        }
        return out;
    }
    // The program's window: the one named "qelmo"; 0 when there is none.
    Window ProgramWindow() const {
        for (Window w : Stack()) {
            char* name = nullptr;
            const bool program = XFetchName(viewer_, w, &name) && name && std::string(name) == "qelmo";
            if (name) XFree(name);
            if (program) return w;
        }
        return 0;
    }
    bool Stacked(Window upper, Window lower) const {
        const std::vector<Window> stack = Stack();
        int up = -1, low = -1;
        for (int i = 0; i < static_cast<int>(stack.size()); ++i) {
            if (stack[i] == upper) up = i;
            if (stack[i] == lower) low = i;
        }
        return up >= 0 && low >= 0 && up > low;
    }
    void Close(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.format = 32;
        e.xclient.message_type = XInternAtom(viewer_, "WM_PROTOCOLS", False);
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(viewer_, "WM_DELETE_WINDOW", False));
        XSendEvent(viewer_, w, False, NoEventMask, &e);
        XFlush(viewer_);
    }

    std::unique_ptr<testsupport::Xvfb> xvfb_;
    Display* viewer_ = nullptr;
};

TEST_F(QelmoProgramTest, HeadlessRunSnapsAFrameAndQuitsWithZero) { ExpectSnapAndQuit("headless"); }

TEST_F(QelmoX11Test, WindowRunSnapsAFrameAndQuitsWithZero) { ExpectSnapAndQuit("x11", Environment()); }

TEST_F(QelmoProgramTest, AMissingRootEndsBeforeTheProgramStarts) {
    const std::string out = root_.LinuxPath("out.txt");
    const int code = RunBounded(std::string(testsupport::QelmoProgram()) + " --root " + root_.LinuxPath("missing") +
                                " --display headless > " + out + " 2>&1");
    EXPECT_NE(code, 0);
    EXPECT_NE(ReadAll(out).find("ERROR: --root " + root_.LinuxPath("missing") + ": no such folder"), std::string::npos)
        << ReadAll(out);
}

// SIGTERM and --run-seconds end a headless run the way the main window's close does: the
// settings are saved on the way out and the exit code is the program's own.
TEST_F(QelmoProgramTest, SigtermEndsARunThroughItsOwnExit) {
    const std::string pidFile = root_.LinuxPath("pid.txt");
    std::thread run([&] {
        EXPECT_EQ(RunBounded("sh -c 'echo $$ > " + pidFile + "; exec " + Program("--display headless") + "' > /dev/null 2>&1"),
                  0);
    });
    const bool held = FirstInstanceRuns();
    EXPECT_TRUE(held);
    const auto before = std::filesystem::file_time_type::clock::now();
    const pid_t pid = static_cast<pid_t>(std::atol(ReadAll(pidFile).c_str()));
    if (pid > 0) ::kill(pid, SIGTERM);
    run.join();  // without a pid the bound ends the run, and the exit code says so
    ASSERT_GT(pid, 0);
    const std::string userData = root_.LinuxPath("Qelmo/Settings/UserData.xml");
    ASSERT_TRUE(std::filesystem::exists(userData));
    EXPECT_GE(std::filesystem::last_write_time(userData), before);
}

TEST_F(QelmoProgramTest, RunSecondsEndAHeadlessRunWithZero) {
    EXPECT_EQ(RunBounded(Program("--display headless --run-seconds 1 > /dev/null 2>&1")), 0);
    EXPECT_EQ(RunBounded(Program("--display headless > /dev/null 2>&1", "env QELMO_RUN_SECONDS=1")), 0);
}

TEST_F(QelmoProgramTest, ASecondInstanceOnTheSameRootEndsWithZero) {
    root_.WriteLinuxFile("first.txt", "4000 quit\n");
    std::thread first([&] {
        EXPECT_EQ(RunBounded(Program("--display headless --input " + root_.LinuxPath("first.txt") + " > /dev/null 2>&1")), 0);
    });
    const bool held = FirstInstanceRuns();
    EXPECT_TRUE(held);
    if (held) {
        // The second one tells why it ends where it was started, and leaves the first one's log alone.
        const std::string before = Log();
        const std::string out = root_.LinuxPath("second.txt");
        EXPECT_EQ(RunBounded(Program("--display headless > " + out + " 2>&1")), 0);
        EXPECT_NE(ReadAll(out).find("ERROR: CMyGUI::Init: Could not initialize application."), std::string::npos)
            << ReadAll(out);
        EXPECT_EQ(Log().find("Could not initialize application"), std::string::npos) << Log();
        EXPECT_EQ(Log().substr(0, before.size()), before);
    }
    first.join();
}

TEST_F(QelmoX11Test, ASecondInstanceRaisesTheFirstOnesWindow) {
    // A quit long after the test's own close, should the close not arrive.
    root_.WriteLinuxFile("first.txt", "40000 quit\n");
    std::thread first([&] {
        EXPECT_EQ(RunBounded(Program("--display x11 --input " + root_.LinuxPath("first.txt") + " > /dev/null 2>&1",
                                     Environment())),
                  0);
    });
    Window program = 0;
    const bool running = FirstInstanceRuns() && WaitUntil([&] { return (program = ProgramWindow()) != 0; });
    EXPECT_TRUE(running);
    if (running) {
        // Another program's window in front of it.
        const Window cover = XCreateSimpleWindow(viewer_, DefaultRootWindow(viewer_), 0, 0, 1024, 768, 0, 0, 0);
        XMapRaised(viewer_, cover);
        XSync(viewer_, False);
        ASSERT_TRUE(Stacked(cover, program));
        // The second one shows a window of its own while it starts; it raises the first one's.
        EXPECT_EQ(RunBounded(Program("--display x11 > /dev/null 2>&1", Environment())), 0);
        EXPECT_TRUE(WaitUntil([&] { return Stacked(program, cover); }));
        Close(program);
    }
    first.join();
}

}  // namespace
