/*
 * Checks the LZSS decoder against streams that come from the test encoder, from hand-made item
 * lists and from random bytes. One test first pins the encoder's output byte by byte, since a
 * round trip alone could hide the same mistake on both sides. Decoding goes through one helper
 * that passes an input of exact size and an output of one full block, then hands back the result
 * code with the bytes it covers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/sfs/SfsDecoders.h"
#include "tests/support/writers/LzssEncoder.h"

namespace {

struct Decoded {
    int32_t result;
    std::vector<uint8_t> bytes;
};

// A result above zero is the number of bytes written, and just that many are copied out; for zero
// or an error code the byte list stays empty. Empty input is passed as a null pointer with size 0.
Decoded Lzss(const std::vector<uint8_t>& coded) {
    std::vector<uint8_t> input(coded);  // exactly sized, so overreads are caught
    // Bytes that the decoder counts but does not write show up as 0xCC, which matters for the
    // cases that expect zeros.
    std::vector<uint8_t> output(kSfsMaxDecodedBytes, 0xCC);
    const int32_t result = LzssDecode(input.empty() ? nullptr : input.data(), input.size(), output.data());
    Decoded d{result, {}};
    if (result > 0) d.bytes.assign(output.begin(), output.begin() + result);
    return d;
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

LzssItem Lit(uint8_t b) { return {true, b}; }
LzssItem Ref(uint16_t ringPosition, uint8_t length) { return {false, 0, ringPosition, length}; }

TEST(LzssEncoderTest, WritesTheFormatByteForByte) {
    // Flags come first, one bit per item from the lowest bit up, 1 for a literal: A, reference, B,
    // reference and four literals give 11110101. A reference stores the low eight bits of its
    // position, then the high four bits above its length minus 3, so position 0x123 with length 18
    // becomes 0x23 0x1F.
    const auto bytes = LzssWriteItems({Lit('A'), Ref(0x123, 18), Lit('B'), Ref(0xFEE, 3), Lit(1), Lit(2), Lit(3),
                                       Lit(4), Lit(5)});
    const std::vector<uint8_t> expected = {
        0b11110101, 'A', 0x23, 0x1F, 'B', 0xEE, 0xF0, 1, 2, 3, 4,  // first group of eight
        0b00000001, 5,                                              // second group, one item
    };
    EXPECT_EQ(bytes, expected);
}

struct RoundTripCase {
    const char* name;
    std::vector<uint8_t> data;
};

TEST(LzssDecodeTest, DecodesWhatTheEncoderWrites) {
    // The fixed seed gives the same data on each run.
    std::mt19937 rng(7);
    std::vector<uint8_t> random(kSfsMaxDecodedBytes);
    for (auto& b : random) b = static_cast<uint8_t>(rng());
    std::vector<uint8_t> words;
    static const char* const kWords[] = {"STRASSE ", "WEG ", "PLATZ ", "ALLEE ", "GASSE ", "RING "};
    while (words.size() < kSfsMaxDecodedBytes) {
        const std::string w = kWords[rng() % 6];
        words.insert(words.end(), w.begin(), w.end());
        words.push_back(static_cast<uint8_t>(rng() % 16));
    }
    words.resize(kSfsMaxDecodedBytes);
    // Long-range repeats: the ring holds 4096 bytes, so matches reach back that far.
    std::vector<uint8_t> farRepeat(random.begin(), random.begin() + 4096);
    farRepeat.insert(farRepeat.end(), random.begin(), random.begin() + 4096);

    const std::vector<RoundTripCase> cases = {
        {"empty", {}},
        {"short text", Text("abcabcabcabc")},
        {"random full block", random},
        {"words full block", words},
        {"zeros full block", std::vector<uint8_t>(kSfsMaxDecodedBytes, 0)},
        {"repeat 4096 back", farRepeat},
    };
    for (const RoundTripCase& c : cases) {
        const Decoded d = Lzss(LzssEncode(c.data));
        EXPECT_EQ(d.result, static_cast<int32_t>(c.data.size())) << c.name;
        EXPECT_TRUE(d.bytes == c.data) << c.name;
    }
}

TEST(LzssDecodeTest, HandMadeItems) {
    struct Case {
        const char* name;
        std::vector<uint8_t> coded;
        std::vector<uint8_t> expected;
    };
    const std::vector<Case> cases = {
        // Writing starts at ring position 4078; a reference to it overlaps its own output.
        {"run through the write position", LzssWriteItems({Lit('a'), Ref(4078, 5)}), Text("aaaaaa")},
        {"pattern of two", LzssWriteItems({Lit('x'), Lit('y'), Ref(4078, 7)}), Text("xyxyxyxyx")},
        {"ring position 0 at the start is zeros", LzssWriteItems({Ref(0, 18)}), std::vector<uint8_t>(18, 0)},
        // The part of the ring past the write position is zero at the start as well.
        {"ring end at the start is zeros", LzssWriteItems({Ref(4090, 10)}), std::vector<uint8_t>(10, 0)},
        {"reference wraps around the ring",
         [] {
             // The eighteen letters fill positions 4078 to 4095, so writing is back at 0 when the
             // reference starts. It copies q and r there, then reads those two again.
             std::vector<LzssItem> items;
             for (char c = 'a'; c <= 'r'; ++c) items.push_back(Lit(static_cast<uint8_t>(c)));
             items.push_back(Ref(4094, 4));  // reads 4094, 4095, then 0 and 1 just written
             return LzssWriteItems(items);
         }(),
         Text("abcdefghijklmnopqrqrqr")},
        {"input ends after a flag byte", {0xFF}, {}},
        {"input ends after a flag byte mid-stream",
         [] {
             auto v = LzssWriteItems({Lit('1'), Lit('2'), Lit('3'), Lit('4'), Lit('5'), Lit('6'), Lit('7'), Lit('8')});
             v.push_back(0x00);
             return v;
         }(),
         Text("12345678")},
        {"input ends inside a reference", [] {
             auto v = LzssWriteItems({Lit('k'), Ref(4078, 3)});
             // One of the reference's two bytes is left. The decoder drops that item and still
             // returns the k before it.
             v.pop_back();
             return v;
         }(),
         Text("k")},
    };
    for (const Case& c : cases) {
        const Decoded d = Lzss(c.coded);
        EXPECT_EQ(d.result, static_cast<int32_t>(c.expected.size())) << c.name;
        EXPECT_EQ(d.bytes, c.expected) << c.name;
    }
    EXPECT_EQ(Lzss({}).result, 0);
}

TEST(LzssDecodeTest, OutputOverOneBlockIsBadData) {
    // 1820 references of 18 bytes are 32760 bytes; eight literals make exactly 32768.
    std::vector<LzssItem> items(1820, Ref(0, 18));
    for (int i = 0; i < 8; ++i) items.push_back(Lit('z'));
    const Decoded exact = Lzss(LzssWriteItems(items));
    ASSERT_EQ(exact.result, static_cast<int32_t>(kSfsMaxDecodedBytes));
    EXPECT_EQ(exact.bytes.back(), 'z');

    auto overByLiteral = items;
    overByLiteral.push_back(Lit('!'));
    EXPECT_EQ(Lzss(LzssWriteItems(overByLiteral)).result, kSfsDecodeBadData);

    // Without the last literal there are 32767 bytes, and a three-byte reference would end at
    // 32770. One byte of it would still fit, yet the whole stream is refused.
    auto overByReference = items;
    overByReference.pop_back();
    overByReference.push_back(Ref(0, 3));
    EXPECT_EQ(Lzss(LzssWriteItems(overByReference)).result, kSfsDecodeBadData);
}

TEST(LzssDecodeTest, RandomInputStaysInBounds) {
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 39999. Random flags may give a valid stream or too much output, so
        // either outcome passes.
        std::vector<uint8_t> input(rng() % 40000);
        for (auto& b : input) b = static_cast<uint8_t>(rng());
        const int32_t result = Lzss(input).result;
        ASSERT_TRUE(result == kSfsDecodeBadData || (result >= 0 && result <= int32_t{kSfsMaxDecodedBytes}));
    }
}

}  // namespace
