/*
 * Checks lookup tables indexed by an 8-bit character code, covering character class, case and
 * accent folding, and groups of codes that share a plain upper-case letter. The tables are static
 * and filled by Init, which the fixture calls before each test, so repeated calls must give the
 * same contents.
 */
#include "foundation/text/CharTables.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class CharTablesTest : public ::testing::Test {
protected:
    void SetUp() override { CharTables::Init(); }

    static std::vector<int> Group(uint8_t c) {
        std::vector<int> out;
        // A group is a list ended by 0, so code 0 cannot be a member.
        for (const uint8_t* p = CharTables::GroupOf(c); *p != 0; ++p) out.push_back(*p);
        return out;
    }
};

TEST_F(CharTablesTest, Classes) {
    const struct {
        int code;
        // The codes 215 and 247 lie among the accented letters but belong to class 2, while 138,
        // 154 and 159 are letters in the range 128 to 159.
        int cls;
    } cases[] = {{0, 0}, {31, 0}, {32, 1}, {33, 2}, {44, 2}, {65, 4}, {97, 5}, {223, 5}, {159, 4},
                 {255, 5}, {215, 2}, {247, 2}, {138, 4}, {154, 5}, {222, 2}, {192, 4}, {224, 5}};
    for (const auto& c : cases) EXPECT_EQ(CharTables::Class[c.code], c.cls) << c.code;
    for (int d = 48; d <= 57; ++d) EXPECT_EQ(CharTables::Class[d], 3) << d;
}

TEST_F(CharTablesTest, FoldingKeys) {
    EXPECT_EQ(CharTables::KeyPlain[224], 65);
    EXPECT_EQ(CharTables::KeyPlain[222], 32);
    EXPECT_EQ(CharTables::KeyPlain[44], 32);
    EXPECT_EQ(CharTables::KeyPlain[223], 83);   // sharp s to S
    EXPECT_EQ(CharTables::KeyPlain[255], 89);   // y diaeresis to Y
    EXPECT_EQ(CharTables::KeyUpper[228], 196);  // keeps the umlaut
    // Code 159 maps to 255, so lower case is not simply a fixed distance of 32 as it is for 65 and
    // 97.
    EXPECT_EQ(CharTables::LowerMap[159], 255);
    EXPECT_EQ(CharTables::LowerMap[222], 254);
    EXPECT_EQ(CharTables::LowerMap[65], 97);
    EXPECT_EQ(CharTables::UmlautPartner[214], 79);
    EXPECT_EQ(CharTables::UmlautPartner[83], 223);
    EXPECT_EQ(CharTables::UmlautPartner[66], 66);
    EXPECT_EQ(CharTables::Expansion[220], 'E');
    EXPECT_EQ(CharTables::Expansion[223], 'S');
    EXPECT_EQ(CharTables::Expansion[69], 0);
}

TEST_F(CharTablesTest, GroupsShareOnePlainUpperCaseForm) {
    EXPECT_EQ(Group(65), (std::vector<int>{65, 192, 193, 194, 195, 196, 197, 198}));
    EXPECT_EQ(CharTables::GroupIndex[97], CharTables::GroupIndex[65]);
    EXPECT_EQ(CharTables::GroupIndex[224], CharTables::GroupIndex[65]);
    EXPECT_EQ(Group(79), (std::vector<int>{79, 140, 210, 211, 212, 213, 214, 216}));
    // Sharp s has no upper-case form of its own, so it is listed like a caseless code.
    EXPECT_EQ(Group(83), (std::vector<int>{83, 138, 223}));
    EXPECT_EQ(Group(89), (std::vector<int>{89, 159, 221}));
    EXPECT_EQ(CharTables::GroupIndex[223], CharTables::GroupIndex[83]);
    EXPECT_EQ(Group(66), (std::vector<int>{66}));
    // Every code reaches a group that lists its plain upper-case form first.
    for (int c = 1; c < 256; ++c) {
        // The accent is removed first and the case raised second; for 224 the group must begin
        // with 65.
        const uint8_t r = CharTables::UpperMap[CharTables::PlainMap[c]];
        EXPECT_EQ(Group(static_cast<uint8_t>(c)).front(), r) << c;
    }
    // Lists stay in ascending order of their first member.
    std::vector<int> firsts;
    std::set<int> seen;
    for (int c = 1; c < 256; ++c) {
        // insert reports true only for an index not met before, so each group adds its first
        // member once.
        if (seen.insert(CharTables::GroupIndex[c]).second) firsts.push_back(Group(static_cast<uint8_t>(c)).front());
    }
    EXPECT_TRUE(std::is_sorted(firsts.begin(), firsts.end()));
}

TEST_F(CharTablesTest, SecondInitChangesNothing) {
    const auto cls = CharTables::Class;
    const auto members = CharTables::GroupMembers;
    const auto index = CharTables::GroupIndex;
    CharTables::Init();
    EXPECT_EQ(CharTables::Class, cls);
    EXPECT_EQ(CharTables::GroupMembers, members);
    EXPECT_EQ(CharTables::GroupIndex, index);
}

}  // namespace
