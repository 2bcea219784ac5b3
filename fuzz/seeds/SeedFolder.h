#pragma once
// What every seed writer program shares: it is called with the seeds folder of the build
// and the source folder of kept findings, writes each entry's seeds into
// <seeds>/<entry>/ (emptied first), and adds the entry's findings there, so that the fuzzer
// starts from both and the replay test runs both. A finding is text: "<name>.txt" is the
// input as it stands, "<name>.hex" its bytes as hexadecimal digits (whitespace and lines
// starting with '#' ignored).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace seeds {

inline std::vector<uint8_t> Bytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The bytes a ".hex" finding describes; false for a digit pair that is not one.
inline bool DecodeHexText(const std::string& text, std::vector<uint8_t>& out) {
    int high = -1;
    bool comment = false;
    for (const char c : text) {
        if (c == '\n') comment = false;
        if (comment) continue;
        if (c == '#' && high < 0) {
            comment = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) return false;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return high < 0;
}

class SeedFolder {
public:
    SeedFolder(int argc, char** argv) {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s <seeds folder> [<findings folder>]\n", argv[0]);
            failed_ = true;
            return;
        }
        root_ = argv[1];
        if (argc > 2) findings_ = argv[2];
    }

    void Add(const std::string& entry, const std::string& name, const std::vector<uint8_t>& bytes) {
        if (failed_) return;
        const std::filesystem::path folder = root_ / entry;
        if (started_.insert(entry).second) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) failed_ = true;
    }
    void Add(const std::string& entry, const std::string& name, std::string_view text) {
        Add(entry, name, Bytes(text));
    }

    // Adds the kept findings of every entry written; the program's exit code.
    int Finish() {
        for (const std::string& entry : started_) AddFindings(entry);
        if (failed_) std::fprintf(stderr, "seed writing failed\n");
        return failed_ ? 1 : 0;
    }

private:
    void AddFindings(const std::string& entry) {
        if (findings_.empty()) return;
        std::error_code ignored;
        const std::filesystem::path folder = findings_ / entry;
        if (!std::filesystem::is_directory(folder, ignored)) return;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string ext = file.path().extension().string();
            std::vector<uint8_t> bytes;
            if (ext == ".hex") {
                if (!DecodeHexText(text, bytes)) {
                    std::fprintf(stderr, "%s: not hexadecimal\n", file.path().c_str());
                    failed_ = true;
                    continue;
                }
            } else if (ext == ".txt") {
                bytes = Bytes(text);
            } else {
                continue;
            }
            Add(entry, "finding-" + file.path().stem().string(), bytes);
        }
    }

    std::filesystem::path root_;
    std::filesystem::path findings_;
    std::set<std::string> started_;
    bool failed_ = false;
};

}  // namespace seeds
