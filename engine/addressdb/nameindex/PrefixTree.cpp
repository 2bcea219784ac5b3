/*
 * Loads the directory of a tree file and opens its trees one at a time. Load checks the magic and
 * version, reads the section table and works out from it where the alphabet blocks lie, without
 * reading them. OpenSection parses an alphabet on first need and keeps it for the sections that
 * share it, but reads the combination table anew on each call. Both go through ReadAt, which
 * depends on file_ and fileSize_ being set first.
 */
#include "engine/addressdb/nameindex/PrefixTree.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/addressdb/nameindex/PrefixAlphabet.h"
#include "engine/addressdb/nameindex/PrefixCombinations.h"
#include "engine/addressdb/nameindex/PrefixTreeDecoder.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "foundation/files/IDataFile.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr char kTrieMagic[] = "PTRIE";
constexpr uint32_t kTrieMagicSize = 5;
constexpr uint32_t kTrieHeaderSize = 14;
constexpr uint32_t kTrieSectionSize = 24;
constexpr uint8_t kTrieVersion = 1;

}  // namespace

PrefixTree::PrefixTree() = default;
PrefixTree::~PrefixTree() = default;

// The offset is checked first so that the subtraction cannot wrap. Offsets above 0x7FFFFFFF are
// refused because Seek takes a signed 32-bit position.
bool PrefixTree::ReadAt(uint64_t offset, uint32_t length, std::vector<uint8_t>& out) {
    if (offset > fileSize_ || length > fileSize_ - offset || offset > 0x7FFFFFFFu) return false;
    out.assign(length, 0);
    if (file_->Seek(static_cast<int32_t>(offset), 0) != offset) return false;
    return file_->Read(out.data(), length) == length;
}

bool PrefixTree::Load(CountedPtr<IDataFile> file) {
    if (file_ || !file) return false;
    file_ = std::move(file);
    const uint32_t size = file_->GetSize();
    fileSize_ = size == kDataFileSizeFailed ? 0 : size;
    std::vector<uint8_t> head;
    const bool loaded = [&] {
        if (!ReadAt(0, kTrieMagicSize + 1, head) || std::memcmp(head.data(), kTrieMagic, kTrieMagicSize) != 0) return false;
        version_ = head[kTrieMagicSize];
        // Another version counts as loaded and keeps the file, so a second Load is refused and
        // OpenSection finds no section.
        if (version_ != kTrieVersion) return true;
        if (!ReadAt(0, kTrieHeaderSize, head)) return false;
        ByteReader in(head.data(), head.size());
        uint32_t count = 0;
        (void)(in.Skip(kTrieMagicSize + 1) && in.ReadU32LE(count));
        // The table must lie in the file, which also bounds the count.
        std::vector<uint8_t> table;
        // A 100-byte file has 86 bytes after the header, room for 3 entries of 24, so a count of 4
        // fails here before sections_ is sized from it.
        if (count > (fileSize_ - kTrieHeaderSize) / kTrieSectionSize || !ReadAt(kTrieHeaderSize, count * kTrieSectionSize, table)) {
            return false;
        }
        ByteReader entries(table.data(), table.size());
        sections_.resize(count);
        for (Section& s : sections_) {
            uint32_t unused = 0;
            (void)(entries.ReadU32LE(s.combinationOffset) && entries.ReadU32LE(s.combinationLength) &&
                   entries.ReadU32LE(s.rootOffset) && entries.ReadU32LE(unused) &&
                   entries.ReadU32LE(s.alphabetIndex) && entries.ReadU32LE(s.alphabetLength));
            alphabets_.push_back({s.alphabetIndex, s.alphabetLength, 0, nullptr});
        }
        std::sort(alphabets_.begin(), alphabets_.end(), [](const AlphabetBlock& a, const AlphabetBlock& b) {
            return a.index != b.index ? a.index < b.index : a.length < b.length;
        });
        // Sections that share an alphabet repeat its pair. One copy is kept, or the block would be
        // counted twice in the offsets below; the sort has made the copies neighbours, as
        // std::unique needs.
        alphabets_.erase(std::unique(alphabets_.begin(), alphabets_.end(),
                                     [](const AlphabetBlock& a, const AlphabetBlock& b) {
                                         return a.index == b.index && a.length == b.length;
                                     }),
                         alphabets_.end());
        // The blocks lie back to back after the table in index order. With 2 sections the table
        // ends at 14 + 48 = 62, so blocks of 10 and 20 bytes start at 62 and 72.
        uint64_t offset = kTrieHeaderSize + uint64_t{count} * kTrieSectionSize;
        for (AlphabetBlock& a : alphabets_) {
            a.offset = offset;
            offset += a.length;
        }
        return true;
    }();
    if (!loaded) {
        // Dropping the file lets Load be called again after a failure.
        file_ = nullptr;
        sections_.clear();
        alphabets_.clear();
    }
    return loaded;
}

PrefixTreeSectionPtr PrefixTree::OpenSection(uint32_t i) {
    if (!file_ || i >= sections_.size()) return nullptr;
    const Section& s = sections_[i];
    if (s.alphabetIndex >= alphabets_.size()) return nullptr;
    AlphabetBlock& block = alphabets_[s.alphabetIndex];
    if (!block.cached) {
        std::vector<uint8_t> bytes;
        if (!ReadAt(block.offset, block.length, bytes)) return nullptr;
        PrefixAlphabetPtr alphabet(new (std::nothrow) PrefixAlphabet());
        if (!alphabet || !alphabet->Parse(bytes.data(), static_cast<uint32_t>(bytes.size()))) return nullptr;
        // Stored only after a successful parse, so a failed block is tried again on the next call.
        block.cached = alphabet;
    }
    std::vector<uint8_t> bytes;
    if (!ReadAt(s.combinationOffset, s.combinationLength, bytes)) return nullptr;
    PrefixCombinationsPtr combinations(new (std::nothrow) PrefixCombinations());
    if (!combinations || !combinations->Parse(bytes.data(), static_cast<uint32_t>(bytes.size()))) return nullptr;
    quor::RefCntPtr<PrefixTreeDecoder> decoder(
        new (std::nothrow) PrefixTreeDecoder(file_, s.rootOffset, block.cached, combinations));
    if (!decoder) return nullptr;
    return PrefixTreeSectionPtr(new (std::nothrow) PrefixTreeSection(decoder));
}
