/*
 * Serves the decoder's callbacks from one chunk held in memory; a read moves the position, and the
 * decoder learns of the chunk's end by getting 0 items.
 */
#include "navcore/audio/OggMemorySource.h"

#include <algorithm>
#include <cstring>

size_t OggMemorySource::Read(void* destination, size_t itemSize, size_t itemCount, void* source) {
    auto* s = static_cast<OggMemorySource*>(source);
    if (s == nullptr || destination == nullptr || itemSize == 0 || s->data == nullptr || s->position >= s->length) {
        return 0;
    }
    const size_t held = s->length - s->position;
    // The division rounds down: with 10 bytes held and items of 4, two are copied and 2 bytes stay
    // unread.
    const size_t items = std::min(itemCount, held / itemSize);
    if (items == 0) return 0;
    std::memcpy(destination, s->data + s->position, items * itemSize);
    s->position += static_cast<uint32_t>(items * itemSize);
    return items;
}

int OggMemorySource::Seek(void*, int64_t, int) { return -1; }

int OggMemorySource::Close(void*) { return 0; }

long OggMemorySource::Tell(void* source) {
    const auto* s = static_cast<const OggMemorySource*>(source);
    return s == nullptr ? -1 : static_cast<long>(s->position);
}
