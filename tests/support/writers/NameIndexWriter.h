#pragma once
// Writes a name search index: the index file (".stb": 88-word header with the layout record,
// block table, feature maps, trigram keys, remap, group offsets, priority records and the
// column area in page-sized slices) and its data files (".stc_N": groups of names with
// attribute bytes or feature words, and record values). Layout values follow the writing
// rules: page size from the largest block bitmap (raised until the block table, the feature
// maps and the trigram keys each fit a page), stride rounded to 1 KB within limits,
// every block ending on a group boundary, at most 65536 sorted unique trigram keys.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct NameIndexRecord {
    std::string name;  // already folded
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t third = 0;  // 0: no third attribute
    bool noThird = false;
    uint32_t value = 0;
    bool escapedLength = false;  // store the length behind a 0 byte even when short
    // Further spellings (folded) whose characters and pairs the record also has at each of
    // the four matching levels, and whose trigrams it has at every level: the query looks a
    // typed key up as typed, so a name found by a transcribing matcher needs the n-grams of
    // the spellings that matcher accepts.
    std::array<std::vector<std::string>, 4> spellings;
};

struct NameIndexBlockDef {
    uint32_t id = 0;
    uint32_t firstRecord = 0;
    uint32_t endRecord = 0;
    uint32_t firstPriority = 0;
    uint32_t endPriority = 0;
};

struct NameIndexOptions {
    uint32_t pageSize = 0;  // 0: chosen by the page-size rule
    uint32_t bucketSize = 1;
    uint32_t groupSize = 32;
    bool fixedGroups = false;
    uint32_t groupsPerDataPage = 4;  // fixed-size groups
    uint32_t groupsPerDataFile = 0;  // 0: one data file
    uint32_t maxNameLength = 255;
    bool featureWords = false;  // group headers of feature words instead of attribute bytes
    bool trigrams = true;
    bool pairTablesAtEveryLevel = false;  // else only level 0 has a pair table
    // Give every name also the features of a word start at its first character (blank, first
    // character and blank, first, second), as the name search looks them up for every word.
    bool nameStartIsWordStart = false;
    std::vector<NameIndexBlockDef> blocks;  // empty: no block table
    std::vector<uint32_t> priorities;         // record numbers
    uint32_t dataFileSlack = 0;  // bytes behind the size each data file states
};

// The files and what a reader should find in them.
struct NameIndexFiles {
    std::vector<uint8_t> index;
    std::vector<std::vector<uint8_t>> data;
    std::vector<uint8_t> prefixTree;  // empty: none

    uint32_t pageSize = 0;
    uint32_t stride = 0;
    uint32_t maxGroupSize = 0;
    uint32_t featureCount = 0;  // M = F
    uint32_t firstTrigram = 0;
    uint32_t columnAreaPage = 0;
    std::vector<uint32_t> trigramKeys;
    std::vector<uint16_t> remap;  // feature -> column
    std::vector<uint32_t> blockFirstPage;
    std::vector<std::vector<std::vector<uint32_t>>> columns;  // [block][column] bitmap words
    std::vector<uint32_t> groupFile;
    std::vector<uint32_t> groupOffset;
    std::vector<uint32_t> dataFileSizes;  // as stated in the layout

    // The files keyed by their ending (".stb", ".stc_0", ..., ".trie").
    std::map<std::wstring, std::vector<uint8_t>> ByEnding() const;
};

NameIndexFiles BuildNameIndex(const std::vector<NameIndexRecord>& records, const NameIndexOptions& options);

// The trigram key of three characters, as the index stores it.
uint32_t NameIndexTrigramKey(uint8_t c1, uint8_t c2, uint8_t c3);

// Byte offset in the index file of layout word w (header word 1 points at the record).
constexpr uint32_t kNameIndexLayoutWord = 20;
inline uint32_t NameIndexLayoutByte(uint32_t w) { return (kNameIndexLayoutWord + w) * 4; }

}  // namespace testsupport
