#include "foundation/crypto/Sha1.h"
#include "foundation/crypto/BigEndianWords.h"

#include <cstring>

namespace {

constexpr uint32_t kInit[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};

uint32_t Rotl(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

}  // namespace

Sha1::Sha1() {
    std::memcpy(state_, kInit, sizeof(state_));
    std::memset(buffer_, 0, sizeof(buffer_));
    std::memset(digest_, 0, sizeof(digest_));
}

Sha1::~Sha1() = default;

void Sha1::Compress(const uint8_t* block) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) w[i] = LoadBE(block + 4 * i);
    for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
    // One round: the chaining values move down by one, the new first one from the round's f.
    const auto round = [&](uint32_t f, uint32_t k, uint32_t word) {
        const uint32_t t = Rotl(a, 5) + f + e + k + word;
        e = d;
        d = c;
        c = Rotl(b, 30);
        b = a;
        a = t;
    };
    for (int i = 0; i < 20; ++i) round((b & c) | (~b & d), 0x5A827999u, w[i]);
    for (int i = 20; i < 40; ++i) round(b ^ c ^ d, 0x6ED9EBA1u, w[i]);
    for (int i = 40; i < 60; ++i) round((b & c) | (b & d) | (c & d), 0x8F1BBCDCu, w[i]);
    for (int i = 60; i < 80; ++i) round(b ^ c ^ d, 0xCA62C1D6u, w[i]);
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
}

bool Sha1::Update(const void* data, int64_t count) {
    if (data == nullptr || count < 0) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    size_t n = static_cast<size_t>(count);
    size_t used = (countLow_ >> 3) & 63;
    const uint64_t bits = (static_cast<uint64_t>(countHigh_) << 32 | countLow_) + static_cast<uint64_t>(n) * 8;
    countLow_ = static_cast<uint32_t>(bits);
    countHigh_ = static_cast<uint32_t>(bits >> 32);
    if (used != 0) {
        const size_t take = n < 64 - used ? n : 64 - used;
        std::memcpy(buffer_ + used, p, take);
        used += take;
        p += take;
        n -= take;
        if (used < 64) return true;
        Compress(buffer_);
    }
    for (; n >= 64; n -= 64, p += 64) Compress(p);
    if (n != 0) std::memcpy(buffer_, p, n);
    return true;
}

bool Sha1::Final(uint8_t* digest) {
    if (digest == nullptr) return false;
    uint8_t length[8];
    StoreBE(countHigh_, length);
    StoreBE(countLow_, length + 4);
    static const uint8_t kPad[64] = {0x80};
    const size_t used = (countLow_ >> 3) & 63;
    const size_t padding = used < 56 ? 56 - used : 120 - used;
    (void)Update(kPad, static_cast<int64_t>(padding));
    (void)Update(length, 8);
    for (int i = 0; i < 5; ++i) StoreBE(state_[i], digest_ + 4 * i);
    std::memcpy(digest, digest_, kDigestSize);
    Wipe();
    return true;
}

// Leaves nothing of the message behind: zero the context and run it through one more
// compression so the chaining values are no longer the digest.
void Sha1::Wipe() {
    std::memset(state_, 0, sizeof(state_));
    std::memset(buffer_, 0, sizeof(buffer_));
    std::memset(digest_, 0, sizeof(digest_));
    countLow_ = 0;
    countHigh_ = 0;
    Compress(buffer_);
}
