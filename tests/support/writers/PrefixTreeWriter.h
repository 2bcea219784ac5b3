#pragma once
// Writes a prefix tree file (".trie"): "PTRIE", version, section table, alphabet blocks whose
// entries are sorted as signed bytes and carry successor sets, a combination table per
// section, and the nodes bit-packed most significant bit first: flags, combination bits
// (per combination at the root, per parent combination below), children offset and child
// bits. The root block comes first, then every children block on a byte boundary.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PrefixTreeCombination {
    uint8_t kind = 0;
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t third = 0;
};

struct PrefixTreeName {
    std::string name;
    uint32_t combination = 0;  // index into the combination table
};

struct PrefixTreeOptions {
    uint8_t version = 1;
    std::vector<PrefixTreeCombination> combinations;
    // Nodes at these paths are written as truncated leaves: the names below are not stored.
    std::vector<std::string> truncated;
    // Sections that repeat section 0 (same alphabet and tree).
    uint32_t sectionCount = 1;
};

struct PrefixTreeImage {
    std::vector<uint8_t> bytes;
    uint32_t alphabetOffset = 0;
    uint32_t alphabetLength = 0;
    uint32_t combinationOffset = 0;
    uint32_t rootOffset = 0;
    std::vector<uint8_t> alphabet;  // characters in stored order
};

PrefixTreeImage BuildPrefixTree(const std::vector<PrefixTreeName>& names, const PrefixTreeOptions& options);

}  // namespace testsupport
