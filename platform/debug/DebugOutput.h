#pragma once
// The device's debug output and message boxes, made capturable for tests.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Appends to a ring buffer (last 1024 lines) and, when enabled, to stderr: every line, or
// only the lines that begin with "ERROR: " (the program's, so that a failed start is seen
// where it was started).
void OutputDebugString(const std::wstring& text);
void SetDebugOutputToStderr(bool on);
void SetErrorLinesToStderr(bool on);
std::vector<std::wstring> DebugOutputLines();
void ClearDebugOutput();

struct MessageBoxRecord {
    std::wstring text;
    std::wstring title;
    uint32_t flags = 0;
};

constexpr int kIdOk = 1;
constexpr uint32_t kMbIconExclamation = 0x30;
constexpr uint32_t kMbTopmost = 0x40000;
// Records the box, prints it to stderr and returns at once with kIdOk.
int MessageBox(const std::wstring& text, const std::wstring& title, uint32_t flags);
std::vector<MessageBoxRecord> MessageBoxes();
void ClearMessageBoxes();

// The program's own file path (a Linux path); tests may override it (empty restores
// the real one).
std::string GetModulePath();
void SetModulePath(const std::string& path);

}  // namespace platform
