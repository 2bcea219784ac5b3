// libFuzzer entry for the RDS text decoder. The first input byte picks the size of the
// pieces the rest is fed in (1 to 16, as a receiver reads 8 at a time); every message is
// taken as a receiver would and checked against the group layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/tmc/rds/RdsGroupDecoder.h"

namespace {

void CheckRecord(const RdsTmcRecord* r) {
    if (r == nullptr) std::abort();
    const bool fieldsFit = r->countryCode == (r->piCode >> 12) && r->durationPersistence <= 7 &&
                           r->continuityIndex <= 7 && r->diversion <= 1 && r->direction <= 1 && r->extent <= 7 &&
                           r->event <= 0x7FF && r->locationTableNumber <= 63 && r->serviceId <= 63;
    const size_t bits = r->freeFormatBitCount;
    const bool freeFits = r->singleGroup ? bits == 0
                                         : bits >= tmc::kFreeFormatBitsPerGroup && bits <= tmc::kMaxFreeFormatBits &&
                                               bits % tmc::kFreeFormatBitsPerGroup == 0;
    if (!fieldsFit || !freeFits) std::abort();
    for (size_t i = bits; i < tmc::kMaxFreeFormatBits; ++i) {
        if ((r->freeFormatBits[i / 8] >> (7 - i % 8)) & 1) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = data[0] % 16 + 1;
    // An exactly sized copy, so the sanitizer sees any read past the end.
    const std::vector<uint8_t> text(data + 1, data + size);
    RdsGroupDecoder decoder;
    size_t done = 0;
    while (done < text.size()) {
        const size_t offered = text.size() - done < piece ? text.size() - done : piece;
        size_t fed = 0;
        while (fed < offered) {
            const size_t used = decoder.Feed(text.data() + done + fed, offered - fed);
            if (used == 0 || used > offered - fed) std::abort();
            fed += used;
            if (decoder.IsMessageReady()) {
                CheckRecord(decoder.TakeMessage());
                if (decoder.IsMessageReady()) std::abort();
            } else if (fed < offered) {
                std::abort();  // stopped early without a message
            }
        }
        done += offered;
    }
    return 0;
}
