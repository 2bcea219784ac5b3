#pragma once
// Huffman lookup tables of the deflate decoder. A first-level table is indexed by the next
// rootBits bits of input (least significant first); codes longer than that continue in a
// second-level table that the first-level entry points to.
#include <cstddef>
#include <cstdint>

namespace sfsinflate {

constexpr uint8_t kOpEndOfBlock = 15;
constexpr uint8_t kOpLiteral = 16;   // also a code-length symbol
constexpr uint8_t kOpSubtable = 16;  // kOpSubtable + n: next level indexed by n more bits
constexpr uint8_t kOpInvalid = 99;
// Other ops (0 to 13) are the number of extra bits after a length or distance base.

// Bits first: read as one little-endian word, its low byte is the shift that consumes
// the code.
struct HuftEntry {
    uint8_t bits;    // code length in bits, counted from the start of the code
    uint8_t op;
    uint16_t value;  // symbol, base, or index of the second-level table
};
static_assert(sizeof(HuftEntry) == 4);

constexpr unsigned kMaxCodeLength = 15;

struct HuftTable {
    HuftEntry* entries;
    size_t capacity;
    unsigned rootBits = 0;
    size_t needed = 0;  // entries the last build used, or would have needed
};

// The entry for the code at the start of bits. Invalid codes give an entry with kOpInvalid.
inline HuftEntry HuftLookup(const HuftTable& table, uint64_t bits) {
    HuftEntry e = table.entries[bits & ((1u << table.rootBits) - 1)];
    if (e.op > kOpSubtable && e.op != kOpInvalid) {
        const unsigned subBits = e.op - kOpSubtable;
        e = table.entries[e.value + ((bits >> table.rootBits) & ((1u << subBits) - 1))];
    }
    return e;
}

// How the symbols of an alphabet turn into table entries: the first simpleCount symbols
// stand for themselves (256 ends a block), the others index base and extra-bit tables.
struct HuftAlphabet {
    unsigned simpleCount;
    const uint16_t* base;
    const uint8_t* extra;
};

enum class HuftResult { kOk, kIncomplete, kOverSubscribed, kTooSmall };

// Builds canonical-code lookup tables from code lengths (each 0 to 15). All lengths 0 give
// an empty table (every lookup invalid). An over-subscribed set builds nothing. An
// incomplete set is built with the unused codes invalid when buildIncomplete is set (a
// single code of one bit counts as complete). The first level takes wantedRoot bits,
// clipped to the range of the lengths that occur. kTooSmall: the table's capacity is below
// table.needed entries; nothing usable was built.
HuftResult HuftBuild(const uint8_t* lengths, unsigned n, const HuftAlphabet& alphabet, unsigned wantedRoot,
                     bool buildIncomplete, HuftTable& table);

}  // namespace sfsinflate
