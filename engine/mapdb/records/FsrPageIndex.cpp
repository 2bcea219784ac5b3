#include "engine/mapdb/records/FsrPageIndex.h"

#include <new>

#include "engine/mapdb/records/FsrKeyComparator.h"
#include "engine/mapdb/records/FsrScramble.h"
#include "foundation/FormatConstants.h"
#include "foundation/files/IDataFile.h"

namespace {
constexpr int kCannotRead = 4;
constexpr int kNoMemory = 9000;
constexpr uint64_t kMaxSeek = 0x7FFFFFFF;
}  // namespace

int FsrPageIndex::Load(IDataFile& file, uint64_t offset, uint32_t entrySize, uint32_t count, bool scrambled) {
    Clear();
    const uint64_t length = static_cast<uint64_t>(entrySize) * count;
    const uint32_t size = file.GetSize();
    // The size check comes first, so that a count from a damaged header cannot ask for
    // more memory than the file holds.
    if (offset > kMaxSeek || size == kDataFileSizeFailed || offset + length > size) return kCannotRead;
    if (file.Seek(static_cast<int32_t>(offset), 0) != offset) return kCannotRead;
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[length ? length : 1]);
    if (!bytes) return kNoMemory;
    if (file.Read(bytes.get(), static_cast<uint32_t>(length)) != length) return kCannotRead;
    if (scrambled) FsrUnscramble(bytes.get(), static_cast<size_t>(length), formats::kFsrScrambleIndexSeed);
    bytes_ = std::move(bytes);
    entrySize_ = entrySize;
    count_ = count;
    return 0;
}

void FsrPageIndex::Clear() {
    bytes_.reset();
    entrySize_ = 0;
    count_ = 0;
}

int FsrPageIndex::CompareEntry(const uint8_t* key, size_t keyLength, const FsrKeyComparator& comparator,
                               uint32_t entry) const {
    return comparator.Compare(key, keyLength, bytes_.get() + static_cast<size_t>(entry) * entrySize_, entrySize_);
}

bool FsrPageIndex::FindPages(const uint8_t* key, size_t keyLength, const FsrKeyComparator& comparator,
                             FsrPageRange& range) const {
    if (count_ == 0 || !bytes_) return false;
    if (CompareEntry(key, keyLength, comparator, 0) < 0) return false;
    uint32_t lower = 0;
    uint32_t upper = count_ - 1;
    while (lower < upper) {
        const uint32_t middle = lower + (upper - lower) / 2;
        if (CompareEntry(key, keyLength, comparator, middle) <= 0) {
            upper = middle;
        } else {
            lower = middle + 1;
        }
    }
    const int atEntry = CompareEntry(key, keyLength, comparator, lower);
    if (lower == 0) {
        range = {1, 1};
    } else if (lower == count_ - 1 && atEntry > 0) {
        range = {count_, count_};
    } else {
        // Entry j starts data page j + 1; the key may begin at the end of page j.
        range = {lower, atEntry == 0 ? lower + 1 : lower};
    }
    return true;
}
