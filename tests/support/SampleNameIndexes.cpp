/*
 * Generates name indexes from fixed syllable tables and a running counter, so every run gives the
 * same names and attributes. Build fills the records block by block, turns them into the index
 * files and then derives the prefix tree from the same records. The two public functions differ
 * only in base name, block sizes, first block id and the street flag.
 */
#include "tests/support/SampleNameIndexes.h"

#include <map>
#include <set>
#include <tuple>

#include "tests/support/writers/PrefixTreeWriter.h"

namespace testsupport {

namespace {

constexpr const char* kStarts[] = {"BER", "BRE", "HAM", "KOE", "MUE", "DRE", "LEI", "STU", "FRA", "ESS",
                                   "DOR", "BON", "KIE", "ULM", "AUG", "WUE", "REG", "PAS", "LIN", "GRA"};
constexpr const char* kEnds[] = {"LIN", "MEN", "BURG", "LN", "NCHEN", "SDEN", "PZIG", "TTGART", "NKFURT", "EN",
                                 "TMUND", "N", "L", "M", "SBURG", "RZBURG", "ENSBURG", "SAU", "DAU", "Z"};
constexpr const char* kStreetKinds[] = {"STRASSE", "WEG", "GASSE", "PLATZ", "ALLEE", "RING", "DAMM", "UFER"};

// Names from the syllables, unique, in index order; attributes from the block and position.
SampleNameIndex Build(const std::wstring& base, const std::vector<uint32_t>& blockSizes, uint32_t firstId,
                      bool streets) {
    SampleNameIndex sample;
    sample.baseName = base;
    sample.options.groupSize = 16;
    std::set<std::string> seen;
    uint32_t record = 0;
    uint32_t n = 0;
    for (size_t b = 0; b < blockSizes.size(); ++b) {
        // Blocks adjoin: the second index is one past the last record and starts the next block.
        // The cities run 0 to 96, 96 to 176 and 176 to 240.
        NameIndexBlockDef block{firstId + static_cast<uint32_t>(b), record, record + blockSizes[b], 0, 0};
        for (uint32_t i = 0; i < blockSizes[b]; ++i, ++n) {
            // Each round of 20 names moves the endings on by one: n = 0 gives BERLIN, n = 20 gives
            // BERMEN. Pairs repeat only after 400 names; from there the loop below appends letters
            // until the name is new.
            std::string name = std::string(kStarts[n % 20]) + kEnds[(n / 20 + n) % 20];
            if (streets) name += std::string(" ") + kStreetKinds[n % 8];
            while (!seen.insert(name).second) name += static_cast<char>('A' + n % 26);
            NameIndexRecord r;
            r.name = name;
            r.first = static_cast<uint8_t>(1 + b);
            // Every fifth name is a district with third attribute 0; the towns between have 1 to
            // 4.
            r.second = static_cast<uint8_t>(n % 5 == 0 ? 11 : 10);
            r.third = static_cast<uint8_t>(n % 5);
            r.value = streets ? 50000 + n : 1000 + n;
            sample.records.push_back(r);
        }
        record += blockSizes[b];
        sample.options.blocks.push_back(block);
    }
    sample.files = BuildNameIndex(sample.records, sample.options);

    // One combination per attribute triple; districts are not name starts.
    PrefixTreeOptions tree;
    std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>, uint32_t> combinations;
    std::vector<PrefixTreeName> names;
    for (const NameIndexRecord& r : sample.records) {
        const uint8_t kind = r.second == 11 ? 1 : 0;
        auto key = std::make_tuple(kind, r.first, r.second, r.third);
        // The size is read before the push below, so a new combination's number is its index in
        // the list. Each block adds five, which makes 15 for the cities and 20 for the streets.
        auto [it, added] = combinations.emplace(key, static_cast<uint32_t>(tree.combinations.size()));
        if (added) tree.combinations.push_back({kind, r.first, r.second, r.third});
        names.push_back({r.name, it->second});
    }
    // Must follow BuildNameIndex, whose result replaces the whole of sample.files.
    sample.files.prefixTree = BuildPrefixTree(names, tree).bytes;
    return sample;
}

}  // namespace

SampleNameIndex BuildSampleCities() { return Build(L"Cities", {96, 80, 64}, 1, false); }

SampleNameIndex BuildSampleStreets() { return Build(L"CStreets", {128, 96, 64, 32}, 101, true); }

}  // namespace testsupport
