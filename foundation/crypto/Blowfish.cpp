#include "foundation/crypto/Blowfish.h"
#include "foundation/crypto/BigEndianWords.h"

#include <cstring>
#include <utility>

#include "foundation/crypto/BlowfishTables.h"

namespace {

constexpr size_t kBlock = 8;

}  // namespace

Blowfish::Blowfish() {
    std::memcpy(p_, kBlowfishInitP, sizeof(p_));
    std::memcpy(s_, kBlowfishInitS, sizeof(s_));
}

uint32_t Blowfish::F(uint32_t x) const {
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xFF]) ^ s_[2][(x >> 8) & 0xFF]) + s_[3][x & 0xFF];
}

void Blowfish::EncryptBlock(uint32_t& left, uint32_t& right) const {
    uint32_t l = left, r = right;
    for (int i = 0; i < 16; ++i) {
        l ^= p_[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    right = r ^ p_[16];
    left = l ^ p_[17];
}

void Blowfish::SetKey(const uint8_t* key, size_t length, const uint8_t* initialVector) {
    std::memcpy(p_, kBlowfishInitP, sizeof(p_));
    std::memcpy(s_, kBlowfishInitS, sizeof(s_));
    if (length > kMaxKeyBytes) length = kMaxKeyBytes;
    if (key != nullptr && length != 0) {
        size_t k = 0;
        for (uint32_t& word : p_) {
            uint32_t data = 0;
            for (int b = 0; b < 4; ++b) {
                data = (data << 8) | key[k];
                k = (k + 1) % length;
            }
            word ^= data;
        }
    }
    uint32_t l = 0, r = 0;
    for (size_t i = 0; i < 18; i += 2) {
        EncryptBlock(l, r);
        p_[i] = l;
        p_[i + 1] = r;
    }
    for (auto& box : s_) {
        for (size_t i = 0; i < 256; i += 2) {
            EncryptBlock(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
    ivLeft_ = initialVector ? LoadBE(initialVector) : 0;
    ivRight_ = initialVector ? LoadBE(initialVector + 4) : 0;
}

void Blowfish::Encrypt(uint8_t* data, size_t length, int mode) const {
    if (data == nullptr) return;
    uint32_t cl = ivLeft_, cr = ivRight_;
    for (size_t at = 0; at + kBlock <= length; at += kBlock) {
        uint8_t* block = data + at;
        uint32_t l = LoadBE(block), r = LoadBE(block + 4);
        if (mode == kCbc) {
            l ^= cl;
            r ^= cr;
            EncryptBlock(l, r);
            cl = l;
            cr = r;
        } else if (mode == kCfb) {
            EncryptBlock(cl, cr);
            l ^= cl;
            r ^= cr;
            cl = l;
            cr = r;
        } else {
            EncryptBlock(l, r);
        }
        StoreBE(l, block);
        StoreBE(r, block + 4);
    }
}
