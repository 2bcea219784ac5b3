#include "foundation/crypto/RsaKey.h"

#include <cstring>

#include "foundation/encoding/HexText.h"

bool RsaKey::Apply(BigNum& value) const {
    if (BigNum::Compare(value, modulus) >= 0) return false;
    value = BigNum::ModPow(value, exponent, modulus);
    return true;
}

bool RsaTransformBlock(const uint8_t* input, const RsaKey& key, uint8_t* output, size_t n) {
    if (input == nullptr || output == nullptr) return false;
    BigNum value = BigNum::FromHex(BytesToHex(input, n));
    if (!key.Apply(value)) return false;
    const std::string hex = value.ToHex();
    if (hex.size() > 2 * n) return false;
    std::memset(output, 0, n);
    return HexToBytes(hex.data(), hex.size(), output, n);
}
