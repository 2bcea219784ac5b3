/*
 * Routes debug traces into one global list, guarded by a mutex, for as long as a capture lives.
 */
#include "tests/support/gui/DebugTraceCapture.h"

#include <mutex>

#include "foundation/errors/DebugTrace.h"

namespace testsupport {

namespace {
std::mutex g_mutex;
std::vector<std::wstring> g_lines;

void Collect(const wchar_t* format) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // A null format is kept as an empty line, so the call still counts.
    g_lines.emplace_back(format ? format : L"");
}
}  // namespace

DebugTraceCapture::DebugTraceCapture() {
    // Drops lines left by an earlier capture.
    Clear();
    SetDebugTraceSink(&Collect);
}

DebugTraceCapture::~DebugTraceCapture() { SetDebugTraceSink(nullptr); }

std::vector<std::wstring> DebugTraceCapture::Lines() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_lines;
}

void DebugTraceCapture::Clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
}

}  // namespace testsupport
