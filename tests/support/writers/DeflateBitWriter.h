#pragma once
// Writer for raw deflate streams (RFC 1951) by hand: stored, fixed and dynamic codes, and
// corrupt variants of each. Realistic streams come from ZlibRawDeflate (SfsArchiveWriter.h).
#include <cstddef>
#include <cstdint>
#include <vector>

// A prefix code given by its code lengths; codes are assigned canonically, as deflate does.
class HuffmanCode {
public:
    explicit HuffmanCode(std::vector<uint8_t> lengths);
    static HuffmanCode FixedLiteralLength();  // the 288 fixed literal/length codes
    static HuffmanCode FixedDistance();       // the 30 fixed distance codes

    const std::vector<uint8_t>& Lengths() const { return lengths_; }
    uint32_t Code(unsigned symbol) const { return codes_.at(symbol); }
    unsigned Length(unsigned symbol) const { return lengths_.at(symbol); }

private:
    std::vector<uint8_t> lengths_;
    std::vector<uint32_t> codes_;
};

// One code-length instruction of a dynamic block header: a symbol 0 to 18 and, for the
// repeat symbols 16 to 18, the value of its extra bits.
struct CodeLengthOp {
    uint8_t symbol;
    uint8_t extra = 0;
};

class DeflateBitWriter {
public:
    static constexpr unsigned kStored = 0;
    static constexpr unsigned kFixed = 1;
    static constexpr unsigned kDynamic = 2;

    // count bits of value, least significant first.
    DeflateBitWriter& Bits(uint32_t value, unsigned count);
    // A Huffman code of the given length, most significant bit first.
    DeflateBitWriter& Code(uint32_t code, unsigned length);
    DeflateBitWriter& AlignToByte();
    DeflateBitWriter& Bytes(const std::vector<uint8_t>& bytes);

    DeflateBitWriter& BlockHeader(bool final, unsigned type);
    // A whole stored block; nlen defaults to the complement of the length.
    DeflateBitWriter& StoredBlock(bool final, const std::vector<uint8_t>& data);
    DeflateBitWriter& StoredBlockWithNlen(bool final, const std::vector<uint8_t>& data, uint16_t nlen);

    // Header of a dynamic block giving every length plainly (no repeat symbols).
    DeflateBitWriter& DynamicHeader(bool final, const std::vector<uint8_t>& litLengths,
                                    const std::vector<uint8_t>& distLengths);
    // Header with full control: HLIT, HDIST as counts (257.., 1..), the 19 code-length code
    // lengths in symbol order (written in the format's permuted order, HCLEN trimmed to the
    // last non-zero), and the code-length instructions.
    DeflateBitWriter& DynamicHeaderRaw(bool final, unsigned nlit, unsigned ndist,
                                       const std::vector<uint8_t>& codeLengthLengths,
                                       const std::vector<CodeLengthOp>& ops);

    DeflateBitWriter& Symbol(const HuffmanCode& code, unsigned symbol);
    DeflateBitWriter& Literal(const HuffmanCode& lit, uint8_t byte) { return Symbol(lit, byte); }
    DeflateBitWriter& EndOfBlock(const HuffmanCode& lit) { return Symbol(lit, 256); }
    // A back-reference: length 3 to 258, distance 1 to 32768.
    DeflateBitWriter& Match(const HuffmanCode& lit, const HuffmanCode& dist, unsigned length, unsigned distance);

    // The stream so far, the last byte padded with zero bits.
    std::vector<uint8_t> Finish() const;
    size_t BitCount() const { return bitCount_; }

    // A complete code-length code over all 19 symbols (13 of 4 bits, 6 of 5 bits), used
    // by DynamicHeader.
    static std::vector<uint8_t> DefaultCodeLengthLengths();

private:
    std::vector<uint8_t> bytes_;
    size_t bitCount_ = 0;
};
