#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/poisearch/PoiResultList.h"

namespace {

TEST(PoiResultListTest, StringPoolOpensBlocksAndRefusesLongTexts) {
    PoiResultList list;
    EXPECT_EQ(list.BlockCount(), 0u);
    const char* first = list.AddString(std::string(4000, 'a'));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(list.BlockCount(), 1u);
    EXPECT_EQ(list.BlockUsed(), 4001u);
    const char* fits = list.AddString(std::string(94, 'b'));  // exactly fills the block
    EXPECT_EQ(list.BlockCount(), 1u);
    ASSERT_NE(fits, nullptr);
    const char* next = list.AddString("c");
    EXPECT_EQ(list.BlockCount(), 2u);
    EXPECT_STREQ(next, "c");
    EXPECT_EQ(std::string(first).size(), 4000u);  // earlier strings stay valid
    EXPECT_EQ(std::string(fits), std::string(94, 'b'));

    EXPECT_EQ(list.AddString(std::string(4096, 'x')), nullptr);
    EXPECT_NE(list.AddString(std::string(4095, 'x')), nullptr);
    EXPECT_EQ(list.BlockCount(), 3u);

    const std::wstring wide = L"Stra\u00dfe\u0141";
    EXPECT_STREQ(list.AddString(wide.data(), wide.size()), "Stra\xDF" "e\x41");
    EXPECT_STREQ(list.AddString(nullptr, 5), "");

    list.Clear();
    EXPECT_EQ(list.BlockCount(), 0u);
    EXPECT_EQ(list.BlockUsed(), PoiResultList::kBlockSize);
}

TEST(PoiResultListTest, RefineByNamePushesAndPopsCells) {
    PoiResultList list;
    list.LastQuery().name = L"B";
    PoiResult r;
    r.state = PoiResult::kComputed | 2;
    list.Results().push_back(r);

    list.RefineByName(L"Be");  // one more character: one cell holding the level, not computed
    EXPECT_EQ(list.Results()[0].state, 0xA2u);
    list.LastQuery().name = L"Be";
    list.RefineByName(L"B");  // deleted again: the one-character cell comes back
    EXPECT_EQ(list.Results()[0].state, 0xAu);
    list.LastQuery().name = L"B";
    list.RefineByName(L"b");  // same text under the key fold
    EXPECT_EQ(list.Results()[0].state, 0xAu);
    list.RefineByName(L"Xy");  // replaced: drop one, push two
    EXPECT_EQ(list.Results()[0].state, 0x0u);
}

}  // namespace
