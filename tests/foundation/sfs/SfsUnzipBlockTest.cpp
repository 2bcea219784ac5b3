/*
 * Feeds SfsUnzipBlock blocks made of a method word and a payload, and checks the byte count or
 * kSfsDecodeBadData that comes back. Payloads come from zlib for the round trips, from
 * DeflateBitWriter for streams zlib would not write, and from damaged or random bytes. Nearly all
 * go through Inflate, which adds the deflate method word, and then Unzip, which sizes both buffers
 * exactly. Hand-made dynamic blocks need the same code lengths in the header and in the
 * HuffmanCode that writes the symbols, or the stream means something else.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/sfs/SfsDecoders.h"
#include "tests/support/writers/DeflateBitWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

// Named, so that its helpers do not meet a neighbour's of the same name in a unity batch.
namespace sfs_unzip_block_test {
namespace {

constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflate = 8;

// The result is the decoded size or kSfsDecodeBadData. Only a result above 0 fills the bytes, so
// an empty block and a refused one differ in the result alone.
struct Decoded {
    int32_t result;
    std::vector<uint8_t> bytes;
};

// The input is handed over in a buffer of exactly its size, so that the sanitizer catches
// any read past it.
Decoded Unzip(const std::vector<uint8_t>& block) {
    std::vector<uint8_t> input(block);
    // Exactly the largest allowed output, so that the sanitizer also catches a write past the
    // limit.
    std::vector<uint8_t> output(kSfsMaxDecodedBytes);
    const int32_t result = SfsUnzipBlock(input.empty() ? nullptr : input.data(), input.size(), output.data());
    Decoded d{result, {}};
    if (result > 0) d.bytes.assign(output.begin(), output.begin() + result);
    return d;
}

Decoded Inflate(const std::vector<uint8_t>& deflate) { return Unzip(SfsMethodBlock(kDeflate, deflate)); }

// No standard distribution is used: the engine's sequence is fixed by the C++ standard, so a seed
// gives the same bytes with every library.
std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = static_cast<uint8_t>(rng());
    return v;
}

// Something like a map data page: records of small coordinate deltas, type codes and names.
std::vector<uint8_t> MapLikeBytes(size_t n, uint32_t seed) {
    static const char* const kNames[] = {"Hauptstrasse", "Rue de la Gare", "Via Roma", "Main Street", "Kerkstraat"};
    std::mt19937 rng(seed);
    std::vector<uint8_t> v;
    int32_t x = 1300000;
    int32_t y = 5200000;
    while (v.size() < n) {
        // Steps of -100 to 99 leave the high bytes of a coordinate mostly unchanged from record to
        // record, which gives deflate repeats to find.
        x += static_cast<int32_t>(rng() % 200) - 100;
        y += static_cast<int32_t>(rng() % 200) - 100;
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(y >> (8 * i)));
        v.push_back(static_cast<uint8_t>(0x10 + rng() % 4));
        if (rng() % 3 == 0) {
            const std::string name = kNames[rng() % 5];
            v.insert(v.end(), name.begin(), name.end());
            v.push_back(0);
        }
    }
    // The last record may run past n, so the surplus is cut off and the size is exact.
    v.resize(n);
    return v;
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Code lengths for the symbols 0 to 257: the literals, 256 for end of block and 257 for a match of
// length 3. Symbols not listed get length 0, which means no code; one above 257 makes at() throw.
std::vector<uint8_t> LitLengths(std::initializer_list<std::pair<unsigned, uint8_t>> set) {
    std::vector<uint8_t> lengths(258, 0);
    for (const auto& [sym, len] : set) lengths.at(sym) = len;
    return lengths;
}

// ---------------------------------------------------------------------------------------
// Method framing

TEST(SfsUnzipBlockTest, StoredMethodCopiesThePayload) {
    EXPECT_EQ(Unzip(SfsMethodBlock(kStored, {})).result, 0);
    const auto payload = RandomBytes(1000, 1);
    const Decoded d = Unzip(SfsMethodBlock(kStored, payload));
    EXPECT_EQ(d.result, 1000);
    EXPECT_EQ(d.bytes, payload);

    // The limit itself is allowed. One byte more is refused as a whole, not cut to fit.
    const auto full = RandomBytes(kSfsMaxDecodedBytes, 2);
    EXPECT_EQ(Unzip(SfsMethodBlock(kStored, full)).bytes, full);
    EXPECT_EQ(Unzip(SfsMethodBlock(kStored, RandomBytes(kSfsMaxDecodedBytes + 1, 3))).result, kSfsDecodeBadData);
}

TEST(SfsUnzipBlockTest, UnknownMethodOrNoMethodWordIsBadData) {
    // 0x0800 is the deflate word with its bytes swapped, so a reader with the wrong byte order
    // would accept it.
    for (uint16_t method : {1, 7, 9, 0x0800, 0xFFFF}) {
        EXPECT_EQ(Unzip(SfsMethodBlock(method, Text("data"))).result, kSfsDecodeBadData) << method;
    }
    // The method word takes two bytes; blocks of none and one are too short to hold it.
    EXPECT_EQ(Unzip({}).result, kSfsDecodeBadData);
    EXPECT_EQ(Unzip({0x08}).result, kSfsDecodeBadData);
    // A deflate method word with no stream at all.
    EXPECT_EQ(Unzip({0x08, 0x00}).result, kSfsDecodeBadData);
}

// ---------------------------------------------------------------------------------------
// Round trips against zlib

struct RoundTripCase {
    const char* name;
    std::vector<uint8_t> data;
};

// Level 0 makes zlib write stored blocks, while the higher levels search for matches with growing
// effort. The empty case must give 0, since a stream without output is still valid.
TEST(SfsUnzipBlockTest, DecodesWhatZlibDeflates) {
    std::vector<RoundTripCase> cases = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"random 1000", RandomBytes(1000, 10)},
        {"random full block", RandomBytes(kSfsMaxDecodedBytes, 11)},
        {"map-like 5000", MapLikeBytes(5000, 12)},
        {"map-like full block", MapLikeBytes(kSfsMaxDecodedBytes, 13)},
        {"zeros full block", std::vector<uint8_t>(kSfsMaxDecodedBytes, 0)},
    };
    // Mixed: compressible and incompressible runs make zlib switch block kinds.
    std::vector<uint8_t> mixed = MapLikeBytes(12000, 14);
    const auto noise = RandomBytes(9000, 15);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    // Fills up to exactly one full block. The 21000 bytes already there must not exceed
    // kSfsMaxDecodedBytes, or the unsigned subtraction would wrap.
    const auto tail = MapLikeBytes(kSfsMaxDecodedBytes - mixed.size(), 16);
    mixed.insert(mixed.end(), tail.begin(), tail.end());
    cases.push_back({"mixed full block", mixed});

    for (const RoundTripCase& c : cases) {
        for (int level : {0, 1, 6, 9}) {
            const Decoded d = Inflate(ZlibRawDeflate(c.data, level));
            EXPECT_EQ(d.result, static_cast<int32_t>(c.data.size())) << c.name << " level " << level;
            EXPECT_TRUE(d.bytes == c.data) << c.name << " level " << level;
        }
    }
}

TEST(SfsUnzipBlockTest, OutputOverOneBlockIsBadData) {
    // Level 0 reaches the limit while copying stored bytes, level 6 while decoding symbols, so
    // both output paths are held to it.
    for (int level : {0, 6}) {
        EXPECT_EQ(Inflate(ZlibRawDeflate(MapLikeBytes(kSfsMaxDecodedBytes + 1, 20), level)).result,
                  kSfsDecodeBadData);
    }
    // A back-reference that would run past the end of the block.
    const auto lit = HuffmanCode::FixedLiteralLength();
    const auto dist = HuffmanCode::FixedDistance();
    DeflateBitWriter w;
    // The stored block leaves room for 10 bytes. A match of 11 would end one byte past the limit,
    // although its distance of 1 is valid.
    w.StoredBlock(false, std::vector<uint8_t>(kSfsMaxDecodedBytes - 10, 'x'));
    w.BlockHeader(true, DeflateBitWriter::kFixed).Match(lit, dist, 11, 1).EndOfBlock(lit);
    EXPECT_EQ(Inflate(w.Finish()).result, kSfsDecodeBadData);

    // The counterpart: a match of 10 ends exactly at the limit and must pass, so a check that is
    // off by one fails in one of the two streams.
    DeflateBitWriter exact;
    exact.StoredBlock(false, std::vector<uint8_t>(kSfsMaxDecodedBytes - 10, 'x'));
    exact.BlockHeader(true, DeflateBitWriter::kFixed).Match(lit, dist, 10, 1).EndOfBlock(lit);
    EXPECT_EQ(Inflate(exact.Finish()).result, static_cast<int32_t>(kSfsMaxDecodedBytes));
}

// ---------------------------------------------------------------------------------------
// Hand-made blocks

TEST(SfsUnzipBlockTest, StoredBlocks) {
    DeflateBitWriter w;
    // The empty block in the middle must not end the stream; only the final flag does. Each stored
    // block also starts its length field on a byte boundary, so the padding has to be skipped
    // every time.
    w.StoredBlock(false, Text("stored ")).StoredBlock(false, {}).StoredBlock(true, Text("blocks"));
    EXPECT_EQ(Inflate(w.Finish()).bytes, Text("stored blocks"));
}

TEST(SfsUnzipBlockTest, StoredBlockWithWrongNlenIsBadData) {
    DeflateBitWriter w;
    // NLEN must be the complement of LEN. For 3 bytes that is 0xFFFC, and the flipped bit makes it
    // 0xFEFC.
    w.StoredBlockWithNlen(true, Text("abc"), static_cast<uint16_t>(~3u) ^ 0x0100);
    EXPECT_EQ(Inflate(w.Finish()).result, kSfsDecodeBadData);
}

// A match longer than its distance reads bytes that it has itself just written, so the copy has to
// go byte by byte or act as if it did. A plain block copy would pick up output not yet written.
TEST(SfsUnzipBlockTest, FixedBlockWithOverlappingMatches) {
    const auto lit = HuffmanCode::FixedLiteralLength();
    const auto dist = HuffmanCode::FixedDistance();
    DeflateBitWriter w;
    w.BlockHeader(true, DeflateBitWriter::kFixed);
    w.Literal(lit, 'a').Match(lit, dist, 5, 1);                                 // aaaaaa
    w.Literal(lit, 'x').Literal(lit, 'y').Literal(lit, 'z').Match(lit, dist, 10, 3);  // xyz x 4 + x
    // 6 + 13 = 19 bytes are out by now, so distance 19 reaches the very first one. 258 is the
    // longest match deflate has; it repeats the 19 bytes 13 times and then the first 11.
    w.Match(lit, dist, 258, 19);
    w.EndOfBlock(lit);
    std::string expected = "aaaaaaxyzxyzxyzxyzx";
    // The size grows with each step, so this index moves along and models the overlapping copy.
    for (int i = 0; i < 258; ++i) expected += expected[expected.size() - 19];
    EXPECT_EQ(Inflate(w.Finish()).bytes, Text(expected));
}

TEST(SfsUnzipBlockTest, BackReferencesReachIntoEarlierBlocks) {
    const auto lit = HuffmanCode::FixedLiteralLength();
    const auto dist = HuffmanCode::FixedDistance();
    DeflateBitWriter w;
    w.StoredBlock(false, Text("0123456789"));
    // Distance 10 reaches the '0' at the start of the stored block: the window belongs to the
    // whole stream, not to one block.
    w.BlockHeader(true, DeflateBitWriter::kFixed).Match(lit, dist, 4, 10).EndOfBlock(lit);
    EXPECT_EQ(Inflate(w.Finish()).bytes, Text("01234567890123"));
}

TEST(SfsUnzipBlockTest, DynamicBlockWithASingleOneBitDistanceCode) {
    std::vector<uint8_t> litLengths(257, 0);
    // Lengths 1, 2 and 2 use up the code space (1/2 + 1/4 + 1/4 = 1), so the literal/length code
    // is complete. The distance code with its single 1-bit code fills only half, which deflate
    // allows.
    litLengths['a'] = 1;
    litLengths[256] = 2;
    litLengths.push_back(2);  // symbol 257: length 3
    const std::vector<uint8_t> distLengths = {1};  // distance 1 only
    DeflateBitWriter w;
    w.DynamicHeader(true, litLengths, distLengths);
    const HuffmanCode lit(litLengths);
    const HuffmanCode dist(distLengths);
    w.Literal(lit, 'a').Match(lit, dist, 3, 1).Literal(lit, 'a').EndOfBlock(lit);
    EXPECT_EQ(Inflate(w.Finish()).bytes, Text("aaaaa"));
}

TEST(SfsUnzipBlockTest, DynamicBlockWithoutDistanceCodesTakesOnlyLiterals) {
    // Two codes of 2 bits and four of 3 bits: 2/4 + 4/8 = 1, a complete code. It includes 257, so
    // a length symbol can be written even where no distance code exists.
    std::vector<uint8_t> litLengths(258, 0);
    litLengths['A'] = litLengths['B'] = 2;
    litLengths['C'] = litLengths['D'] = litLengths[256] = litLengths[257] = 3;
    const HuffmanCode lit(litLengths);
    DeflateBitWriter literalsOnly;
    // The header has room for no fewer than one distance length, so a single 0 stands for having
    // no distance codes.
    literalsOnly.DynamicHeader(true, litLengths, {0});
    literalsOnly.Literal(lit, 'A').Literal(lit, 'B').Literal(lit, 'C').Literal(lit, 'D').EndOfBlock(lit);
    EXPECT_EQ(Inflate(literalsOnly.Finish()).bytes, Text("ABCD"));

    // A length code then has no distance to go with it.
    DeflateBitWriter withLength;
    withLength.DynamicHeader(true, litLengths, {0});
    // The eight zero bits give the decoder something to read as a distance, so the refusal cannot
    // come from the input running out.
    withLength.Literal(lit, 'A').Symbol(lit, 257).Bits(0, 8).EndOfBlock(lit);
    EXPECT_EQ(Inflate(withLength.Finish()).result, kSfsDecodeBadData);
}

// Literal/length lengths 'A' to 'D' 3 bits, 256 and 257 2 bits, and one distance code,
// given with the repeat symbols 16 (previous length), 17 and 18 (zeros).
std::vector<CodeLengthOp> RunLengthOps() {
    // Symbol 18 stands for 11 zeros plus its extra value, and 16 for 3 copies plus its extra
    // value. The runs are thus 65, 138 and 49 zeros, and with 1 + 3 + 1 + 1 other lengths they
    // make 258. The distance length comes on top, 259 in all.
    return {
        {18, 54},   // 0..64: zero
        {3},        // 'A'
        {16, 0},    // 'B' to 'D': same as 'A'
        {18, 127},  // 69..206: zero
        {18, 38},   // 207..255: zero
        {2},        // 256
        {2},        // 257
        {1},        // distance code 0
    };
}

// The same lengths as in RunLengthOps, written out. The two must change together, because this one
// encodes the symbols and the other describes them to the decoder.
std::vector<uint8_t> RunLengthLitLengths() {
    std::vector<uint8_t> lengths(258, 0);
    lengths['A'] = lengths['B'] = lengths['C'] = lengths['D'] = 3;
    lengths[256] = lengths[257] = 2;
    return lengths;
}

TEST(SfsUnzipBlockTest, DynamicBlockWithRunLengthCodedLengths) {
    const HuffmanCode lit(RunLengthLitLengths());
    const HuffmanCode dist(std::vector<uint8_t>{1});
    DeflateBitWriter w;
    w.DynamicHeaderRaw(true, 258, 1, DeflateBitWriter::DefaultCodeLengthLengths(), RunLengthOps());
    w.Literal(lit, 'A').Literal(lit, 'B').Literal(lit, 'C').Literal(lit, 'D').Match(lit, dist, 3, 1);
    w.EndOfBlock(lit);
    EXPECT_EQ(Inflate(w.Finish()).bytes, Text("ABCDDDD"));
}

// Incomplete distance codes are legal, also when their codes are long enough to widen the
// first table level beyond its usual size.
TEST(SfsUnzipBlockTest, IncompleteDistanceCodesOfLongCodesDecode) {
    // A complete literal/length code (1/2 + 1/4 + 1/4), so only the distance code is incomplete in
    // these cases.
    const std::vector<uint8_t> litLengths = LitLengths({{'x', 1}, {256, 2}, {257, 2}});
    const HuffmanCode lit(litLengths);
    struct Case {
        const char* name;
        std::vector<uint8_t> distLengths;  // distance code 0 (distance 1) is used
    };
    const std::vector<Case> cases = {
        {"one 1-bit code", {1}},
        {"one 10-bit code", {10}},
        {"one 11-bit code", {11}},
        {"one 15-bit code", {15}},
        {"a 10-bit code beside a 12-bit one", {10, 12}},
        {"a 12-bit code beside short and longer ones", {12, 2, 2, 2, 14, 0, 15}},
    };
    for (const Case& c : cases) {
        DeflateBitWriter w;
        w.DynamicHeader(true, litLengths, c.distLengths);
        w.Literal(lit, 'x').Match(lit, HuffmanCode(c.distLengths), 3, 1).EndOfBlock(lit);
        const Decoded d = Inflate(w.Finish());
        EXPECT_EQ(d.result, 4) << c.name;
        EXPECT_EQ(d.bytes, Text("xxxx")) << c.name;
    }
}

// ---------------------------------------------------------------------------------------
// Invalid data

std::vector<uint8_t> DynamicBlock(const std::vector<uint8_t>& litLengths, const std::vector<uint8_t>& distLengths,
                                  const std::vector<unsigned>& litSymbols) {
    DeflateBitWriter w;
    w.DynamicHeader(true, litLengths, distLengths);
    const HuffmanCode lit(litLengths);
    for (unsigned sym : litSymbols) w.Symbol(lit, sym);
    return w.Finish();
}

TEST(SfsUnzipBlockTest, CodeSetsThatAreAcceptedOrRefused) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        int32_t expected;
    };
    const auto fourCodes = LitLengths({{'A', 2}, {'B', 2}, {256, 2}, {257, 2}});
    const HuffmanCode fourLit(fourCodes);

    // An incomplete distance code is tolerated while only its codes are used.
    DeflateBitWriter incompleteDist;
    // Two 2-bit codes, 00 and 01, leave half of the code space unused.
    incompleteDist.DynamicHeader(true, fourCodes, {2, 2});
    incompleteDist.Literal(fourLit, 'A').Match(fourLit, HuffmanCode({2, 2}), 3, 1).EndOfBlock(fourLit);
    // Code 0b11 of the distance code does not exist.
    DeflateBitWriter missingDist;
    missingDist.DynamicHeader(true, fourCodes, {2, 2});
    missingDist.Literal(fourLit, 'A').Symbol(fourLit, 257).Code(0b11, 2).EndOfBlock(fourLit);

    // Too many lengths: the last zero run goes past HLIT + HDIST.
    auto tooMany = RunLengthOps();
    // Symbol 17 with extra 0 gives three zeros where one distance length is due: 258 + 3 = 261,
    // but the header announces 259.
    tooMany.back() = {17, 0};
    DeflateBitWriter tooManyLengths;
    tooManyLengths.DynamicHeaderRaw(true, 258, 1, DeflateBitWriter::DefaultCodeLengthLengths(), tooMany);

    // A code-length code with unused codes.
    auto sparse = DeflateBitWriter::DefaultCodeLengthLengths();
    // RunLengthOps never uses length 5, so each symbol it writes still has a code. Only the gap in
    // the code-length code can cause the refusal.
    sparse[5] = 0;
    DeflateBitWriter incompleteCodeLengths;
    incompleteCodeLengths.DynamicHeaderRaw(true, 258, 1, sparse, RunLengthOps());

    // A repeat of the previous length as the very first length has nothing to repeat; after
    // a run of zeros it repeats zero.
    auto repeatFirst = RunLengthOps();
    repeatFirst.insert(repeatFirst.begin(), CodeLengthOp{16, 0});
    // The repeat stands for 3 lengths and the run now for 11 + 51 = 62, again 65 together. 'A'
    // keeps its place, so the missing previous length is the only thing wrong.
    repeatFirst[1].extra = 51;  // three lengths fewer in the zero run that follows
    DeflateBitWriter repeatWithoutPrevious;
    repeatWithoutPrevious.DynamicHeaderRaw(true, 258, 1, DeflateBitWriter::DefaultCodeLengthLengths(), repeatFirst);
    auto repeatAfterZeros = RunLengthOps();
    repeatAfterZeros[0].extra = 51;
    // 62 zeros and then 3 repeated ones: the same lengths as RunLengthOps, so 'A' decodes and the
    // result is 1.
    repeatAfterZeros.insert(repeatAfterZeros.begin() + 1, CodeLengthOp{16, 0});
    DeflateBitWriter repeatOfZero;
    repeatOfZero.DynamicHeaderRaw(true, 258, 1, DeflateBitWriter::DefaultCodeLengthLengths(), repeatAfterZeros);
    repeatOfZero.Literal(HuffmanCode(RunLengthLitLengths()), 'A').EndOfBlock(HuffmanCode(RunLengthLitLengths()));

    // A literal/length code may be incomplete only as a single 1-bit code. 'A' and 256 with 2 bits
    // each are refused, though the symbols in that stream could be decoded. Over-subscribed
    // distances are likewise refused without any match using them.
    const std::vector<Case> cases = {
        {"complete", DynamicBlock(fourCodes, {1}, {'A', 'B', 256}), 2},
        {"repeat without a previous length", repeatWithoutPrevious.Finish(), kSfsDecodeBadData},
        {"repeat of a zero length", repeatOfZero.Finish(), 1},
        {"only end of block, one bit", DynamicBlock(LitLengths({{256, 1}}), {1}, {256}), 0},
        {"literal/length over-subscribed", DynamicBlock(LitLengths({{'A', 1}, {'B', 1}, {256, 1}}), {1}, {}),
         kSfsDecodeBadData},
        {"literal/length incomplete", DynamicBlock(LitLengths({{'A', 2}, {256, 2}}), {1}, {'A', 256}),
         kSfsDecodeBadData},
        {"literal/length all zero", DynamicBlock(LitLengths({}), {1}, {}), kSfsDecodeBadData},
        {"distance incomplete", incompleteDist.Finish(), 4},
        {"distance code missing", missingDist.Finish(), kSfsDecodeBadData},
        {"distance over-subscribed", DynamicBlock(fourCodes, {1, 1, 1}, {'A', 256}), kSfsDecodeBadData},
        {"too many lengths", tooManyLengths.Finish(), kSfsDecodeBadData},
        {"code-length code incomplete", incompleteCodeLengths.Finish(), kSfsDecodeBadData},
    };
    for (const Case& c : cases) EXPECT_EQ(Inflate(c.stream).result, c.expected) << c.name;
}

TEST(SfsUnzipBlockTest, InvalidSymbolsAndDistancesAreBadData) {
    const auto lit = HuffmanCode::FixedLiteralLength();
    const auto dist = HuffmanCode::FixedDistance();
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
    };
    std::vector<Case> cases;
    // Type 3 is reserved in deflate. The zero bits that follow keep the stream from being merely
    // too short.
    cases.push_back({"block type 3", DeflateBitWriter().BlockHeader(true, 3).Bits(0, 16).Finish()});
    // The fixed code assigns bit patterns to 286 and 287, but deflate gives them no length. They
    // decode as symbols and must be refused after the lookup.
    for (unsigned sym : {286u, 287u}) {
        cases.push_back({"length symbol 286/287",
                         DeflateBitWriter().BlockHeader(true, 1).Literal(lit, 'a').Symbol(lit, sym).Bits(0, 5)
                             .EndOfBlock(lit).Finish()});
    }
    // All 32 five-bit patterns exist in the fixed distance code, yet only 0 to 29 have a distance.
    for (uint32_t code : {30u, 31u}) {
        cases.push_back({"distance code 30/31", DeflateBitWriter()
                                                    .BlockHeader(true, 1)
                                                    .Literal(lit, 'a')
                                                    .Symbol(lit, 257)
                                                    .Code(code, 5)
                                                    .EndOfBlock(lit)
                                                    .Finish()});
    }
    // Only one byte is out, so distance 2 points one byte before the start of the output.
    cases.push_back({"distance before the block start",
                     DeflateBitWriter().BlockHeader(true, 1).Literal(lit, 'a').Match(lit, dist, 3, 2).EndOfBlock(lit)
                         .Finish()});
    // The stored bytes are complete, but without a final flag another block header has to follow.
    cases.push_back({"no final block", DeflateBitWriter().StoredBlock(false, Text("abc")).Finish()});
    for (const Case& c : cases) EXPECT_EQ(Inflate(c.stream).result, kSfsDecodeBadData) << c.name;
}

// The intact stream is checked first, so a failure below can only come from the cut. The prefixes
// run from empty to one byte short, and none may return the count of bytes decoded so far.
TEST(SfsUnzipBlockTest, EveryTruncatedStreamIsBadData) {
    for (int level : {0, 6}) {
        const auto stream = ZlibRawDeflate(MapLikeBytes(6000, 30), level);
        ASSERT_EQ(Inflate(stream).result, 6000);
        for (size_t n = 0; n < stream.size(); ++n) {
            const std::vector<uint8_t> prefix(stream.begin(), stream.begin() + n);
            ASSERT_EQ(Inflate(prefix).result, kSfsDecodeBadData) << "level " << level << " length " << n;
        }
    }
}

// A damaged stream can still be valid deflate, so the decoded bytes are not compared. The result
// just has to be bad data or a size within the limit, while the exact buffers in Unzip let the
// sanitizer see a stray access.
TEST(SfsUnzipBlockTest, CorruptStreamsStayInBounds) {
    const auto stream = ZlibRawDeflate(MapLikeBytes(20000, 40), 9);
    std::mt19937 rng(41);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bad = stream;
        const int flips = 1 + static_cast<int>(rng() % 4);
        // Two flips can hit the same bit and cancel out, which the check allows for since a good
        // result passes too.
        for (int i = 0; i < flips; ++i) bad[rng() % bad.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        const int32_t result = Inflate(bad).result;
        ASSERT_TRUE(result == kSfsDecodeBadData || (result >= 0 && result <= int32_t{kSfsMaxDecodedBytes}));
    }
    // Pure noise of 1 to 3000 bytes, which mostly tests the block headers. The round number is the
    // seed, and the lengths go on from the fixed sequence above, so a failure can be repeated.
    for (int round = 0; round < 500; ++round) {
        const int32_t result = Inflate(RandomBytes(1 + rng() % 3000, static_cast<uint32_t>(round))).result;
        ASSERT_TRUE(result == kSfsDecodeBadData || (result >= 0 && result <= int32_t{kSfsMaxDecodedBytes}));
    }
}

}  // namespace

}  // namespace sfs_unzip_block_test
