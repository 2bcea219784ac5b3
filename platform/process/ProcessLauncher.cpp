#include "platform/process/ProcessLauncher.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/files/DevicePath.h"
#include "platform/text/TextConvert.h"

namespace platform {

namespace {

constexpr int kExecFailedStatus = 127;

std::vector<std::string> SplitCommandLine(const std::wstring& commandLine) {
    std::vector<std::string> words;
    std::wstring word;
    for (const wchar_t c : commandLine) {
        if (c == L' ' || c == L'\t') {
            if (!word.empty()) words.push_back(WideToUtf8(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(WideToUtf8(word));
    return words;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program's parent is an intermediate child that ends at once, so nothing of ours waits
// for the program or leaves it behind as a zombie. Between fork and exec only
// async-signal-safe calls run: everything is prepared before.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t intermediate = ::fork();
    if (intermediate < 0) return false;
    if (intermediate == 0) {
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0) {
            ::execv(program.c_str(), argv.data());
            ::_exit(kExecFailedStatus);
        }
        ::_exit(child < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(intermediate, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DeviceRootLauncher final : public ProcessLauncher {
public:
    bool Launch(const std::wstring& devicePath, const std::wstring& commandLine) override {
        // The resolver refuses ".." and NUL components, so the path stays below the root.
        const std::optional<std::string> path = ResolveDevicePath(devicePath);
        if (!path || !IsExecutableFile(*path)) return false;
        return StartDetached(*path, SplitCommandLine(commandLine));
    }
};

std::atomic<ProcessLauncher*> g_installedLauncher{nullptr};

}  // namespace

ProcessLauncher& GetProcessLauncher() {
    if (ProcessLauncher* installed = g_installedLauncher.load(std::memory_order_acquire)) return *installed;
    static DeviceRootLauncher launcher;
    return launcher;
}

void SetProcessLauncher(ProcessLauncher* launcher) { g_installedLauncher.store(launcher, std::memory_order_release); }

}  // namespace platform
