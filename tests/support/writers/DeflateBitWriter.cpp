/*
 * Packs values bit by bit into a byte vector to form a raw deflate stream. The calls share one
 * buffer and one bit counter, and nearly every higher call ends in Bits, which fills each byte
 * from its lowest bit up. HuffmanCode turns code lengths into the codes that Symbol looks up. A
 * caller writes a block header, then symbols coded with the same lengths, then the end-of-block
 * symbol, since nothing here tracks which block is open.
 */
#include "tests/support/writers/DeflateBitWriter.h"

#include <stdexcept>

namespace {

constexpr unsigned kMaxBits = 15;

// Index i belongs to symbol 257 + i. The last entry, 258, has a symbol of its own without extra
// bits.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,   2,   3,   4,   5,   7,   9,    13,   17,   25,   33,   49,   65,    97,    129,
                                    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Symbols at the back can be left out when their length is zero, which is what DynamicHeaderRaw
// trims.
constexpr uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

}  // namespace

// codes_ is sized from lengths_, not from the moved-from parameter, which relies on lengths_ being
// declared first.
HuffmanCode::HuffmanCode(std::vector<uint8_t> lengths) : lengths_(std::move(lengths)), codes_(lengths_.size()) {
    // RFC 1951 section 3.2.2.
    unsigned count[kMaxBits + 1] = {};
    for (uint8_t len : lengths_) {
        if (len > kMaxBits) throw std::invalid_argument("code length over 15");
        ++count[len];
    }
    // Length 0 means an absent symbol; counting those would shift every code that follows.
    count[0] = 0;
    uint32_t next[kMaxBits + 2] = {};
    uint32_t code = 0;
    for (unsigned bits = 1; bits <= kMaxBits; ++bits) {
        // For the fixed literal code, 24 codes of 7 bits make the 8-bit codes start at (0 + 24) <<
        // 1 = 48, and 152 of those make the 9-bit codes start at (48 + 152) << 1 = 400.
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    for (size_t sym = 0; sym < lengths_.size(); ++sym) {
        if (lengths_[sym] != 0) codes_[sym] = next[lengths_[sym]]++;
    }
}

HuffmanCode HuffmanCode::FixedLiteralLength() {
    std::vector<uint8_t> lengths(288);
    for (unsigned i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    return HuffmanCode(std::move(lengths));
}

HuffmanCode HuffmanCode::FixedDistance() { return HuffmanCode(std::vector<uint8_t>(30, 5)); }

DeflateBitWriter& DeflateBitWriter::Bits(uint32_t value, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        // A byte is added only when its first bit is due, so bytes_ holds bitCount_ / 8 bytes,
        // rounded up.
        if (bitCount_ % 8 == 0) bytes_.push_back(0);
        if ((value >> i) & 1) bytes_.back() |= static_cast<uint8_t>(1u << (bitCount_ % 8));
        ++bitCount_;
    }
    return *this;
}

DeflateBitWriter& DeflateBitWriter::Code(uint32_t code, unsigned length) {
    // Huffman codes go in top bit first, the reverse of Bits: code 110 of length 3 gives a first
    // byte of 3.
    for (unsigned i = length; i-- > 0;) Bits((code >> i) & 1, 1);
    return *this;
}

DeflateBitWriter& DeflateBitWriter::AlignToByte() {
    // Only the counter moves, as the rest of the last byte is already zero: 3 becomes 8, and 8
    // stays 8.
    bitCount_ = (bitCount_ + 7) / 8 * 8;
    return *this;
}

DeflateBitWriter& DeflateBitWriter::Bytes(const std::vector<uint8_t>& bytes) {
    // Appending whole bytes is right only when the counter stands at the end of bytes_.
    AlignToByte();
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    bitCount_ += 8 * bytes.size();
    return *this;
}

DeflateBitWriter& DeflateBitWriter::BlockHeader(bool final, unsigned type) {
    return Bits(final ? 1 : 0, 1).Bits(type, 2);
}

DeflateBitWriter& DeflateBitWriter::StoredBlock(bool final, const std::vector<uint8_t>& data) {
    return StoredBlockWithNlen(final, data, static_cast<uint16_t>(~data.size()));
}

DeflateBitWriter& DeflateBitWriter::StoredBlockWithNlen(bool final, const std::vector<uint8_t>& data,
                                                        uint16_t nlen) {
    BlockHeader(final, kStored).AlignToByte();
    Bits(static_cast<uint16_t>(data.size()), 16).Bits(nlen, 16);
    return Bytes(data);
}

std::vector<uint8_t> DeflateBitWriter::DefaultCodeLengthLengths() {
    std::vector<uint8_t> lengths(19);
    for (unsigned sym = 0; sym < 19; ++sym) lengths[sym] = sym < 13 ? 4 : 5;
    return lengths;
}

DeflateBitWriter& DeflateBitWriter::DynamicHeader(bool final, const std::vector<uint8_t>& litLengths,
                                                  const std::vector<uint8_t>& distLengths) {
    std::vector<CodeLengthOp> ops;
    // Both tables form one run of instructions. A length must be 0 to 15, as 16 to 18 would go out
    // as repeat symbols.
    for (uint8_t len : litLengths) ops.push_back({len});
    for (uint8_t len : distLengths) ops.push_back({len});
    return DynamicHeaderRaw(final, static_cast<unsigned>(litLengths.size()),
                            static_cast<unsigned>(distLengths.size()), DefaultCodeLengthLengths(), ops);
}

DeflateBitWriter& DeflateBitWriter::DynamicHeaderRaw(bool final, unsigned nlit, unsigned ndist,
                                                     const std::vector<uint8_t>& codeLengthLengths,
                                                     const std::vector<CodeLengthOp>& ops) {
    // The upper limits are what the 5-bit fields can hold: 257 + 31 and 1 + 31. The number of ops
    // is not compared with nlit + ndist.
    if (nlit < 257 || nlit > 288 || ndist < 1 || ndist > 32 || codeLengthLengths.size() != 19) {
        throw std::invalid_argument("dynamic header counts out of range");
    }
    // At least four lengths are written, because the field stores nclen - 4. If only symbols 0 and
    // 8 have codes, the last one needed is at index 4, so nclen is 5 and the field 1.
    unsigned nclen = 19;
    while (nclen > 4 && codeLengthLengths[kCodeLengthOrder[nclen - 1]] == 0) --nclen;
    BlockHeader(final, kDynamic);
    Bits(nlit - 257, 5).Bits(ndist - 1, 5).Bits(nclen - 4, 4);
    for (unsigned i = 0; i < nclen; ++i) Bits(codeLengthLengths[kCodeLengthOrder[i]], 3);
    const HuffmanCode clCode(codeLengthLengths);
    for (const CodeLengthOp& op : ops) {
        Symbol(clCode, op.symbol);
        if (op.symbol == 16) Bits(op.extra, 2);
        if (op.symbol == 17) Bits(op.extra, 3);
        if (op.symbol == 18) Bits(op.extra, 7);
    }
    return *this;
}

DeflateBitWriter& DeflateBitWriter::Symbol(const HuffmanCode& code, unsigned symbol) {
    // A zero length would make Code write no bits, and the symbol would vanish silently. A symbol
    // beyond the table throws from at().
    if (code.Length(symbol) == 0) throw std::invalid_argument("symbol has no code");
    return Code(code.Code(symbol), code.Length(symbol));
}

DeflateBitWriter& DeflateBitWriter::Match(const HuffmanCode& lit, const HuffmanCode& dist, unsigned length,
                                          unsigned distance) {
    if (length < 3 || length > 258 || distance < 1 || distance > 32768) {
        throw std::invalid_argument("match out of range");
    }
    // Searching down from the largest base finds the last one not above the length. Length 20
    // stops at base 19, index 12: symbol 269 with extra value 1 in 2 bits. Distance 100 likewise
    // gives symbol 13, base 97, with 3 in 5 bits.
    unsigned li = 28;
    while (kLengthBase[li] > length) --li;
    Symbol(lit, 257 + li).Bits(length - kLengthBase[li], kLengthExtra[li]);
    unsigned di = 29;
    while (kDistBase[di] > distance) --di;
    return Symbol(dist, di).Bits(distance - kDistBase[di], kDistExtra[di]);
}

std::vector<uint8_t> DeflateBitWriter::Finish() const { return bytes_; }
