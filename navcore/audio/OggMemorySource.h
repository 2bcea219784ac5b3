#pragma once
// The bytes the Ogg decoder reads from: one chunk of the sound file in memory. The source
// is unseekable, so the decoder streams and never asks for bytes that are not held; reads
// stop at the end of the chunk.
#include <cstddef>
#include <cstdint>

struct OggMemorySource {
    const uint8_t* data = nullptr;
    uint32_t position = 0;
    uint32_t length = 0;  // bytes held at data

    // The decoder's source callbacks (datasource = the OggMemorySource).
    // Whole items from the position, never past length.
    static size_t Read(void* destination, size_t itemSize, size_t itemCount, void* source);
    // -1: the source cannot seek.
    static int Seek(void* source, int64_t offset, int origin);
    static int Close(void* source);
    static long Tell(void* source);
};
