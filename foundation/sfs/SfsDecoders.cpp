#include "foundation/sfs/SfsDecoders.h"

#include "foundation/sfs/SfsInflate.h"
#include "foundation/util/ByteReader.h"

#include <cstring>

namespace {

// ---------------------------------------------------------------------------------------
// Method framing

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflate = 8;

}  // namespace

int32_t SfsUnzipBlock(const uint8_t* input, size_t inputLength, uint8_t* output) {
    ByteReader reader(input, inputLength);
    uint16_t method = 0;
    if (!reader.ReadU16LE(method)) return kSfsDecodeBadData;
    const size_t payloadLength = reader.Remaining();
    const uint8_t* payload = reader.Take(payloadLength);

    if (method == kMethodStored) {
        if (payloadLength > kSfsMaxDecodedBytes) return kSfsDecodeBadData;
        if (payloadLength != 0) std::memcpy(output, payload, payloadLength);
        return static_cast<int32_t>(payloadLength);
    }
    if (method != kMethodDeflate) return kSfsDecodeBadData;

    size_t decoded = 0;
    switch (sfsinflate::Inflate(payload, payloadLength, output, &decoded)) {
        case sfsinflate::Status::kOk: return static_cast<int32_t>(decoded);
        case sfsinflate::Status::kNoMemory: return kSfsDecodeNoMemory;
        case sfsinflate::Status::kBadData: break;
    }
    return kSfsDecodeBadData;
}

int32_t LzssDecode(const uint8_t* input, size_t inputLength, uint8_t* output) {
    constexpr unsigned kRingSize = 4096;
    constexpr unsigned kRingMask = kRingSize - 1;
    constexpr unsigned kMaxMatch = 18;
    constexpr unsigned kMinMatch = 3;
    constexpr unsigned kStartPosition = kRingSize - kMaxMatch;

    // The whole ring starts zeroed, so references to parts not written yet give zeros.
    uint8_t ring[kRingSize] = {};
    unsigned r = kStartPosition;
    size_t in = 0;
    size_t out = 0;
    unsigned flags = 0;  // flag bits in the low byte, a marker bit above them
    for (;;) {
        flags >>= 1;
        if ((flags & 0x100) == 0) {
            if (in >= inputLength) break;
            flags = input[in++] | 0xFF00u;
        }
        if (flags & 1) {
            if (in >= inputLength) break;
            if (out == kSfsMaxDecodedBytes) return kSfsDecodeBadData;
            const uint8_t c = input[in++];
            output[out++] = c;
            ring[r] = c;
            r = (r + 1) & kRingMask;
        } else {
            if (inputLength - in < 2) break;
            const unsigned b0 = input[in];
            const unsigned b1 = input[in + 1];
            in += 2;
            const unsigned from = b0 | ((b1 & 0xF0u) << 4);
            const unsigned length = (b1 & 0x0Fu) + kMinMatch;
            for (unsigned k = 0; k < length; ++k) {
                if (out == kSfsMaxDecodedBytes) return kSfsDecodeBadData;
                const uint8_t c = ring[(from + k) & kRingMask];
                output[out++] = c;
                ring[r] = c;
                r = (r + 1) & kRingMask;
            }
        }
    }
    return static_cast<int32_t>(out);
}
