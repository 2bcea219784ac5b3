#pragma once
// The program file's own device path, as the device reports its module file name
// ("\Storage Card\Qelmo\qelmo.exe"). Files named without a folder live beside it.
#include <string>

namespace platform {

// Set at start-up or by tests: when set, it is the answer. Otherwise, when the running
// file lies below the device root, its device path; else the program counts as lying in
// the root folder ("\" and its file name).
std::wstring GetProgramDevicePath();
// An empty path restores the default.
void SetProgramDevicePath(const std::wstring& devicePath);

}  // namespace platform
