#pragma once
// A set of files as one fuzz input, so that the fuzzer mutates a whole map folder or table
// set at once: each file is its name ('/' separated, relative), a zero byte, its length
// (32 bits, little-endian) and its bytes; the files follow each other to the end of the
// input. A length past the end takes what is left. Seed writers build inputs with
// FileSetBuilder; entries unpack them with UnpackFileSet.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInputFiles.h"

namespace fuzzinput {

struct FileSetEntry {
    std::string name;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Names the fuzzer invents must stay inside the set's folder: short relative paths of
// plain components only.
inline bool IsSafeFileSetName(std::string_view name) {
    if (name.empty() || name.size() > 96 || name.front() == '/' || name.back() == '/') return false;
    size_t componentStart = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != '/') {
            const char c = name[i];
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '.' || c == '_' || c == '-' || c == ' ';
            if (!plain) return false;
            continue;
        }
        const std::string_view component = name.substr(componentStart, i - componentStart);
        if (component.empty() || component == "." || component == "..") return false;
        componentStart = i + 1;
    }
    return true;
}

// The files of an input, in order; entries with unsafe names are dropped.
inline std::vector<FileSetEntry> ParseFileSet(const uint8_t* data, size_t size) {
    std::vector<FileSetEntry> files;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && data[end] != 0) ++end;
        const std::string name(reinterpret_cast<const char*>(data + at), end - at);
        if (end + 5 > size) break;
        const uint32_t stated =
            data[end + 1] | data[end + 2] << 8 | data[end + 3] << 16 | static_cast<uint32_t>(data[end + 4]) << 24;
        const size_t start = end + 5;
        const size_t length = stated < size - start ? stated : size - start;
        if (IsSafeFileSetName(name)) files.push_back({name, data + start, length});
        at = start + length;
    }
    return files;
}

// Empties the folder "folder" under the device root and writes the input's files into it;
// returns the files written. A file whose folder cannot be made (an earlier file of the set
// has its folder's name) is left out.
inline std::vector<FileSetEntry> UnpackFileSet(const std::string& folder, const uint8_t* data, size_t size) {
    const std::string host = DeviceRoot() + "/" + folder;
    std::error_code ignored;
    std::filesystem::remove_all(host, ignored);
    std::filesystem::create_directories(host);
    std::vector<FileSetEntry> written;
    for (const FileSetEntry& f : ParseFileSet(data, size)) {
        const size_t slash = f.name.rfind('/');
        std::error_code failed;
        if (slash != std::string::npos) std::filesystem::create_directories(host + "/" + f.name.substr(0, slash), failed);
        if (failed) continue;
        WriteHostFile(host + "/" + f.name, f.data, f.size);
        written.push_back(f);
    }
    return written;
}

// Builds a file-set input (for seed writers and tests).
class FileSetBuilder {
public:
    FileSetBuilder& Add(const std::string& name, const std::vector<uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        bytes_.push_back(0);
        const auto n = static_cast<uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(n >> (8 * i)));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    FileSetBuilder& Add(const std::string& name, std::string_view text) {
        return Add(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Files by name (device-style backslashes become '/').
    FileSetBuilder& AddFiles(const std::map<std::string, std::vector<uint8_t>>& files) {
        for (const auto& [name, bytes] : files) {
            std::string plain = name;
            std::replace(plain.begin(), plain.end(), '\\', '/');
            Add(plain, bytes);
        }
        return *this;
    }
    // Every file below a host folder, named by its path inside it (in name order).
    FileSetBuilder& AddHostFolder(const std::string& folder) {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), folder).generic_string()] =
                std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return AddFiles(files);
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace fuzzinput
