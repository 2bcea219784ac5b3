#pragma once
// One field of a street index record. The descriptor's low 4 bits are the field's largest
// width in bytes, its high 4 bits a mask with one bit per byte (first byte at bit 0): a byte
// whose bit is set gives 7 value bits and ends the field when its lowest bit is 1; any other
// byte gives 8. With mask 0 the field is a big-endian number of exactly n bytes.
#include <cstdint>

class ByteReader;

// Reads from the cursor's position and leaves it after the last byte read. False when the
// field runs past the cursor's end.
[[nodiscard]] bool ReadPackedField(ByteReader& in, uint8_t descriptor, uint32_t& value);
