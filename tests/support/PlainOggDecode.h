#pragma once
// What a plain Tremor loop makes of a whole Ogg file in memory: the reference that the
// Ogg worker's tests and benchmark hold their output against. Header-only, for the
// programs that link Tremor.
#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport {

struct PlainOggSource {
    const std::vector<uint8_t>* data;
    size_t position = 0;

    static size_t Read(void* out, size_t size, size_t count, void* source) {
        auto* s = static_cast<PlainOggSource*>(source);
        const size_t items = size == 0 ? 0 : std::min(count, (s->data->size() - s->position) / size);
        std::memcpy(out, s->data->data() + s->position, items * size);
        s->position += items * size;
        return items;
    }
};

// Calls sink(bytes, count) for every ov_read result of 4096-byte reads; false when the
// stream does not open.
template <class Sink>
bool DecodeOggPlain(const std::vector<uint8_t>& ogg, Sink&& sink) {
    PlainOggSource source{&ogg};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, ov_callbacks{&PlainOggSource::Read, nullptr, nullptr, nullptr}) !=
        0) {
        return false;
    }
    char buffer[4096];
    int section = 0;
    long n;
    while ((n = ov_read(&file, buffer, sizeof buffer, &section)) > 0) sink(buffer, static_cast<size_t>(n));
    ov_clear(&file);
    return true;
}

}  // namespace testsupport
