#pragma once
// Keeps the format text of every DebugTrace call made while it lives (from any thread),
// in call order. One capture at a time.
#include <string>
#include <vector>

namespace testsupport {

class DebugTraceCapture {
public:
    DebugTraceCapture();
    ~DebugTraceCapture();
    DebugTraceCapture(const DebugTraceCapture&) = delete;
    DebugTraceCapture& operator=(const DebugTraceCapture&) = delete;

    std::vector<std::wstring> Lines() const;
    void Clear();
};

}  // namespace testsupport
