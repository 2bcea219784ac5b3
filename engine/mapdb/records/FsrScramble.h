#pragma once
// Scrambling of keyed record files: each whole 32-bit word from the buffer's start is
// XORed with the next value of a linear congruential generator started from the seed (the
// constants are in foundation/FormatConstants.h); a tail shorter than a word stays. The
// operation is its own inverse.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/cache/CachedFileObserver.h"

void FsrUnscramble(uint8_t* buffer, size_t length, uint32_t seed);

// Unscrambles the data pages of a scrambled file as they are loaded: data page k with the
// seed k - 1. A mapped file arrives as one unit holding every page; each load is a private
// copy, so unscrambling in place leaves the file alone.
class FsrScrambleObserver : public CachedFileObserver {
public:
    FsrScrambleObserver(uint32_t pageSize, uint32_t dataPageCount)
        : pageSize_(pageSize), dataPages_(dataPageCount) {}
    void OnLoad(uint8_t* data, CachedFile& file, uint32_t blockIndex) override;

private:
    uint32_t pageSize_;
    uint32_t dataPages_;
};
