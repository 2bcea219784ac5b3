#pragma once
// Shared by the fuzz entries that read the settings documents: the device root's settings
// folder "\Qelmo\Settings", rewritten for every input, where the first input byte picks
// the file that gets the rest of the input and every other file is a small valid one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzInputFiles.h"

namespace fuzzsettings {

inline const std::filesystem::path& SettingsFolder() {
    static const std::filesystem::path folder = fuzzinput::MakeDeviceFolder("Qelmo/Settings");
    return folder;
}

inline void WriteSettingsFile(const std::filesystem::path& path, const char* data, size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data, static_cast<std::streamsize>(size));
}

// Lays the input out over the files (size must be at least 1); the other files hold valid.
inline void WriteSettingsInput(const uint8_t* data, size_t size, const std::vector<const char*>& files,
                               const std::string& valid) {
    const std::filesystem::path& folder = SettingsFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const size_t target = data[0] % files.size();
    for (size_t i = 0; i < files.size(); ++i) {
        if (i == target) {
            WriteSettingsFile(folder / files[i], reinterpret_cast<const char*>(data + 1), size - 1);
        } else {
            WriteSettingsFile(folder / files[i], valid.data(), valid.size());
        }
    }
}

}  // namespace fuzzsettings
