#pragma once
// Decoders for the coded data blocks of SFS archives. A block decodes to at most
// kSfsMaxDecodedBytes bytes. Both decoders keep all their state on the stack of
// the call, so they may run on several threads at once.
#include <cstddef>
#include <cstdint>

// The largest output of one block; every output buffer must hold this many bytes.
constexpr size_t kSfsMaxDecodedBytes = 32768;

// Results of the decoders besides a byte count.
constexpr int32_t kSfsDecodeNoMemory = -1;  // Huffman table space exhausted
constexpr int32_t kSfsDecodeBadData = -2;   // unknown method or invalid, truncated or oversized data

// Method-framed block: a 16-bit little-endian method (0 stored, 8 raw deflate) and its
// payload. Returns the number of decoded bytes (0 to kSfsMaxDecodedBytes) or a negative
// result above. Reads no byte past input + inputLength, writes none past
// output + kSfsMaxDecodedBytes.
int32_t SfsUnzipBlock(const uint8_t* input, size_t inputLength, uint8_t* output);

// LZSS-coded block (4096-byte ring, groups of a flag byte and eight items). Decodes until
// the input is used up and returns the number of decoded bytes, or kSfsDecodeBadData when
// the output would exceed kSfsMaxDecodedBytes (the bytes up to that limit are written).
int32_t LzssDecode(const uint8_t* input, size_t inputLength, uint8_t* output);
