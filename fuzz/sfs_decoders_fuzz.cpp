// libFuzzer entry for the archive block decoders. The first input byte picks the decoder
// the way an archive's coding byte does (1 LZSS, anything else method framing).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/sfs/SfsDecoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Exactly sized copies, so the sanitizer sees any access past either buffer.
    const std::vector<uint8_t> input(data + 1, data + size);
    std::vector<uint8_t> output(kSfsMaxDecodedBytes);
    const uint8_t* in = input.empty() ? nullptr : input.data();
    const int32_t result = data[0] == 1 ? LzssDecode(in, input.size(), output.data())
                                        : SfsUnzipBlock(in, input.size(), output.data());
    if (result > static_cast<int32_t>(kSfsMaxDecodedBytes) || (result < 0 && result != kSfsDecodeBadData &&
                                                               result != kSfsDecodeNoMemory)) {
        std::abort();
    }
    return 0;
}
