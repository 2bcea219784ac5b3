#include "foundation/sfs/SfsDecoders.h"

#include "foundation/util/ByteReader.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------------------
// Method framing

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflate = 8;

enum class Status { kOk, kBadData, kNoMemory };

// ---------------------------------------------------------------------------------------
// Bit input: least significant bit first. The buffer is topped up to at least 56 bits
// before each symbol, which covers the longest symbol with its extra bits (a 15-bit
// length code, 5 extra bits, a 15-bit distance code, 13 extra bits). Past the end of the
// input it is topped up with zero bytes that are counted, so that using any of them can be
// detected without ever reading past the input.

class BitInput {
public:
    BitInput(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

    void Refill() {
        if (end_ - p_ >= 8) {
            uint64_t word;
            std::memcpy(&word, p_, sizeof word);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            buf_ |= word << count_;
            p_ += (63 - count_) >> 3;
            count_ |= 56;
            return;
        }
        while (count_ <= 56) {
            uint64_t byte = 0;
            if (p_ < end_) {
                byte = *p_++;
            } else {
                padBits_ += 8;
            }
            buf_ |= byte << count_;
            count_ += 8;
        }
    }

    uint64_t Peek() const { return buf_; }
    void Drop(unsigned n) {
        buf_ >>= n;
        count_ -= n;
    }
    uint32_t Take(unsigned n) {
        const uint32_t v = static_cast<uint32_t>(buf_ & ((uint64_t{1} << n) - 1));
        Drop(n);
        return v;
    }

    // True once bits beyond the end of the input have been consumed.
    bool Overrun() const { return count_ < padBits_; }

    void AlignToByte() { Drop(count_ & 7); }

    // After AlignToByte: hands out the next n whole bytes of the input (bits already
    // buffered included) and continues after them; null when the input is shorter.
    const uint8_t* TakeAlignedBytes(size_t n) {
        const size_t buffered = (count_ - padBits_) / 8;
        const uint8_t* at = p_ - buffered;
        buf_ = 0;
        count_ = 0;
        padBits_ = 0;
        if (n > static_cast<size_t>(end_ - at)) return nullptr;
        p_ = at + n;
        return at;
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
    uint64_t buf_ = 0;
    unsigned count_ = 0;
    unsigned padBits_ = 0;
};

// ---------------------------------------------------------------------------------------
// Huffman lookup tables. A first-level table is indexed by the next rootBits bits; codes
// longer than that continue in a second-level table that the first-level entry points to.

constexpr uint8_t kOpEndOfBlock = 15;
constexpr uint8_t kOpLiteral = 16;  // also a code-length symbol
constexpr uint8_t kOpSubtable = 16; // kOpSubtable + n: next level indexed by n more bits
constexpr uint8_t kOpInvalid = 99;
// Other ops (0 to 13) are the number of extra bits after a length or distance base.

struct HuftEntry {
    uint8_t op;
    uint8_t bits;    // code length in bits, counted from the start of the code
    uint16_t value;  // symbol, base, or index of the second-level table
};

constexpr HuftEntry kInvalidEntry{kOpInvalid, 0, 0};
constexpr unsigned kMaxCodeLength = 15;

struct HuftTable {
    HuftEntry* entries;
    size_t capacity;
    unsigned rootBits = 0;
};

inline HuftEntry Lookup(const HuftTable& table, uint64_t bits) {
    HuftEntry e = table.entries[bits & ((1u << table.rootBits) - 1)];
    if (e.op > kOpSubtable && e.op != kOpInvalid) {
        const unsigned subBits = e.op - kOpSubtable;
        e = table.entries[e.value + ((bits >> table.rootBits) & ((1u << subBits) - 1))];
    }
    return e;
}

// How the symbols of an alphabet turn into table entries: the first simpleCount symbols
// stand for themselves (256 ends a block), the others index base and extra-bit tables.
struct Alphabet {
    unsigned simpleCount;
    const uint16_t* base;
    const uint8_t* extra;
};

enum class BuildResult { kOk, kIncomplete, kOverSubscribed, kNoMemory };

// Builds canonical-code lookup tables from code lengths (each 0 to 15). All lengths 0 give
// an empty table (every lookup invalid). An incomplete set is still built, with the unused
// codes invalid; a single code of one bit counts as complete.
BuildResult HuftBuild(const uint8_t* lengths, unsigned n, const Alphabet& alphabet, unsigned wantedRoot,
                      HuftTable& table) {
    unsigned count[kMaxCodeLength + 1] = {};
    for (unsigned i = 0; i < n; ++i) ++count[lengths[i]];

    unsigned maxLen = kMaxCodeLength;
    while (maxLen > 0 && count[maxLen] == 0) --maxLen;
    if (maxLen == 0) {
        if (table.capacity < 2) return BuildResult::kNoMemory;
        table.rootBits = 1;
        table.entries[0] = table.entries[1] = kInvalidEntry;
        return BuildResult::kOk;
    }
    unsigned minLen = 1;
    while (count[minLen] == 0) ++minLen;
    unsigned root = wantedRoot;
    if (root < minLen) root = minLen;
    if (root > maxLen) root = maxLen;

    int left = 1;
    for (unsigned len = 1; len <= kMaxCodeLength; ++len) {
        left <<= 1;
        left -= static_cast<int>(count[len]);
        if (left < 0) return BuildResult::kOverSubscribed;
    }
    const bool incomplete = left > 0 && !(maxLen == 1 && count[1] == 1);

    // Symbols sorted by code length, then by value: the canonical code order.
    unsigned offset[kMaxCodeLength + 2] = {};
    for (unsigned len = 1; len <= kMaxCodeLength; ++len) offset[len + 1] = offset[len] + count[len];
    uint16_t sorted[320];
    for (unsigned sym = 0; sym < n; ++sym) {
        if (lengths[sym] != 0) sorted[offset[lengths[sym]]++] = static_cast<uint16_t>(sym);
    }
    const unsigned codes = offset[kMaxCodeLength + 1];  // after the loop: end of the last length

    size_t used = size_t{1} << root;
    if (used > table.capacity) return BuildResult::kNoMemory;
    for (size_t i = 0; i < used; ++i) table.entries[i] = kInvalidEntry;
    table.rootBits = root;

    const unsigned rootMask = (1u << root) - 1;
    unsigned huff = 0;               // current code, bit-reversed
    unsigned subLow = ~0u;           // first-level index of the open second-level table
    size_t subStart = 0;
    unsigned subBits = 0;
    unsigned remaining[kMaxCodeLength + 1];
    std::memcpy(remaining, count, sizeof remaining);

    for (unsigned k = 0; k < codes; ++k) {
        const unsigned sym = sorted[k];
        const unsigned len = lengths[sym];
        HuftEntry e;
        e.bits = static_cast<uint8_t>(len);
        if (sym < alphabet.simpleCount) {
            e.op = sym < 256 ? kOpLiteral : kOpEndOfBlock;
            e.value = static_cast<uint16_t>(sym);
        } else {
            e.op = alphabet.extra[sym - alphabet.simpleCount];
            e.value = alphabet.base[sym - alphabet.simpleCount];
        }

        if (len <= root) {
            for (unsigned i = huff; i <= rootMask; i += 1u << len) table.entries[i] = e;
        } else {
            if ((huff & rootMask) != subLow) {
                // Open a second-level table just wide enough for the codes that share
                // this prefix (they come next in canonical order).
                subBits = len - root;
                int room = 1 << subBits;
                while (subBits + root < maxLen) {
                    room -= static_cast<int>(remaining[subBits + root]);
                    if (room <= 0) break;
                    ++subBits;
                    room <<= 1;
                }
                subStart = used;
                used += size_t{1} << subBits;
                if (used > table.capacity || subStart > 0xFFFF) return BuildResult::kNoMemory;
                for (size_t i = subStart; i < used; ++i) table.entries[i] = kInvalidEntry;
                subLow = huff & rootMask;
                table.entries[subLow] = HuftEntry{static_cast<uint8_t>(kOpSubtable + subBits),
                                                  static_cast<uint8_t>(root), static_cast<uint16_t>(subStart)};
            }
            for (unsigned i = huff >> root; i < (1u << subBits); i += 1u << (len - root)) {
                table.entries[subStart + i] = e;
            }
        }
        --remaining[len];

        // Next code of this length in bit-reversed order.
        unsigned incr = 1u << (len - 1);
        while (huff & incr) incr >>= 1;
        huff = incr != 0 ? (huff & (incr - 1)) + incr : 0;
    }
    return incomplete ? BuildResult::kIncomplete : BuildResult::kOk;
}

// RFC 1951 length and distance alphabets; the last two symbols of each never occur in
// valid data.
constexpr uint16_t kLengthBase[31] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27, 31,
                                      35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 0,  0};
constexpr uint8_t kLengthExtra[31] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                      3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, kOpInvalid, kOpInvalid};
constexpr uint16_t kDistBase[32] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,
                                    49,  65,  97,  129, 193, 257,  385,  513,  769,  1025, 1537,
                                    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 0, 0};
constexpr uint8_t kDistExtra[32] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                    7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, kOpInvalid, kOpInvalid};

constexpr Alphabet kLitLenAlphabet{257, kLengthBase, kLengthExtra};
constexpr Alphabet kDistAlphabet{0, kDistBase, kDistExtra};
constexpr Alphabet kCodeLengthAlphabet{19, nullptr, nullptr};

constexpr unsigned kMaxLitLenCodes = 288;
constexpr unsigned kMaxDistCodes = 32;
constexpr unsigned kCodeLengthCodes = 19;

constexpr unsigned kFixedLitLenRoot = 7;
constexpr unsigned kFixedDistRoot = 5;
constexpr unsigned kDynamicLitLenRoot = 9;
constexpr unsigned kDynamicDistRoot = 6;
constexpr unsigned kCodeLengthRoot = 7;

// Room for the largest tables that the roots above can need for valid codes, with margin.
constexpr size_t kLitLenTableSize = 1024;
constexpr size_t kDistTableSize = 1024;
constexpr size_t kCodeLengthTableSize = 1u << kCodeLengthRoot;

// The fixed-code tables never change, so they are built once for the process.
struct FixedTables {
    std::array<HuftEntry, kLitLenTableSize> litLenEntries;
    std::array<HuftEntry, kDistTableSize> distEntries;
    HuftTable litLen{litLenEntries.data(), litLenEntries.size()};
    HuftTable dist{distEntries.data(), distEntries.size()};

    FixedTables() {
        uint8_t lengths[kMaxLitLenCodes];
        for (unsigned i = 0; i < kMaxLitLenCodes; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        HuftBuild(lengths, kMaxLitLenCodes, kLitLenAlphabet, kFixedLitLenRoot, litLen);
        uint8_t distLengths[30];
        std::memset(distLengths, 5, sizeof distLengths);
        // Two of the 32 five-bit codes are unused: incomplete by design.
        HuftBuild(distLengths, 30, kDistAlphabet, kFixedDistRoot, dist);
    }
};

const FixedTables& GetFixedTables() {
    static const FixedTables tables;
    return tables;
}

// ---------------------------------------------------------------------------------------
// Inflate into the caller's block buffer.

class Inflater {
public:
    Inflater(const uint8_t* input, size_t size, uint8_t* output) : in_(input, size), out_(output) {}

    Status Run() {
        bool final = false;
        do {
            in_.Refill();
            final = in_.Take(1) != 0;
            const unsigned type = in_.Take(2);
            if (in_.Overrun()) return Status::kBadData;
            Status s = Status::kBadData;
            switch (type) {
                case 0: s = StoredBlock(); break;
                case 1: s = FixedBlock(); break;
                case 2: s = DynamicBlock(); break;
                default: break;
            }
            if (s != Status::kOk) return s;
        } while (!final);
        return Status::kOk;
    }

    size_t OutputSize() const { return pos_; }

private:
    Status StoredBlock() {
        in_.AlignToByte();
        const uint32_t len = in_.Take(16);
        const uint32_t nlen = in_.Take(16);
        if (in_.Overrun() || nlen != (~len & 0xFFFF)) return Status::kBadData;
        if (len > kSfsMaxDecodedBytes - pos_) return Status::kBadData;
        const uint8_t* bytes = in_.TakeAlignedBytes(len);
        if (bytes == nullptr) return Status::kBadData;
        if (len != 0) std::memcpy(out_ + pos_, bytes, len);
        pos_ += len;
        return Status::kOk;
    }

    Status FixedBlock() {
        const FixedTables& fixed = GetFixedTables();
        return InflateCodes(fixed.litLen, fixed.dist);
    }

    Status DynamicBlock() {
        in_.Refill();
        const unsigned nlit = in_.Take(5) + 257;
        const unsigned ndist = in_.Take(5) + 1;
        const unsigned nclen = in_.Take(4) + 4;

        static constexpr uint8_t kOrder[kCodeLengthCodes] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                             11, 4,  12, 3, 13, 2, 14, 1, 15};
        uint8_t clLengths[kCodeLengthCodes] = {};
        for (unsigned i = 0; i < nclen; ++i) {
            in_.Refill();
            clLengths[kOrder[i]] = static_cast<uint8_t>(in_.Take(3));
        }
        if (in_.Overrun()) return Status::kBadData;

        HuftEntry clEntries[kCodeLengthTableSize];
        HuftTable clTable{clEntries, kCodeLengthTableSize};
        switch (HuftBuild(clLengths, kCodeLengthCodes, kCodeLengthAlphabet, kCodeLengthRoot, clTable)) {
            case BuildResult::kOk: break;
            case BuildResult::kNoMemory: return Status::kNoMemory;
            default: return Status::kBadData;
        }

        const unsigned total = nlit + ndist;
        uint8_t lengths[kMaxLitLenCodes + kMaxDistCodes];
        unsigned i = 0;
        uint8_t previous = 0;
        while (i < total) {
            in_.Refill();
            const HuftEntry e = Lookup(clTable, in_.Peek());
            if (e.op == kOpInvalid) return Status::kBadData;
            in_.Drop(e.bits);
            const unsigned sym = e.value;
            if (sym < 16) {
                previous = static_cast<uint8_t>(sym);
                lengths[i++] = previous;
                continue;
            }
            unsigned repeat;
            uint8_t fill;
            if (sym == 16) {
                repeat = 3 + in_.Take(2);
                fill = previous;
            } else if (sym == 17) {
                repeat = 3 + in_.Take(3);
                fill = previous = 0;
            } else {
                repeat = 11 + in_.Take(7);
                fill = previous = 0;
            }
            if (repeat > total - i) return Status::kBadData;
            std::memset(lengths + i, fill, repeat);
            i += repeat;
        }
        if (in_.Overrun()) return Status::kBadData;

        HuftEntry litEntries[kLitLenTableSize];
        HuftTable litTable{litEntries, kLitLenTableSize};
        switch (HuftBuild(lengths, nlit, kLitLenAlphabet, kDynamicLitLenRoot, litTable)) {
            case BuildResult::kOk: break;
            case BuildResult::kNoMemory: return Status::kNoMemory;
            default: return Status::kBadData;
        }
        HuftEntry distEntries[kDistTableSize];
        HuftTable distTable{distEntries, kDistTableSize};
        switch (HuftBuild(lengths + nlit, ndist, kDistAlphabet, kDynamicDistRoot, distTable)) {
            case BuildResult::kOk:
            case BuildResult::kIncomplete: break;  // unused distance codes are tolerated
            case BuildResult::kNoMemory: return Status::kNoMemory;
            case BuildResult::kOverSubscribed: return Status::kBadData;
        }
        return InflateCodes(litTable, distTable);
    }

    Status InflateCodes(const HuftTable& lit, const HuftTable& dist) {
        uint8_t* const out = out_;
        size_t pos = pos_;
        for (;;) {
            in_.Refill();
            HuftEntry e = Lookup(lit, in_.Peek());
            if (e.op == kOpLiteral) {
                if (pos == kSfsMaxDecodedBytes) return Status::kBadData;
                in_.Drop(e.bits);
                out[pos++] = static_cast<uint8_t>(e.value);
                // A second literal usually fits in what is buffered.
                e = Lookup(lit, in_.Peek());
                if (e.op != kOpLiteral) continue;
                if (pos == kSfsMaxDecodedBytes) return Status::kBadData;
                in_.Drop(e.bits);
                out[pos++] = static_cast<uint8_t>(e.value);
                continue;
            }
            if (e.op == kOpEndOfBlock) {
                in_.Drop(e.bits);
                pos_ = pos;
                return in_.Overrun() ? Status::kBadData : Status::kOk;
            }
            if (e.op > kOpEndOfBlock) return Status::kBadData;

            in_.Drop(e.bits);
            const size_t length = e.value + in_.Take(e.op);
            const HuftEntry d = Lookup(dist, in_.Peek());
            if (d.op >= kOpEndOfBlock) return Status::kBadData;
            in_.Drop(d.bits);
            const size_t distance = d.value + in_.Take(d.op);
            if (in_.Overrun()) return Status::kBadData;
            // Nothing lies before the start of the block, and the block has a fixed size.
            if (distance > pos || length > kSfsMaxDecodedBytes - pos) return Status::kBadData;
            CopyMatch(out, pos, length, distance);
            pos += length;
        }
    }

    // Repeats length bytes from distance back. An overlapping copy repeats a pattern:
    // everything from src to dst is that pattern, so each step can copy all of it again,
    // doubling the step without ever reading a byte not written yet.
    static void CopyMatch(uint8_t* out, size_t pos, size_t length, size_t distance) {
        uint8_t* dst = out + pos;
        const uint8_t* src = dst - distance;
        if (distance >= length) {
            std::memcpy(dst, src, length);
        } else if (distance == 1) {
            std::memset(dst, *src, length);
        } else {
            while (length > 0) {
                const size_t have = static_cast<size_t>(dst - src);
                const size_t step = length < have ? length : have;
                std::memcpy(dst, src, step);
                dst += step;
                length -= step;
            }
        }
    }

    BitInput in_;
    uint8_t* out_;
    size_t pos_ = 0;
};

}  // namespace

int32_t SfsUnzipBlock(const uint8_t* input, size_t inputLength, uint8_t* output) {
    ByteReader reader(input, inputLength);
    uint16_t method = 0;
    if (!reader.ReadU16LE(method)) return kSfsDecodeBadData;
    const size_t payloadLength = reader.Remaining();
    const uint8_t* payload = reader.Take(payloadLength);

    if (method == kMethodStored) {
        if (payloadLength > kSfsMaxDecodedBytes) return kSfsDecodeBadData;
        if (payloadLength != 0) std::memcpy(output, payload, payloadLength);
        return static_cast<int32_t>(payloadLength);
    }
    if (method != kMethodDeflate) return kSfsDecodeBadData;

    Inflater inflater(payload, payloadLength, output);
    switch (inflater.Run()) {
        case Status::kOk: return static_cast<int32_t>(inflater.OutputSize());
        case Status::kNoMemory: return kSfsDecodeNoMemory;
        case Status::kBadData: break;
    }
    return kSfsDecodeBadData;
}

int32_t LzssDecode(const uint8_t* input, size_t inputLength, uint8_t* output) {
    constexpr unsigned kRingSize = 4096;
    constexpr unsigned kRingMask = kRingSize - 1;
    constexpr unsigned kMaxMatch = 18;
    constexpr unsigned kMinMatch = 3;
    constexpr unsigned kStartPosition = kRingSize - kMaxMatch;

    // The whole ring starts zeroed, so references to parts not written yet give zeros.
    uint8_t ring[kRingSize] = {};
    unsigned r = kStartPosition;
    size_t in = 0;
    size_t out = 0;
    unsigned flags = 0;  // flag bits in the low byte, a marker bit above them
    for (;;) {
        flags >>= 1;
        if ((flags & 0x100) == 0) {
            if (in >= inputLength) break;
            flags = input[in++] | 0xFF00u;
        }
        if (flags & 1) {
            if (in >= inputLength) break;
            if (out == kSfsMaxDecodedBytes) return kSfsDecodeBadData;
            const uint8_t c = input[in++];
            output[out++] = c;
            ring[r] = c;
            r = (r + 1) & kRingMask;
        } else {
            if (inputLength - in < 2) break;
            const unsigned b0 = input[in];
            const unsigned b1 = input[in + 1];
            in += 2;
            const unsigned from = b0 | ((b1 & 0xF0u) << 4);
            const unsigned length = (b1 & 0x0Fu) + kMinMatch;
            for (unsigned k = 0; k < length; ++k) {
                if (out == kSfsMaxDecodedBytes) return kSfsDecodeBadData;
                const uint8_t c = ring[(from + k) & kRingMask];
                output[out++] = c;
                ring[r] = c;
                r = (r + 1) & kRingMask;
            }
        }
    }
    return static_cast<int32_t>(out);
}
