/*
 * Computes two independent 32-bit hashes in one pass over the bytes. Both public functions feed
 * the same loop: one starts from zero, the other continues from the values passed in, so hashing
 * in pieces equals hashing at once.
 */
#include "foundation/sfs/SfsHash.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

using HashTable = std::array<uint32_t, 256>;

// Both tables are linear over XOR: entry i combines the basis values of i's set bits.
constexpr HashTable MakeTable(const std::array<uint32_t, 8>& basis) {
    // Entry 3 of kTable1, for example, is 0x23788D5E ^ 0x46F11ABC = 0x658997E2; entry 0 is 0.
    HashTable table{};
    for (unsigned i = 0; i < 256; ++i) {
        uint32_t v = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (i & (1u << bit)) v ^= basis[bit];
        }
        table[i] = v;
    }
    return table;
}

constexpr HashTable kTable1 = MakeTable({0x23788D5E, 0x46F11ABC, 0x0DE23578, 0x38BCE7AE, 0x7179CF5C,
                                         0x62F39EB8, 0x669FB02E, 0x6E47ED02});
constexpr HashTable kTable2 = MakeTable({0x1434182E, 0x3C5C2872, 0x6C8C48CA, 0x4D2C89BA, 0x1A591374,
                                         0x20863EC6, 0x553865A2, 0x3E44D36A});

// Each step shifts a byte in and folds the byte shifted out back through the table. From zero,
// four bytes only shift: "ABCD" gives 0x41424344 in both.
void HashRange(const uint8_t* p, size_t length, uint32_t hash[2]) {
    uint32_t h1 = hash[0];
    uint32_t h2 = hash[1];
    for (size_t i = 0; i < length; ++i) {
        const uint32_t c = p[i];
        h1 = kTable1[h1 >> 24] ^ ((h1 << 8) | c);
        h2 = kTable2[h2 >> 24] ^ ((h2 << 8) | c);
    }
    hash[0] = h1;
    hash[1] = h2;
}

}  // namespace

void SFS_HashBytes(const void* bytes, int length, uint32_t hash[2]) {
    if (bytes == nullptr || length <= 0) return;
    HashRange(static_cast<const uint8_t*>(bytes), static_cast<size_t>(length), hash);
}

void SFS_HashName(const char* text, uint32_t hash[2]) {
    hash[0] = 0;
    hash[1] = 0;
    if (text == nullptr) return;
    HashRange(reinterpret_cast<const uint8_t*>(text), std::strlen(text), hash);
}
