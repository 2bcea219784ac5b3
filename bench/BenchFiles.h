#pragma once
// What the benchmarks that read files need around them: a temporary device root, files
// written into it, and map grids laid out in Morton order.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/DevicePath.h"

namespace benchfiles {

// Makes a fresh temporary folder, makes it the device root and returns its host path.
inline std::string MakeDeviceRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    platform::SetDeviceRoot(pattern);
    return pattern;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline uint32_t Morton(uint32_t x, uint32_t y) {
    uint32_t code = 0;
    for (uint32_t bit = 0; bit < 16; ++bit) {
        code |= ((x >> bit) & 1u) << (2 * bit);
        code |= ((y >> bit) & 1u) << (2 * bit + 1);
    }
    return code;
}

// The cells of a side x side grid in Morton order, so that each leaf page of an index
// covers a compact patch, as map compilers lay out their indexes.
inline std::vector<std::pair<uint32_t, uint32_t>> MortonOrderedCells(uint32_t side) {
    std::vector<std::pair<uint32_t, uint32_t>> cells;
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) cells.push_back({x, y});
    }
    std::sort(cells.begin(), cells.end(),
              [](auto& a, auto& b) { return Morton(a.first, a.second) < Morton(b.first, b.second); });
    return cells;
}

// Place and street names of two to four German-like syllables (a quarter with a second
// word): `count` generated from a fixed seed, sorted, repeats removed.
inline std::vector<std::string> SortedSyllableNames(size_t count) {
    static const char* const kSyllables[] = {"BER", "LIN", "KOE", "NIG", "STA", "DT", "MUE", "HL", "WAL", "DE",
                                             "HO", "HEN", "NEU", "ST", "ADT", "BURG", "ZELL", "AM", "SEE", "RO",
                                             "TH", "EN", "BACH", "FELD", "HAUS", "EN", "DORF", "MARK", "KIR", "CHEN"};
    std::mt19937 random(20261217);
    std::vector<std::string> names;
    while (names.size() < count) {
        std::string name;
        const int parts = 2 + static_cast<int>(random() % 3);
        for (int p = 0; p < parts; ++p) name += kSyllables[random() % 30];
        if (random() % 4 == 0) name += " " + std::string(kSyllables[random() % 30]);
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace benchfiles
