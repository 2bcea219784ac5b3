#include "desktop/updater/UpdaterCommandLine.h"

#include <filesystem>

bool ParseUpdaterCommandLine(int argc, const char* const* argv, UpdaterOptions& out, std::string& error) {
    out = UpdaterOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--device-root") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                error = "--device-root needs a FOLDER (" + std::string(kUpdaterUsage) + ")";
                return false;
            }
            out.deviceRoot = argv[++i];
            std::error_code ignored;
            if (!std::filesystem::is_directory(out.deviceRoot, ignored)) {
                error = "--device-root " + out.deviceRoot + ": no such folder";
                return false;
            }
            continue;
        }
        error = "unknown argument " + argument + " (" + std::string(kUpdaterUsage) + ")";
        return false;
    }
    return true;
}
