/*
 * Stands in for a few Windows-style calls on Linux: debug output and message boxes are recorded in
 * memory, so a test can read them back, and the module path can be overridden. All functions share
 * one process-wide state and take its mutex for each access, so they can be called from any
 * thread. Nothing here waits for a user.
 */
#include "platform/debug/DebugOutput.h"

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <mutex>
#include <string_view>

#include "platform/text/TextConvert.h"

namespace platform {
namespace {

// Beyond this many lines the oldest are dropped, so a long run does not grow without limit.
constexpr size_t kMaxDebugLines = 1024;
constexpr std::wstring_view kErrorPrefix = L"ERROR: ";

struct DebugState {
    std::mutex mutex;
    std::deque<std::wstring> lines;
    std::vector<MessageBoxRecord> boxes;
    bool toStderr = false;
    bool errorsToStderr = false;
    bool modulePathSet = false;
    std::string modulePath;
};

DebugState& State() {
    // Never destroyed: detached threads may still write while the process exits.
    static auto* const state = new DebugState();
    return *state;
}

}  // namespace

void OutputDebugString(const std::wstring& text) {
    // Trailing line ends are removed, as fprintf adds its own; "a\r\n" is stored as "a", and a
    // text of only line ends as an empty line.
    std::wstring line = text;
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Error lines are recognised by their prefix at the very start of the text. With both switches
    // on, a line is still printed once.
    if (s.toStderr || (s.errorsToStderr && line.starts_with(kErrorPrefix))) {
        std::fprintf(stderr, "%s\n", WideToUtf8(line).c_str());
    }
    // Moved only after printing, since line is empty or unspecified afterwards.
    s.lines.push_back(std::move(line));
    while (s.lines.size() > kMaxDebugLines) s.lines.pop_front();
}

void SetDebugOutputToStderr(bool on) {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.toStderr = on;
}

void SetErrorLinesToStderr(bool on) {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.errorsToStderr = on;
}

std::vector<std::wstring> DebugOutputLines() {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

void ClearDebugOutput() {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

int MessageBox(const std::wstring& text, const std::wstring& title, uint32_t flags) {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Printed whatever the stderr switches say, and under the lock, so that the printed order
    // matches the recorded one.
    std::fprintf(stderr, "[MessageBox 0x%x] %s: %s\n", flags, WideToUtf8(title).c_str(),
                 WideToUtf8(text).c_str());
    s.boxes.push_back({text, title, flags});
    // Answers OK at once, whichever buttons the flags ask for.
    return kIdOk;
}

std::vector<MessageBoxRecord> MessageBoxes() {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.boxes;
}

void ClearMessageBoxes() {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.boxes.clear();
}

std::string GetModulePath() {
    DebugState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // The lock covers only the override; the lookup below uses no shared state.
        if (s.modulePathSet) return s.modulePath;
    }
    std::string path(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return std::string();
    // readlink writes no terminating zero, so its return value sets the length. On failure the
    // result is an empty string.
    path.resize(static_cast<size_t>(n));
    return path;
}

void SetModulePath(const std::string& path) {
    DebugState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.modulePath = path;
    // An empty path removes the override, and GetModulePath asks the system again.
    s.modulePathSet = !path.empty();
}

}  // namespace platform
