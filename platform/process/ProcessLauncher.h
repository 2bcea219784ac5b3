#pragma once
// Starting another program of the device as a process of its own, fire and forget: the
// caller neither waits for it nor watches it. The program is named by its device path;
// the command line goes to it as its arguments (split at blanks), never through a shell.
#include <string>

namespace platform {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // True when the program was started. False when the path leaves the device root, no
    // executable file is there, or the start failed.
    [[nodiscard]] virtual bool Launch(const std::wstring& devicePath, const std::wstring& commandLine) = 0;
};

// The installed launcher, else the one that starts programs below the device root.
ProcessLauncher& GetProcessLauncher();
// Tests put a launcher of their own in place; null restores the default. Not owned.
void SetProcessLauncher(ProcessLauncher* launcher);

}  // namespace platform
