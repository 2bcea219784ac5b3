// libFuzzer entry for the free-format content of multi-group traffic messages. The first
// input byte is the bit count; the rest are the bits, copied to an exactly sized buffer so
// that the sanitizer sees any read past them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/service/TmcFreeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<uint8_t> bits(data + 1, data + size);
    const size_t count = data[0] < bits.size() * 8 ? data[0] : bits.size() * 8;
    const TmcFreeFormat f = TmcFreeFormat::Parse(bits.empty() ? nullptr : bits.data(), count);
    const bool fits = f.additionalEvents.size() <= tmc::kMaxAdditionalEvents &&
                      f.supplementary.size() <= tmc::kMaxSupplementary && f.extentAdded <= 24 &&
                      (!f.duration || *f.duration <= 7) && f.droppedBits <= count;
    if (!fits) std::abort();
    for (const TmcFreeFormat::Event& e : f.additionalEvents) {
        if (e.code > 2047 || (e.quantifier && (*e.quantifier == 0 || *e.quantifier > 256))) std::abort();
        if (e.subMessage >= f.subMessages) std::abort();
    }
    for (const TmcFreeFormat::Supplementary& s : f.supplementary) {
        if (s.subMessage >= f.subMessages) std::abort();
    }
    return 0;
}
