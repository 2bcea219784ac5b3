#pragma once
// The kit's trace: when switched on, one debug-output line per drawing call, to follow
// what the renderer asks of the kit. DebugPrint is the kit's own debug print.
#include <string>

namespace kit {

class KitTrace {
public:
    static void SetEnabled(bool on);
    static bool IsEnabled();
    // "Kit: <call>" when enabled.
    static void Call(const std::string& line);
    // Always written, prefixed "DP: ".
    static void DebugPrint(const std::wstring& text);
};

}  // namespace kit
