#pragma once
// SHA-1 digest (FIPS 180-1). One object gives one digest: Final wipes the context.
#include <cstddef>
#include <cstdint>

class Sha1 {
public:
    static constexpr size_t kDigestSize = 20;

    Sha1();
    ~Sha1();
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;

    // False for null data or a negative count.
    [[nodiscard]] bool Update(const void* data, int64_t count);
    // The digest in big-endian byte order; false for a null output. The context is wiped
    // afterwards, not reinitialised: a new digest needs a new object.
    [[nodiscard]] bool Final(uint8_t* digest);

private:
    void Compress(const uint8_t* block);
    void Wipe();

    uint32_t state_[5];
    uint32_t countLow_ = 0;   // bits
    uint32_t countHigh_ = 0;
    uint8_t buffer_[64];
    uint8_t digest_[kDigestSize];
};
