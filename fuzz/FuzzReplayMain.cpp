// Replays fuzz inputs through the entries in the normal (gcc, sanitizer) build: every entry
// is linked in under the name "<entry>_entry" (see fuzz/CMakeLists.txt), and
//   fuzz_replay <entry> <folder or file>...
// runs each input once, files of a folder in name order. A crash or sanitizer report fails
// the run, and so does a folder without inputs: an entry whose seeds went missing would
// otherwise pass without testing anything.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzReplayEntries.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> Inputs(const std::filesystem::path& where) {
    std::vector<std::filesystem::path> inputs;
    std::error_code ignored;
    if (!std::filesystem::is_directory(where, ignored)) {
        if (std::filesystem::is_regular_file(where, ignored)) inputs.push_back(where);
        return inputs;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(where)) {
        if (file.is_regular_file()) inputs.push_back(file.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <entry> <folder or file>...\n", argv[0]);
        return 2;
    }
    FuzzEntryFunction entry = nullptr;
    for (size_t i = 0; i < kFuzzReplayEntryCount; ++i) {
        if (std::strcmp(kFuzzReplayEntries[i].name, argv[1]) == 0) entry = kFuzzReplayEntries[i].function;
    }
    if (entry == nullptr) {
        std::fprintf(stderr, "no fuzz entry named %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::vector<std::filesystem::path> inputs = Inputs(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no inputs\n", argv[i]);
            return 1;
        }
        for (const std::filesystem::path& path : inputs) {
            const std::vector<uint8_t> bytes = ReadFile(path);
            // An exactly sized heap copy (never a null pointer), as libFuzzer hands inputs over.
            const std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
            std::copy(bytes.begin(), bytes.end(), copy.get());
            std::fprintf(stderr, "%s: %s (%zu bytes)\n", argv[1], path.c_str(), bytes.size());
            (void)entry(copy.get(), bytes.size());
        }
        std::printf("%s: %zu inputs from %s\n", argv[1], inputs.size(), argv[i]);
    }
    return 0;
}
