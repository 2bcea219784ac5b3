#pragma once
// The folder of the running program file (a Linux path), without a trailing "/"; empty when
// the path cannot be read or names no folder. Beside the program lie "update_files" and the
// device-side helper.
#include <string>

std::wstring GetProgramFolder();
