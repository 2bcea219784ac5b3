#pragma once
// Reads and decodes the bit-packed nodes of one prefix tree: the root at its offset, and the
// children of a node from the children block its offset names.
#include <cstdint>
#include <vector>

#include "engine/addressdb/nameindex/Forward.h"
#include "foundation/pointers/CountedPtr.h"

class IDataFile;

class PrefixTreeDecoder {
public:
    PrefixTreeDecoder(CountedPtr<IDataFile> file, uint32_t rootOffset, PrefixAlphabetPtr alphabet,
                      PrefixCombinationsPtr combinations);
    ~PrefixTreeDecoder();

    // Null when the root cannot be read. The decoder is handed to every node it makes.
    PrefixTreeNodeRefPtr DecodeRoot(const quor::RefCntPtr<PrefixTreeDecoder>& self);
    // The first child with its siblings linked; null when the block cannot be read or decoded.
    PrefixTreeNodeRefPtr DecodeChildren(const PrefixTreeNodeRef& parent);

    const PrefixAlphabetPtr& Alphabet() const { return alphabet_; }
    const PrefixCombinationsPtr& Combinations() const { return combinations_; }
    uint32_t FileSize() const { return fileSize_; }

private:
    // Reads up to `bits` bits at offset into buffer (zero-filled past the file end).
    bool ReadBlock(uint32_t offset, uint64_t bits, std::vector<uint8_t>& buffer);

    CountedPtr<IDataFile> file_;
    uint32_t fileSize_ = 0;
    uint32_t rootOffset_;
    PrefixAlphabetPtr alphabet_;
    PrefixCombinationsPtr combinations_;
    std::vector<uint8_t> rootBuffer_;
    std::vector<uint8_t> childBuffer_;
    std::vector<uint8_t> childChars_;
};
