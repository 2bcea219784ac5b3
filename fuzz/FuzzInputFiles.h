#pragma once
// Shared by the fuzz entries whose readers take files: a device root of the run's own, and
// the few ways an input is laid out as files there. Entries that use the archive file
// system still hold their own SfsModuleInit guard.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/DevicePath.h"

namespace fuzzinput {

// A fresh temporary folder, made the device root on first use and kept for the whole run,
// removed at a normal exit. It lies in memory (/dev/shm) where there is one: entries
// write their files for every input, and readers that save sync them. QELMO_FUZZ_TMP
// names the folder to make it in instead: scripts/fuzz-run gives each run its own and
// removes it afterwards, however the run ended (libFuzzer leaves through _Exit on a
// finding, a timeout or a signal, past this folder's removal).
inline const std::string& DeviceRoot() {
    static const std::string root = [] {
        std::error_code ignored;
        const char* given = std::getenv("QELMO_FUZZ_TMP");
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            given != nullptr && std::filesystem::is_directory(given, ignored) ? std::filesystem::path(given)
            : std::filesystem::is_directory(shm, ignored)                     ? shm
                                                                              : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qelmo-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::SetDeviceRoot(pattern);
        return pattern;
    }();
    static const int removeAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
    (void)removeAtExit;
    return root;
}

// The host path of a folder under the device root ("map", "map/adas"), made if missing.
inline std::string MakeDeviceFolder(const std::string& name) {
    const std::string folder = DeviceRoot() + "/" + name;
    std::filesystem::create_directories(folder);
    return folder;
}

// Replaces the file at a host path with the given bytes. Plain system calls: a stream's
// buffer costs more than the write for the small files most inputs make.
inline void WriteHostFile(const std::string& path, const uint8_t* data, size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) break;
        data += n;
        size -= static_cast<size_t>(n);
    }
    ::close(fd);
}

// Replaces the file "name" (relative, '/' separated) under the device root.
inline void WriteDeviceFile(const std::string& name, const uint8_t* data, size_t size) {
    WriteHostFile(DeviceRoot() + "/" + name, data, size);
}

// Inputs that carry several text files separate them by zero bytes: takes the next one off
// the front of rest (all of rest when no zero byte is left).
inline std::string_view TakeZeroSeparated(std::string_view& rest) {
    const size_t end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return part;
}

// A name search index from one input: the first four bytes (little-endian) give the length
// of "map/Idx.stb", the rest is every data file "map/Idx.stc_0" to "_9". False for inputs
// too short to say.
inline bool WriteNameIndexInput(const uint8_t* data, size_t size) {
    if (size < 4) return false;
    const uint32_t split = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
    data += 4;
    size -= 4;
    const size_t stb = split < size ? split : size;
    MakeDeviceFolder("map");
    WriteDeviceFile("map/Idx.stb", data, stb);
    for (char d = '0'; d <= '9'; ++d) WriteDeviceFile(std::string("map/Idx.stc_") + d, data + stb, size - stb);
    return true;
}

}  // namespace fuzzinput
