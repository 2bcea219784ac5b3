#include "engine/mapdb/records/FsrScramble.h"

#include <cstring>

#include "engine/mapdb/cache/CachedFile.h"
#include "foundation/FormatConstants.h"

void FsrUnscramble(uint8_t* buffer, size_t length, uint32_t seed) {
    if (buffer == nullptr) return;
    uint32_t state = seed;
    for (size_t at = 0; at + 4 <= length; at += 4) {
        state = state * formats::kFsrScrambleMultiplier + formats::kFsrScrambleIncrement;
        uint32_t word;
        std::memcpy(&word, buffer + at, 4);
        word ^= state;
        std::memcpy(buffer + at, &word, 4);
    }
}

void FsrScrambleObserver::OnLoad(uint8_t* data, CachedFile& file, uint32_t blockIndex) {
    if (data == nullptr || pageSize_ == 0) return;
    const uint64_t unit = file.GetUnitLength();
    if (unit == pageSize_) {
        // One page per block; block 0 is the header, which is stored plain.
        if (blockIndex >= 1 && blockIndex <= dataPages_) FsrUnscramble(data, pageSize_, blockIndex - 1);
        return;
    }
    for (uint64_t page = 1; page <= dataPages_; ++page) {
        const uint64_t offset = page * pageSize_;
        if (offset >= unit) break;
        const uint64_t length = unit - offset < pageSize_ ? unit - offset : pageSize_;
        FsrUnscramble(data + offset, static_cast<size_t>(length), static_cast<uint32_t>(page - 1));
    }
}
