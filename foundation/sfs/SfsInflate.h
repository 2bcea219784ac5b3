#pragma once
// Raw deflate (RFC 1951) into one archive block, the decoder behind SfsUnzipBlock.
#include <cstddef>
#include <cstdint>

namespace sfsinflate {

enum class Status { kOk, kBadData, kNoMemory };

// Decodes the stream into output, which holds kSfsMaxDecodedBytes bytes; *outputSize is
// the number of bytes written. Reads no byte past input + inputLength and writes none past
// the end of the block; a stream that would is bad data.
Status Inflate(const uint8_t* input, size_t inputLength, uint8_t* output, size_t* outputSize);

}  // namespace sfsinflate
