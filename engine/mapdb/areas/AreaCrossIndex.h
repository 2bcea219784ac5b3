#pragma once
// Links between E-tree and N-tree records ("map.aid" sorted by E position, "map_nam.aid" by
// N position, "mapaid.idx" a block index over both). Loads a window of positions around
// each asked position and keeps the windows until a list grows past its cap.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/threads/RecursiveLock.h"

class IDataFile;

class AreaCrossIndex {
public:
    using Pair = std::pair<uint32_t, uint32_t>;   // (key position, other position)
    using Range = std::pair<uint32_t, uint32_t>;  // low, high, inclusive

    static constexpr uint32_t kWindow = 150000;
    static constexpr size_t kMaxCachedPairs = 5000;
    static constexpr uint32_t kIndexMagic = 0x19720208;

    AreaCrossIndex();
    ~AreaCrossIndex();
    AreaCrossIndex(const AreaCrossIndex&) = delete;
    AreaCrossIndex& operator=(const AreaCrossIndex&) = delete;

    // directory ends with a backslash. Version below 1: only "map.aid" is used. False (and
    // closed) when a file cannot be opened or the block index has the wrong magic.
    [[nodiscard]] bool Open(const std::wstring& directory, bool inArchive, int32_t version);
    void Close();
    bool IsOpen() const;

    // The whole cached pair list of the window holding the position, sorted by key (the
    // caller takes the key's equal range); empty when "map.aid" is not open.
    void GetByE(uint32_t position, std::vector<Pair>& out);
    void GetByN(uint32_t position, std::vector<Pair>& out);

    std::vector<Range> GetLoadedRanges(bool byN);
    size_t GetBlockCount() const { return blocks_.size(); }

private:
    struct Block {
        uint32_t offset;
        uint32_t firstE;
        uint32_t firstN;
        uint32_t count;
    };
    struct Side {
        std::vector<Pair> pairs;
        std::vector<Range> ranges;
    };

    bool ReadBlockIndex();
    void Lookup(uint32_t position, bool byN, std::vector<Pair>& out);
    void LoadWindow(uint32_t low, uint32_t high, bool byN, Side& side);

    Side e_;
    Side n_;
    std::unique_ptr<IDataFile> byE_;  // "map.aid"
    std::unique_ptr<IDataFile> byN_;  // "map_nam.aid"
    std::unique_ptr<IDataFile> index_;
    int32_t version_ = 0;
    int32_t busy_ = 0;
    RecursiveLock lock_;
    std::vector<Block> blocks_;
};

// The pairs of the list whose key is the position.
std::pair<std::vector<AreaCrossIndex::Pair>::const_iterator, std::vector<AreaCrossIndex::Pair>::const_iterator>
KeyRange(const std::vector<AreaCrossIndex::Pair>& pairs, uint32_t key);
