#include "platform/host/RunHost.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/AudioOutputOption.h"
#include "platform/debug/DebugOutput.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/InputScript.h"
#include "platform/display/WindowSurface.h"
#include "platform/display/X11Display.h"
#include "platform/drivers/BacklightSimulator.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/drivers/DeviceProfileFile.h"
#include "platform/files/DevicePath.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/HostOptions.h"
#include "platform/process/ProgramPath.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/text/TextConvert.h"
#include "platform/time/Clock.h"
#include "platform/windows/Window.h"

namespace platform::host {
namespace {

constexpr auto kHostPoll = std::chrono::milliseconds(5);
constexpr const char* kHelpHint = "qelmo --help lists the switches";

void LogError(const std::string& text) { OutputDebugString(Utf8ToWide("ERROR: " + text)); }

WindowHandle MainWindow() {
    if (WindowHandle w = display::WindowSurface::BoundWindow()) return w;
    return FindWindow(nullptr, nullptr);
}

// A process shows one X window, its main window's: the class names nothing more.
void RaiseOtherInstance(const std::wstring&) { (void)display::X11Display::AskToRaise(nullptr, GetDeviceRoot()); }

// SIGINT and SIGTERM ask the program to end the way a user does, through its main window's
// close; the handler only notes the request, the host loop posts the close. A second signal
// while the first is pending ends the process at once. Atomic, not a plain sig_atomic_t:
// the host loop reads it on another thread than the one the signal arrives on.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void OnStopSignal(int signal) {
    if (stopRequested.exchange(true)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

class StopSignals {
public:
    StopSignals() {
        stopRequested = false;
        struct sigaction action {};
        action.sa_handler = &OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInt_);
        sigaction(SIGTERM, &action, &previousTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &previousInt_, nullptr);
        sigaction(SIGTERM, &previousTerm_, nullptr);
        stopRequested = false;
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

// Frames, scripted input and the ends of a run (signals, --run-seconds), on a thread of
// their own beside the GUI thread.
class HostLoop {
public:
    HostLoop(const HostOptions& options, std::shared_ptr<display::WindowSurface> surface,
             std::vector<display::ScriptEvent> script)
        : options_(options), headless_(std::move(surface)), script_(std::move(script)), start_(MonotonicMs()) {
        if (!options_.framesDir.empty()) headless_.SetFrameEvery(options_.framesDir, options_.frameEveryMs);
    }
    void Start() { thread_ = std::thread([this] { Run(); }); }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        std::unique_ptr<display::InputScriptPlayer> player;
        bool closePosted = false;
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            // Posted once, when the main window is there to take it.
            if (!closePosted && (stopRequested || RunTimeIsUp())) {
                if (WindowHandle w = MainWindow()) {
                    PostMessage(w, kWmClose, 0, 0);
                    closePosted = true;
                }
            }
            if (!player && !script_.empty()) {
                if (WindowHandle w = MainWindow()) {
                    player = std::make_unique<display::InputScriptPlayer>(
                        std::move(script_), w, [this](const std::string& file) { return Snap(file); });
                    script_.clear();
                    player->Start();
                }
            }
            lock.unlock();
            if (player) player->Poll();
            headless_.Poll();
            lock.lock();
            wake_.wait_for(lock, kHostPoll, [this] { return stop_; });
        }
    }
    // Counted from before the program starts, on the clock the program runs by.
    bool RunTimeIsUp() const {
        return options_.runSeconds != 0 && MonotonicMs() - start_ >= uint64_t{options_.runSeconds} * 1000;
    }
    bool Snap(const std::string& file) {
        const std::string path =
            options_.framesDir.empty() || file.starts_with('/') ? file : options_.framesDir + "/" + file;
        if (headless_.WriteFrame(path)) return true;
        LogError("cannot write frame " + path);
        return false;
    }

    const HostOptions& options_;
    display::HeadlessDisplay headless_;
    std::vector<display::ScriptEvent> script_;
    const uint64_t start_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

constexpr wchar_t kDefaultDeviceProfile[] = L"\\Qelmo\\device.ini";

// The device's drivers for one run, taken out again when it ends.
class DeviceSimulators {
public:
    DeviceSimulators() = default;
    ~DeviceSimulators() {
        if (info_) DeviceInfoSimulator::Uninstall();
        if (backlight_) BacklightSimulator::Uninstall();
    }
    DeviceSimulators(const DeviceSimulators&) = delete;
    DeviceSimulators& operator=(const DeviceSimulators&) = delete;

    // False (with the message) for a given profile that cannot be read. The root's own
    // profile is optional: without it the device type stays unknown.
    bool Install(const HostOptions& options, std::string& error) {
        std::string path = options.device;
        if (path.empty()) {
            const std::optional<std::string> resolved = ResolveDevicePath(kDefaultDeviceProfile);
            std::error_code ignored;
            if (resolved && std::filesystem::is_regular_file(*resolved, ignored)) path = *resolved;
        }
        if (!path.empty()) {
            DeviceProfile profile;
            std::string message;
            if (LoadDeviceProfile(path, profile, message)) {
                info_ = true;
                (void)DeviceInfoSimulator::Install(profile);
            } else if (!options.device.empty()) {
                error = "--device " + message;
                return false;
            } else {
                LogError("device profile " + message + "; the device type is unknown");
            }
        }
        backlight_ = true;
        (void)BacklightSimulator::Install();
        return true;
    }

private:
    bool info_ = false;
    bool backlight_ = false;
};

}  // namespace

int RunHost(int argc, const char* const* argv, HostEntry entry, bool rootRequired, bool simulateDevice) {
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(argc, argv, &ProcessEnvironment, options, error)) {
        std::fprintf(stderr, "ERROR: %s\n%s\n", error.c_str(), kHelpHint);
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptionsHelp().c_str(), stdout);
        return 0;
    }
    if (rootRequired && options.root.empty()) {
        std::fprintf(stderr, "ERROR: no device root: give --root FOLDER (the demo tree: build/release/demo-root)\n");
        return 2;
    }
    std::vector<display::ScriptEvent> script;
    if (!options.inputScript.empty() && !display::InputScript::Load(options.inputScript, script, error)) {
        std::fprintf(stderr, "ERROR: %s: %s\n", options.inputScript.c_str(), error.c_str());
        return 2;
    }
    if (!options.root.empty()) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(options.root, ignored)) {
            std::fprintf(stderr, "ERROR: --root %s: no such folder\n", options.root.c_str());
            return 2;
        }
        SetDeviceRoot(options.root);
    }
    // The program's errors are seen where it was started, not only in its log.
    SetErrorLinesToStderr(true);
    struct ErrorLinesReset {
        ~ErrorLinesReset() { SetErrorLinesToStderr(false); }
    } errorLinesReset;
    // The program file lies outside the device root on Linux: its device path comes from
    // the options, and with it the application folder.
    SetProgramDevicePath(Utf8ToWide(options.module));
    // Cleared on every way out, so that a refused start leaves no program path behind.
    struct ProgramPathReset {
        ~ProgramPathReset() { SetProgramDevicePath(L""); }
    } programPathReset;
    DeviceSimulators devices;
    if (simulateDevice && !devices.Install(options, error)) {
        std::fprintf(stderr, "ERROR: %s\n", error.c_str());
        return 2;
    }
    // After the root: the ports' driver entries go into the device's registry.
    if (!options.serialPorts.empty()) (void)SetSerialPortTableFromText(options.serialPorts);
    if (!options.audio.empty() && !SelectAudioOutput(options.audio)) {
        std::fprintf(stderr, "ERROR: --audio %s: not an output (auto, alsa[:DEVICE], wav:FILE or null)\n",
                     options.audio.c_str());
        return 2;
    }
    display::SetCurrentDisplayConfig(options.display);
    auto surface = display::WindowSurface::Create(options.display.width, options.display.height,
                                                  options.display.bitsPerPixel);
    if (!surface) {
        std::fprintf(stderr, "ERROR: cannot allocate the screen\n");
        return 2;
    }
    display::WindowSurface::Bind(nullptr, surface);
    gdi::SetFontEngine(MakeFontEngine(options));

    std::unique_ptr<display::X11Display> x11;
    const bool wantX11 = options.mode == DisplayMode::X11 ||
                         (options.mode == DisplayMode::Auto && ProcessEnvironment("DISPLAY").has_value());
    if (wantX11) {
        x11 = display::X11Display::Open(nullptr, surface, options.display.scale, &MainWindow, options.recordInput);
        if (!x11) LogError("no X display; running headless");
    }
    // A first instance on this root is reached through the X display, whichever way this
    // one shows its screen.
    const bool raiser = ProcessEnvironment("DISPLAY").has_value();
    if (raiser) SetOtherProcessRaiser(&RaiseOtherInstance);
    StopSignals stopSignals;
    HostLoop loop(options, surface, std::move(script));
    loop.Start();

    std::wstring commandLine;
    for (const std::string& a : options.programArguments) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += Utf8ToWide(a);
    }
    const int result = entry ? entry(nullptr, nullptr, commandLine.c_str(), kSwShow) : 0;

    loop.Stop();
    if (raiser) SetOtherProcessRaiser(nullptr);
    x11.reset();
    display::WindowSurface::Bind(nullptr, nullptr);
    return result;
}

}  // namespace platform::host
