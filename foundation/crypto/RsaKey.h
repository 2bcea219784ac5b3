#pragma once
// The raw RSA operation on a byte block: exponent and modulus are the caller's.
#include <cstddef>
#include <cstdint>

#include "foundation/crypto/BigNum.h"

struct RsaKey {
    BigNum exponent;
    BigNum modulus;

    // value = value ^ exponent mod modulus; false and unchanged when the value is not
    // below the modulus.
    [[nodiscard]] bool Apply(BigNum& value) const;
};

// The n-byte big-endian input block through the key into n bytes of output,
// right-aligned and zero-filled; false when the result needs more than n bytes or the
// input is not below the modulus.
[[nodiscard]] bool RsaTransformBlock(const uint8_t* input, const RsaKey& key, uint8_t* output, size_t n);
