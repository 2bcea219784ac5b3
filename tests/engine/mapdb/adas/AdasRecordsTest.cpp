#include <gtest/gtest.h>

#include <list>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/adas/AdasTextIterator.h"
#include "engine/mapdb/adas/PoiDescription.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

const std::wstring kAdasFolder = L"\\Card\\Maps\\Adas";

using testsupport::AdasRecord;

class AdasRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }
    void OpenWith(const std::vector<std::vector<uint8_t>>& adas, const std::map<int32_t, std::string>& pois) {
        map_.adasRecords = adas;
        map_.poiDescriptions = pois;
        map_.WriteFolder(root_, kAdasFolder);
        ASSERT_TRUE(db_.Open((kAdasFolder + L"\\europe.lvl").c_str(), 0));
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    testsupport::MiniMapFolder map_;
};

TEST_F(AdasRecordsTest, AttributeWordTextsAndReferences) {
    const uint32_t word = 0x3FFu | 0x5u << 10 | 0x2u << 14 | 0x6u << 16 | 1u << 19 | 100u << 20 | 2u << 28 | 1u << 30;
    OpenWith({AdasRecord(128, 0, 0, {}, {}),
              AdasRecord(129, 7, word, {{0x1u | 0x123u << 2 | 0x5u << 12, "Zone \xe4\x80"}, {0x2u, ""}},
                         {{30, 0x8000u | 12}, {50, 7}}),
              AdasRecord(130, 1, 1u << 19, {}, {})},
             {});
    EXPECT_EQ(db_.GetAdasInfo(131), nullptr);

    const AdasInfoPtr none = db_.GetAdasInfo(128);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetValue0To9() + none->GetValue10To13() + none->GetValue14To15() + none->GetValue16To18(), 0u);
    EXPECT_FALSE(none->HasSignedValue());
    EXPECT_EQ(none->GetSignedValue(), 0);
    std::list<AdasGroupEntry> groups;
    none->GetGroupEntries(groups);
    std::list<AdasSignRef> refs;
    none->GetSignReferences(refs);
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(refs.empty());
    EXPECT_FALSE(none->GetTextEntries()->IsValid());

    const AdasInfoPtr full = db_.GetAdasInfo(129);
    ASSERT_NE(full, nullptr);
    // Through the element interface the element reaches the same record.
    const IMapElementPtr element = db_.GetElement(129);
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->GetAdasInfo(), nullptr);
    EXPECT_EQ(element->GetAdasInfo()->GetValue0To9(), 0x3FFu);
    EXPECT_EQ(full->GetValue0To9(), 0x3FFu);
    EXPECT_EQ(full->GetValue10To13(), 5u);
    EXPECT_EQ(full->GetValue14To15(), 2u);
    EXPECT_EQ(full->GetValue16To18(), 6u);
    EXPECT_TRUE(full->HasSignedValue());
    EXPECT_EQ(full->GetSignedValue(), 0);
    full->GetGroupEntries(groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().group, 2);
    EXPECT_EQ(groups.front().flag, 1);
    full->GetSignReferences(refs);
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs.front().flag, 1);
    EXPECT_EQ(refs.front().value, 30);
    EXPECT_EQ(refs.front().enumeration, -1);  // the element has no signs
    EXPECT_EQ(refs.front().enumerationFlag, 0);
    EXPECT_EQ(refs.back().flag, 0);
    EXPECT_EQ(refs.back().value, 50);

    const AdasTextIteratorPtr texts = full->GetTextEntries();
    ASSERT_TRUE(texts->IsValid());
    const AdasTextEntry first = texts->Current();
    EXPECT_EQ(first.low, 1);
    EXPECT_EQ(first.middle, 0x123);
    EXPECT_EQ(first.high, 5);
    EXPECT_EQ(first.text, L"Zone \u00e4\u0080");
    ASSERT_TRUE(texts->Next());
    EXPECT_EQ(texts->Current().low, 2);
    EXPECT_EQ(texts->Current().text, L"");

    EXPECT_EQ(db_.GetAdasInfo(130)->GetSignedValue(), -100);
}

// The element's signs come from the sign tables, sorted by code; a reference takes the entry of
// the first sign whose code is not below its own.
TEST_F(AdasRecordsTest, SignReferencesAndGroupsUseTheElementsSigns) {
    map_.signLists = "129\t40|12|25\n130\t7\n";
    map_.signEnums = "7\t70|1\n12\t120|1\n25\t250|0\n40\t400|1\n";
    const uint32_t groupWithSign = 1u << 28 | 1u << 31;
    OpenWith({AdasRecord(129, 5, groupWithSign, {}, {{1, 12}, {2, 13}, {3, 0x8000u | 40}, {4, 41}, {5, 0}}),
              AdasRecord(131, 5, groupWithSign, {}, {{6, 1}})},
             {});
    std::list<AdasSignRef> refs;
    db_.GetAdasInfo(129)->GetSignReferences(refs);
    const std::vector<std::tuple<int32_t, int32_t, int32_t, uint8_t>> expected = {
        {0, 1, 120, 1},  // exactly 12
        {0, 2, 250, 0},  // 13: the next sign is 25
        {1, 3, 400, 1},
        {0, 4, -1, 0},   // above every sign of the element
        {0, 5, 120, 1},  // below all: the smallest
    };
    std::vector<std::tuple<int32_t, int32_t, int32_t, uint8_t>> got;
    for (const AdasSignRef& r : refs) got.emplace_back(r.flag, r.value, r.enumeration, r.enumerationFlag);
    EXPECT_EQ(got, expected);

    std::list<AdasGroupEntry> groups;
    db_.GetAdasInfo(129)->GetGroupEntries(groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().group, 1);
    EXPECT_EQ(groups.front().signCode, 12);  // the smallest of 40, 12, 25

    // An element without signs: every reference is unmatched.
    refs.clear();
    db_.GetAdasInfo(131)->GetSignReferences(refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs.front().enumeration, -1);
    EXPECT_EQ(refs.front().enumerationFlag, 0);
}

// Damaged records: block lengths past the record stop at its end.
TEST_F(AdasRecordsTest, BlockLengthsAreBoundedByTheRecord) {
    OpenWith({AdasRecord(128, 2, 0, {{1, "abc"}}, {}, 0xFFFF), AdasRecord(129, 4, 0, {}, {{1, 2}}, -1, 0xFFF0),
              [] {
                  std::vector<uint8_t> cut = AdasRecord(130, 6, 0, {{1, "abcdef"}}, {{1, 2}});
                  cut.resize(20);  // ends inside the text
                  return cut;
              }()},
             {});
    const AdasTextIteratorPtr texts = db_.GetAdasInfo(128)->GetTextEntries();
    int steps = 0;
    for (bool more = texts->IsValid(); more && steps < 100; more = texts->Next()) ++steps;
    EXPECT_LT(steps, 100);
    std::list<AdasSignRef> refs;
    db_.GetAdasInfo(129)->GetSignReferences(refs);
    EXPECT_EQ(refs.size(), 1u);
    const AdasInfoPtr cut = db_.GetAdasInfo(130);
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(cut->GetTextEntries()->IsValid());
    refs.clear();
    cut->GetSignReferences(refs);
    EXPECT_TRUE(refs.empty());
}

TEST_F(AdasRecordsTest, PoiDescriptions) {
    OpenWith({}, {{129, std::string("Caf\xe9\0x", 6)}});
    EXPECT_EQ(db_.GetPoiDescription(129)->GetText(), L"Caf\u00e9");
    db_.Close();
    // A text that runs to the end of its record.
    testsupport::FsxFileWriter unterminated;
    unterminated.types = {5};
    unterminated.Pack({{130, 0, 0, 0, 'N', 'o', 'E', 'n', 'd'}});
    map_.extraFiles["POIDescription.fsx"] = unterminated.Build();
    OpenWith({}, {{1, "replaced"}});  // keeps the version key; the file is the one above
    EXPECT_EQ(db_.GetPoiDescription(130)->GetText(), L"NoEnd");
    EXPECT_EQ(db_.GetPoiDescription(131), nullptr);
    db_.Close();

    map_ = testsupport::MiniMapFolder();
    OpenWith({}, {});
    ClearThreadErrorInfo();
    EXPECT_EQ(db_.GetPoiDescription(129), nullptr);
    ASSERT_NE(GetThreadErrorInfo(), nullptr);
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 21);
    EXPECT_EQ(GetThreadErrorInfo()->GetLine(), 936);
}

}  // namespace
