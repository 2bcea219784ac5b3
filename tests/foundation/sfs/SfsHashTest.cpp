/*
 * Checks the pair of 32-bit words that a text hashes to. Table cases compare known pairs, and
 * single tests cover null text, letter case and the alias. One pair serves as both state and
 * result, so SFS_HashBytes can take a text in pieces.
 */
#include "foundation/sfs/SfsHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct HashCase {
    std::string text;
    uint32_t first;
    uint32_t second;
};

class SfsHashNameTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(SfsHashNameTest, HashesTheBytesOfTheText) {
    const HashCase& c = GetParam();
    // Junk in both words shows that SFS_HashName sets the pair itself: the empty text must still
    // end as 0, 0.
    uint32_t hash[2] = {0xDEADBEEF, 0xDEADBEEF};
    SFS_HashName(c.text.c_str(), hash);
    EXPECT_EQ(hash[0], c.first);
    EXPECT_EQ(hash[1], c.second);
}

INSTANTIATE_TEST_SUITE_P(
    KnownValues, SfsHashNameTest,
    ::testing::Values(HashCase{"", 0, 0},
                      // Up to three bytes hash to themselves: nothing reaches the top byte.
                      HashCase{"abc", 0x00616263, 0x00616263}, HashCase{"ABC", 0x00414243, 0x00414243},
                      HashCase{"ABCDE", 0x07A47935, 0x034F39C9},
                      // Bytes above 0x7F count as unsigned.
                      HashCase{"\xE9", 0x000000E9, 0x000000E9}));

TEST(SfsHashTest, NullTextGivesZeros) {
    uint32_t hash[2] = {1, 2};
    SFS_HashName(nullptr, hash);
    EXPECT_EQ(hash[0], 0u);
    EXPECT_EQ(hash[1], 0u);
}

TEST(SfsHashTest, CaseMatters) {
    uint32_t lower[2];
    uint32_t upper[2];
    SFS_HashName("maps\\europe.map", lower);
    SFS_HashName("MAPS\\EUROPE.MAP", upper);
    EXPECT_NE(lower[0], upper[0]);
    EXPECT_NE(lower[1], upper[1]);
}

TEST(SfsHashTest, HashBytesContinuesTheState) {
    uint32_t whole[2];
    SFS_HashName("MAPINFO.TXT", whole);

    // From 0, 0 the pieces of 4 and 7 bytes must give the same pair as the 11 bytes of the whole
    // name.
    uint32_t pieces[2] = {0, 0};
    SFS_HashBytes("MAPI", 4, pieces);
    SFS_HashBytes("NFO.TXT", 7, pieces);
    EXPECT_EQ(pieces[0], whole[0]);
    EXPECT_EQ(pieces[1], whole[1]);
}

TEST(SfsHashTest, HashBytesIgnoresEmptyNegativeAndNullInput) {
    // A nonzero pair, so that a reset to zero would show as well as a wrong step.
    uint32_t hash[2] = {0x12345678, 0x9ABCDEF0};
    SFS_HashBytes("x", 0, hash);
    SFS_HashBytes("x", -1, hash);
    SFS_HashBytes(nullptr, 5, hash);
    EXPECT_EQ(hash[0], 0x12345678u);
    EXPECT_EQ(hash[1], 0x9ABCDEF0u);
}

TEST(SfsHashTest, NameHashAliasIsTheSameFunction) {
    uint32_t a[2];
    uint32_t b[2];
    SFS_HashName("POI\\OVERMAP.OVM", a);
    SfsNameHash("POI\\OVERMAP.OVM", b);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[1], b[1]);
}

}  // namespace
