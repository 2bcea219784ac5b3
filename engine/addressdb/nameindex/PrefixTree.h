#pragma once
// A prefix tree file (".trie"): a header, a table of sections (trees) and the alphabet blocks
// they share. Sections are opened on demand.
#include <cstdint>
#include <vector>

#include "engine/addressdb/nameindex/Forward.h"
#include "foundation/pointers/CountedPtr.h"

class IDataFile;

class PrefixTree {
public:
    PrefixTree();
    ~PrefixTree();

    // Reads the header, the section table and the alphabet block list. False when a file is
    // already loaded, the magic does not match or a read falls short; a version other than 1
    // loads with no sections.
    [[nodiscard]] bool Load(CountedPtr<IDataFile> file);
    // Null when nothing is loaded, i is out of range, or the section's alphabet or
    // combination table is not valid.
    PrefixTreeSectionPtr OpenSection(uint32_t i);
    uint32_t SectionCount() const { return static_cast<uint32_t>(sections_.size()); }
    uint8_t Version() const { return version_; }

private:
    struct Section {
        uint32_t combinationOffset;
        uint32_t combinationLength;
        uint32_t rootOffset;
        uint32_t alphabetIndex;
        uint32_t alphabetLength;
    };
    struct AlphabetBlock {
        uint32_t index;
        uint32_t length;
        uint64_t offset;
        PrefixAlphabetPtr cached;
    };

    bool ReadAt(uint64_t offset, uint32_t length, std::vector<uint8_t>& out);

    CountedPtr<IDataFile> file_;
    uint32_t fileSize_ = 0;
    uint8_t version_ = 0;
    std::vector<Section> sections_;
    std::vector<AlphabetBlock> alphabets_;
};
