#include "foundation/sfs/SfsInflate.h"

#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "foundation/sfs/SfsDecoders.h"
#include "foundation/sfs/SfsHuffmanTable.h"

namespace sfsinflate {

namespace {

// ---------------------------------------------------------------------------------------
// Bit input: least significant bit first. The buffer is topped up to at least 56 bits
// before each symbol, which covers the longest symbol with its extra bits (a 15-bit
// length code, 5 extra bits, a 15-bit distance code, 13 extra bits). Past the end of the
// input it is topped up with zero bytes that are counted, so that using any of them can be
// detected without ever reading past the input.
//
// A word refill loads eight bytes but counts only the whole bytes that fit; the bits above
// the count are the stream's next bits, so a later refill ORs the same values there again.

inline uint64_t LoadLittleEndian64(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

struct BitInput {
    const uint8_t* p;
    const uint8_t* end;
    uint64_t buf = 0;
    unsigned count = 0;
    unsigned padBits = 0;

    void Refill() {
        if (end - p >= 8) {
            buf |= LoadLittleEndian64(p) << count;
            p += (63 - count) >> 3;
            count |= 56;
            return;
        }
        while (count <= 56) {
            uint64_t byte = 0;
            if (p < end) {
                byte = *p++;
            } else {
                padBits += 8;
            }
            buf |= byte << count;
            count += 8;
        }
    }

    void Drop(unsigned n) {
        buf >>= n;
        count -= n;
    }
    uint32_t Take(unsigned n) {
        const uint32_t v = static_cast<uint32_t>(buf & ((uint64_t{1} << n) - 1));
        Drop(n);
        return v;
    }

    // True once bits beyond the end of the input have been consumed.
    bool Overrun() const { return count < padBits; }

    void AlignToByte() { Drop(count & 7); }

    // After AlignToByte: hands out the next n whole bytes of the input (bits already
    // buffered included) and continues after them; null when the input is shorter.
    const uint8_t* TakeAlignedBytes(size_t n) {
        const size_t buffered = (count - padBits) / 8;
        const uint8_t* at = p - buffered;
        buf = 0;
        count = 0;
        padBits = 0;
        if (n > static_cast<size_t>(end - at)) return nullptr;
        p = at + n;
        return at;
    }
};

// ---------------------------------------------------------------------------------------
// Alphabets and table sizes

// RFC 1951 length and distance alphabets; the last two symbols of each never occur in
// valid data.
constexpr uint16_t kLengthBase[31] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27, 31,
                                      35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 0,  0};
constexpr uint8_t kLengthExtra[31] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                      3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, kOpInvalid, kOpInvalid};
constexpr uint16_t kDistBase[32] = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
                                    49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
                                    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 0,     0};
constexpr uint8_t kDistExtra[32] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                    7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, kOpInvalid, kOpInvalid};

constexpr HuftAlphabet kLitLenAlphabet{257, kLengthBase, kLengthExtra};
constexpr HuftAlphabet kDistAlphabet{0, kDistBase, kDistExtra};
constexpr HuftAlphabet kCodeLengthAlphabet{19, nullptr, nullptr};

constexpr unsigned kMaxLitLenCodes = 288;
constexpr unsigned kMaxDistCodes = 32;
constexpr unsigned kCodeLengthCodes = 19;

// First-level widths. Wide enough that nearly every literal/length code resolves in one
// lookup: the fixed literal codes (7 to 9 bits) never need a second level.
constexpr unsigned kFixedLitLenRoot = 9;
constexpr unsigned kFixedDistRoot = 5;
constexpr unsigned kDynamicLitLenRoot = 10;
constexpr unsigned kDynamicDistRoot = 8;
constexpr unsigned kCodeLengthRoot = 7;

// Room for any complete code at the roots above; an incomplete distance code may need
// more, which is then allocated for the block.
constexpr size_t kLitLenTableSize = 1536;
constexpr size_t kDistTableSize = 512;
constexpr size_t kCodeLengthTableSize = 1u << kCodeLengthRoot;

// The fixed-code tables never change, so they are built once for the process.
struct FixedTables {
    HuftEntry litLenEntries[1u << kFixedLitLenRoot];
    HuftEntry distEntries[1u << kFixedDistRoot];
    HuftTable litLen{litLenEntries, std::size(litLenEntries)};
    HuftTable dist{distEntries, std::size(distEntries)};

    FixedTables() {
        uint8_t lengths[kMaxLitLenCodes];
        for (unsigned i = 0; i < kMaxLitLenCodes; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        (void)HuftBuild(lengths, kMaxLitLenCodes, kLitLenAlphabet, kFixedLitLenRoot, true, litLen);
        uint8_t distLengths[30];
        std::memset(distLengths, 5, sizeof distLengths);
        // Two of the 32 five-bit codes are unused: incomplete by design.
        (void)HuftBuild(distLengths, 30, kDistAlphabet, kFixedDistRoot, true, dist);
    }
};

const FixedTables& GetFixedTables() {
    static const FixedTables tables;
    return tables;
}

// ---------------------------------------------------------------------------------------
// The fast path of the symbol loop runs while the input has room for two word refills and
// the block has room for two literals, the longest match and the overshoot of copying
// matches in whole words (up to 16 bytes); the careful path does the rest.
constexpr size_t kInputMargin = 16;
constexpr size_t kMaxMatch = 258;
constexpr size_t kOutputMargin = 2 + kMaxMatch + 16;

inline void Copy8(uint8_t* dst, const uint8_t* src) { std::memcpy(dst, src, 8); }
inline void Copy16(uint8_t* dst, const uint8_t* src) { std::memcpy(dst, src, 16); }

class Inflater {
public:
    Inflater(const uint8_t* input, size_t size, uint8_t* output) : in_{input, input + size}, out_(output) {}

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

    Status ReadCodeLengths(uint8_t* lengths, unsigned total) {
        in_.Refill();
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
        if (HuftBuild(clLengths, kCodeLengthCodes, kCodeLengthAlphabet, kCodeLengthRoot, false, clTable) !=
            HuftResult::kOk) {
            return Status::kBadData;
        }

        unsigned i = 0;
        while (i < total) {
            in_.Refill();
            const HuftEntry e = HuftLookup(clTable, in_.buf);
            if (e.op == kOpInvalid) return Status::kBadData;
            in_.Drop(e.bits);
            const unsigned sym = e.value;
            if (sym < 16) {
                lengths[i++] = static_cast<uint8_t>(sym);
                continue;
            }
            unsigned repeat;
            uint8_t fill = 0;
            if (sym == 16) {
                // Repeats the length before it; the first length has none to repeat.
                if (i == 0) return Status::kBadData;
                repeat = 3 + in_.Take(2);
                fill = lengths[i - 1];
            } else if (sym == 17) {
                repeat = 3 + in_.Take(3);
            } else {
                repeat = 11 + in_.Take(7);
            }
            if (repeat > total - i) return Status::kBadData;
            std::memset(lengths + i, fill, repeat);
            i += repeat;
        }
        return in_.Overrun() ? Status::kBadData : Status::kOk;
    }

    Status DynamicBlock() {
        in_.Refill();
        const unsigned nlit = in_.Take(5) + 257;
        const unsigned ndist = in_.Take(5) + 1;
        uint8_t lengths[kMaxLitLenCodes + kMaxDistCodes];
        const Status read = ReadCodeLengths(lengths, nlit + ndist);
        if (read != Status::kOk) return read;

        HuftEntry litEntries[kLitLenTableSize];
        HuftTable litTable{litEntries, kLitLenTableSize};
        if (HuftBuild(lengths, nlit, kLitLenAlphabet, kDynamicLitLenRoot, false, litTable) != HuftResult::kOk) {
            return Status::kBadData;  // over-subscribed or incomplete, or beyond any valid code
        }

        HuftEntry distEntries[kDistTableSize];
        HuftTable distTable{distEntries, kDistTableSize};
        std::unique_ptr<HuftEntry[]> largeDist;
        HuftResult built = HuftBuild(lengths + nlit, ndist, kDistAlphabet, kDynamicDistRoot, true, distTable);
        if (built == HuftResult::kTooSmall) {
            // Only an incomplete code made of long codes gets here (a lone 11-bit code widens
            // the first level to 11 bits); it is legal, so it gets the room it needs.
            largeDist.reset(new (std::nothrow) HuftEntry[distTable.needed]);
            if (!largeDist) return Status::kNoMemory;
            distTable = HuftTable{largeDist.get(), distTable.needed};
            built = HuftBuild(lengths + nlit, ndist, kDistAlphabet, kDynamicDistRoot, true, distTable);
        }
        switch (built) {
            case HuftResult::kOk:
            case HuftResult::kIncomplete: break;  // unused distance codes are tolerated
            case HuftResult::kOverSubscribed: return Status::kBadData;
            case HuftResult::kTooSmall: return Status::kNoMemory;
        }
        return InflateCodes(litTable, distTable);
    }

    Status InflateCodes(const HuftTable& lit, const HuftTable& dist) {
        bool ended = false;
        const Status fast = FastCodes(lit, dist, ended);
        if (fast != Status::kOk || ended) return fast;
        return CarefulCodes(lit, dist);
    }

    // The symbol loop while both margins hold. Works on local copies of the bit state, which
    // byte stores into the block could otherwise alias. Sets ended when the block ended.
    Status FastCodes(const HuftTable& lit, const HuftTable& dist, bool& ended) {
        const uint8_t* p = in_.p;
        if (in_.end - p < static_cast<ptrdiff_t>(kInputMargin) || pos_ > kSfsMaxDecodedBytes - kOutputMargin) {
            return Status::kOk;
        }
        const uint8_t* const inLimit = in_.end - kInputMargin;
        constexpr size_t kOutLimit = kSfsMaxDecodedBytes - kOutputMargin;
        uint64_t buf = in_.buf;
        unsigned count = in_.count;
        uint8_t* const out = out_;
        size_t pos = pos_;
        const HuftEntry* const litEntries = lit.entries;
        const unsigned litRoot = lit.rootBits;
        const uint64_t litMask = (uint64_t{1} << litRoot) - 1;
        const HuftEntry* const distEntries = dist.entries;
        const unsigned distRoot = dist.rootBits;
        const uint64_t distMask = (uint64_t{1} << distRoot) - 1;
        Status status = Status::kOk;

        auto refill = [&] {
            buf |= LoadLittleEndian64(p) << count;
            p += (63 - count) >> 3;
            count |= 56;
        };
        // Entries as one word each: bits in the low byte, the op above, the value on top.
        auto word = [](HuftEntry h) -> uint32_t {
            return static_cast<uint32_t>(h.bits) | (static_cast<uint32_t>(h.op) << 8) |
                   (static_cast<uint32_t>(h.value) << 16);
        };
        auto opOf = [](uint32_t e) { return (e >> 8) & 0xFF; };
        auto lookup = [&](const HuftEntry* entries, uint64_t mask, unsigned root) {
            uint32_t e = word(entries[buf & mask]);
            const uint32_t op = opOf(e);
            if (op - kOpSubtable - 1 < kMaxCodeLength) {  // a second level
                e = word(entries[(e >> 16) + ((buf >> root) & ((1u << (op - kOpSubtable)) - 1))]);
            }
            return e;
        };
        auto consume = [&](unsigned n) {
            buf >>= n;
            count -= n;
        };
        auto isLiteral = [](uint32_t e) { return (e & 0xFF00) == (uint32_t{kOpLiteral} << 8); };

        // The entry of the next symbol is looked up ahead, so that its load overlaps the
        // work on the current one. A word refill leaves 64 real bits in buf, so after the
        // longest length and distance (48 bits) the next code (15 bits) is still there.
        refill();
        uint32_t e = lookup(litEntries, litMask, litRoot);
        while (p <= inLimit && pos <= kOutLimit) {
            refill();
            if (isLiteral(e)) {
                // Three literals and the next lookup fit in one refill (at most 60 bits).
                consume(e & 0xFF);
                out[pos++] = static_cast<uint8_t>(e >> 16);
                e = lookup(litEntries, litMask, litRoot);
                if (isLiteral(e)) {
                    consume(e & 0xFF);
                    out[pos++] = static_cast<uint8_t>(e >> 16);
                    e = lookup(litEntries, litMask, litRoot);
                    if (isLiteral(e)) {
                        consume(e & 0xFF);
                        out[pos++] = static_cast<uint8_t>(e >> 16);
                        e = lookup(litEntries, litMask, litRoot);
                        continue;
                    }
                }
                refill();  // leaves the bits that e was looked up from in place
            }
            const uint32_t op = opOf(e);
            if (op == kOpEndOfBlock) {
                consume(e & 0xFF);
                ended = true;
                break;
            }
            if (op > kOpEndOfBlock) {
                status = Status::kBadData;
                break;
            }
            // Code and extra bits go in one step; the extra bits come from the bits before it.
            uint64_t saved = buf;
            consume((e & 0xFF) + op);
            const size_t length = (e >> 16) + ((saved >> (e & 0xFF)) & ((1u << op) - 1));
            const uint32_t d = lookup(distEntries, distMask, distRoot);
            const uint32_t dop = opOf(d);
            if (dop >= kOpEndOfBlock) {
                status = Status::kBadData;
                break;
            }
            saved = buf;
            consume((d & 0xFF) + dop);
            const size_t distance = (d >> 16) + ((saved >> (d & 0xFF)) & ((1u << dop) - 1));
            // Nothing lies before the start of the block.
            if (distance > pos) {
                status = Status::kBadData;
                break;
            }
            e = lookup(litEntries, litMask, litRoot);
            uint8_t* dst = out + pos;
            const uint8_t* src = dst - distance;
            uint8_t* const end = dst + length;
            pos += length;
            // Whole words, running past the end of the match into the margin: what lands
            // there is overwritten by the next output. Most matches are short, so the first
            // three words go without a test.
            if (distance >= 16) {
                Copy16(dst, src);
                Copy16(dst + 16, src + 16);
                dst += 32;
                src += 32;
                while (dst < end) {
                    Copy16(dst, src);
                    dst += 16;
                    src += 16;
                }
            } else if (distance >= 8) {
                Copy8(dst, src);
                Copy8(dst + 8, src + 8);
                Copy8(dst + 16, src + 16);
                dst += 24;
                src += 24;
                while (dst < end) {
                    Copy8(dst, src);
                    dst += 8;
                    src += 8;
                }
            } else if (distance == 1) {
                const uint64_t pattern = 0x0101010101010101ull * *src;
                std::memcpy(dst, &pattern, 8);
                std::memcpy(dst + 8, &pattern, 8);
                std::memcpy(dst + 16, &pattern, 8);
                dst += 24;
                while (dst < end) {
                    std::memcpy(dst, &pattern, 8);
                    dst += 8;
                }
            } else {
                do {
                    *dst++ = *src++;
                } while (dst < end);
            }
        }
        in_.p = p;
        in_.buf = buf;
        in_.count = count;
        pos_ = pos;
        return status;
    }

    Status CarefulCodes(const HuftTable& lit, const HuftTable& dist) {
        uint8_t* const out = out_;
        size_t pos = pos_;
        for (;;) {
            in_.Refill();
            const HuftEntry e = HuftLookup(lit, in_.buf);
            if (e.op == kOpLiteral) {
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
            const HuftEntry d = HuftLookup(dist, in_.buf);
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

Status Inflate(const uint8_t* input, size_t inputLength, uint8_t* output, size_t* outputSize) {
    Inflater inflater(input, inputLength, output);
    const Status status = inflater.Run();
    *outputSize = inflater.OutputSize();
    return status;
}

}  // namespace sfsinflate
