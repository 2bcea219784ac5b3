#pragma once
// One loaded unit of a cached file, handed out counted: the data stay valid while a
// reference is held. The last reference gives the data back to the file.
#include <cstdint>

#include "engine/mapdb/Forward.h"

class FsrPage {
public:
    FsrPage(uint8_t* data, CachedFile* file, uint32_t blockIndex)
        : data_(data), file_(file), blockIndex_(blockIndex) {}
    ~FsrPage();
    FsrPage(const FsrPage&) = delete;
    FsrPage& operator=(const FsrPage&) = delete;

    uint8_t* Data() const { return data_; }
    CachedFile* File() const { return file_; }
    uint32_t BlockIndex() const { return blockIndex_; }

private:
    uint8_t* data_;
    CachedFile* file_;  // not counted: the file outlives its pages
    uint32_t blockIndex_;
};
