#pragma once
// The published Blowfish cipher with ECB, CBC and 64-bit CFB over whole 8-byte blocks.
#include <cstddef>
#include <cstdint>

class Blowfish {
public:
    enum Mode : int { kEcb = 0, kCbc = 1, kCfb = 2 };
    static constexpr size_t kMaxKeyBytes = 56;

    Blowfish();  // the published initial tables, zero vector

    // Standard key schedule over the first 56 key bytes (longer keys are cut); the
    // initial vector is 8 bytes (null: zero).
    void SetKey(const uint8_t* key, size_t length, const uint8_t* initialVector);

    // In place, every whole 8-byte block; a shorter tail stays unchanged. Mode 1 CBC,
    // mode 2 CFB, anything else ECB. CBC and CFB start from the initial vector each call.
    void Encrypt(uint8_t* data, size_t length, int mode) const;

    void EncryptBlock(uint32_t& left, uint32_t& right) const;

private:
    uint32_t F(uint32_t x) const;

    uint32_t p_[18];
    uint32_t s_[4][256];
    uint32_t ivLeft_ = 0;
    uint32_t ivRight_ = 0;
};
