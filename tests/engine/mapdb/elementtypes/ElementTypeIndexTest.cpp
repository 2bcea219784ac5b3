#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/elementtypes/ElementTypeIndex.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementTypeFilesWriter.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::ElementTypeDef;
using testsupport::LastErrorCode;
using testsupport::SubtypeEntry;

const std::wstring kTypesDir = L"\\maps\\types";

struct Row {
    int32_t id;
    int32_t second;
    std::wstring name;
    int32_t depth;
    std::vector<int32_t> subtypes;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
    os << "(" << r.id << ", " << r.second << ", " << std::string(r.name.begin(), r.name.end()) << ", " << r.depth
       << ", [";
    for (int32_t s : r.subtypes) os << s << " ";
    return os << "])";
}

class ElementTypeIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    void WriteTypes(const std::vector<ElementTypeDef>& types) {
        root_.WriteFile(kTypesDir + L"\\ETypeI.fsr", testsupport::ElementTypeNamesFsr(types).Build());
    }
    void WriteSubtypes(const std::vector<SubtypeEntry>& entries) {
        root_.WriteFile(kTypesDir + L"\\ETypeP.fsr", testsupport::ElementSubtypesFile(entries));
    }
    std::vector<Row> Tree(const std::set<int32_t>& filter = {}) {
        std::vector<ElementTypeEntryPtr> entries{ElementTypeEntryPtr(new ElementTypeEntry(1, 1, L"stale", 0, {}))};
        index_.BuildTree(entries, filter);
        std::vector<Row> rows;
        for (const ElementTypeEntryPtr& e : entries) {
            rows.push_back({e->GetTypeId(), e->GetSecondField(), e->GetName(), e->GetDepth(), *e->GetSubtypes()});
        }
        return rows;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(64);
    ElementTypeIndex index_{cache_};
};

TEST_F(ElementTypeIndexTest, NamesAreNormalised) {
    WriteTypes({{1, 0, "am markt"}, {2, 0, "ad hoc-weg"}, {3, 0, "as roma"}});
    WriteSubtypes({});
    ASSERT_TRUE(index_.Open(kTypesDir, false, false));
    const std::pair<int32_t, const wchar_t*> cases[] = {
        {1, L"Am Markt"}, {2, L"AD Hoc-Weg"}, {3, L"AS Roma"}, {4, L""}, {65537, L""}};
    for (const auto& [id, name] : cases) {
        std::wstring out = L"x";
        index_.GetTypeName(out, id);
        EXPECT_EQ(out, name) << id;
    }
}

TEST_F(ElementTypeIndexTest, TreeWithDuplicatesAndMissingTypes) {
    WriteTypes({{3, 0, "root"}, {5, 3, "five"}, {7, 3, "seven"}, {8, 0, "other"}, {9, 8, "nine"}, {12, 4, "loose"}});
    WriteSubtypes({{3, {5, 5, 7}}, {8, {9, 7, 9}}, {3, {9}}});  // the second entry of 3 is ignored
    ASSERT_TRUE(index_.Open(kTypesDir, false, false));
    EXPECT_EQ(Tree(), (std::vector<Row>{{3, 0, L"Root", 0, {5, 7}},
                                        {5, 3, L"Five", 1, {}},
                                        {7, 3, L"Seven", 1, {}},
                                        {8, 0, L"Other", 0, {9, 7, 9}},
                                        {9, 8, L"Nine", 1, {}},
                                        {12, -1, L"Loose", -1, {}}}));
}

TEST_F(ElementTypeIndexTest, ChainIsCutAtDepthFour) {
    WriteTypes({{1, 0, "t1"}, {2, 1, "t2"}, {3, 2, "t3"}, {4, 3, "t4"}, {5, 4, "t5"}, {6, 5, "t6"}});
    WriteSubtypes({{1, {2}}, {2, {3}}, {3, {4}}, {4, {5}}, {5, {6}}});
    ASSERT_TRUE(index_.Open(kTypesDir, false, false));
    const std::vector<Row> rows = Tree();
    ASSERT_EQ(rows.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i].depth, i);
    EXPECT_EQ(rows[5], (Row{6, -1, L"T6", -1, {}}));
}

TEST_F(ElementTypeIndexTest, FilterKeepsAncestorsAndAddsUnknownTypes) {
    WriteTypes({{3, 0, "root"}, {8, 0, "other"}, {9, 8, "nine"}, {41, 3, "mid"}, {42, 41, "target"}});
    WriteSubtypes({{3, {41}}, {41, {42}}, {8, {9}}});
    ASSERT_TRUE(index_.Open(kTypesDir, false, false));
    EXPECT_EQ(Tree({42}), (std::vector<Row>{{3, 0, L"Root", 0, {41}}, {41, 3, L"Mid", 1, {42}}, {42, 41, L"Target", 2, {}}}));
    const std::vector<Row> rows = Tree({42, 4711});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], (Row{4711, -1, L"", -1, {}}));
}

TEST_F(ElementTypeIndexTest, WalkStopsAboveTypeId1999) {
    WriteTypes({{1, 0, "a"}, {2000, 0, "b"}, {2001, 0, "c"}});
    WriteSubtypes({});
    ASSERT_TRUE(index_.Open(kTypesDir, false, false));
    EXPECT_EQ(Tree(), (std::vector<Row>{{1, 0, L"A", 0, {}}}));
}

TEST_F(ElementTypeIndexTest, CyclesEndTheWalk) {
    WriteTypes({{1, 0, "a"}, {2, 1, "b"}, {3, 2, "c"}});
    WriteSubtypes({{1, {2}}, {2, {3, 1, 2}}, {3, {1, 2, 3}}});
    ASSERT_TRUE(index_.Open(kTypesDir, false, false));
    EXPECT_EQ(Tree(), (std::vector<Row>{{1, 0, L"A", 0, {2}}, {2, 1, L"B", 1, {3, 1, 2}}, {3, 2, L"C", 2, {1, 2, 3}}}));
    EXPECT_EQ(Tree({99}).size(), 1u);  // the descendant search ends too
}

TEST_F(ElementTypeIndexTest, SubtypeFileFailures) {
    WriteTypes({{1, 0, "a"}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
        size_t entries;
    };
    const std::vector<uint8_t> good = testsupport::ElementSubtypesFile({{1, {2, 3}}, {4, {}}});
    std::vector<uint8_t> oddTail = good;
    oddTail.insert(oddTail.end(), {9, 9});
    std::vector<uint8_t> cutCount = good;
    cutCount.insert(cutCount.end(), {7, 0, 0, 0, 1, 0});
    const Case cases[] = {
        {"whole", good, true, 2},
        {"a short id ends the file", oddTail, true, 2},
        {"empty", {}, true, 0},
        {"count cut short", cutCount, false, 2},
        {"ids cut short", testsupport::ElementSubtypesFile({{1, {2}}, {5, {6}, 3}}), false, 1},
        {"huge count", testsupport::ElementSubtypesFile({{5, {6}, 0x7FFFFFFF}}), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root_.WriteFile(kTypesDir + L"\\ETypeP.fsr", c.bytes);
        ClearThreadErrorInfo();
        EXPECT_EQ(index_.Open(kTypesDir, false, false), c.ok);
        EXPECT_EQ(LastErrorCode(), c.ok ? 0 : ElementTypeIndex::kSubtypeFileFailed);
        EXPECT_EQ(index_.Subtypes().size(), c.entries);
        EXPECT_TRUE(index_.Open(kTypesDir, false, true));  // tolerated
        index_.Close();
        EXPECT_TRUE(index_.Subtypes().empty());
    }
}

TEST_F(ElementTypeIndexTest, MissingFiles) {
    EXPECT_FALSE(index_.Open(kTypesDir, false, false));
    EXPECT_EQ(LastErrorCode(), ElementTypeIndex::kTypeFileFailed);
    EXPECT_TRUE(index_.Open(kTypesDir, false, true));
    EXPECT_TRUE(Tree().empty());
    std::wstring name = L"x";
    index_.GetTypeName(name, 1);
    EXPECT_EQ(name, L"");

    // Another layout is refused like a missing file.
    testsupport::FsrFileWriter other = testsupport::ElementTypeNamesFsr({{1, 0, "a"}});
    other.types = {3, 3, 11};
    root_.WriteFile(kTypesDir + L"\\ETypeI.fsr", other.Build());
    WriteSubtypes({});
    ClearThreadErrorInfo();
    EXPECT_FALSE(index_.Open(kTypesDir, false, false));
    EXPECT_EQ(LastErrorCode(), ElementTypeIndex::kTypeFileFailed);
}

TEST_F(ElementTypeIndexTest, FromAnArchive) {
    SfsArchiveWriter archive;
    archive.AddFile("ETypeI.fsr", testsupport::ElementTypeNamesFsr({{1, 0, "a"}, {2, 1, "b"}}).Build());
    archive.AddFile("ETypeP.fsr", testsupport::ElementSubtypesFile({{1, {2}}}));
    root_.WriteFile(kTypesDir + L"\\Map.map", archive.Build());
    SfsArchiveMount mount((kTypesDir + L"\\Map.map").c_str());
    ASSERT_TRUE(mount.IsMounted(L""));
    ASSERT_TRUE(index_.Open(kTypesDir, true, false));
    EXPECT_EQ(Tree(), (std::vector<Row>{{1, 0, L"A", 0, {2}}, {2, 1, L"B", 1, {}}}));
}

}  // namespace
