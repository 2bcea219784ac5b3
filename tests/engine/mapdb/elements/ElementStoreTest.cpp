#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::ElementDef;
using testsupport::ElementStoreFiles;
using testsupport::ElementStoreWriter;
using testsupport::LastErrorCode;
using testsupport::PointElement;
using testsupport::Polyline;

constexpr const wchar_t* kStoreBase = L"\\maps\\europe";

void PatchU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b.at(at) = static_cast<uint8_t>(v);
    b.at(at + 1) = static_cast<uint8_t>(v >> 8);
}

void PatchU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// n points in a row, every element in its own small square near (x, y).
std::vector<ElementDef> Grid(size_t n, int32_t x, int32_t y) {
    std::vector<ElementDef> out;
    for (size_t i = 0; i < n; ++i) {
        const auto d = static_cast<int32_t>(i);
        out.push_back(Polyline({{x + d, y}, {x + d + 2, y + 3}}, static_cast<uint16_t>(i)));
    }
    return out;
}


class ElementStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    ElementStoreFiles Write(const ElementStoreWriter& w) {
        ElementStoreFiles f = w.Build();
        WriteFiles(f);
        return f;
    }
    void WriteFiles(const ElementStoreFiles& f) {
        root_.WriteFile(std::wstring(kStoreBase) + L".rid", f.rid);
        root_.WriteFile(std::wstring(kStoreBase) + L".dat", f.dat);
    }
    bool Open() { return store_.Open(kStoreBase, 4, 4); }
    std::unique_ptr<ElementResultSet> All() { return store_.QueryRect({-900000000, -900000000, 900000000, 900000000}); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    ElementStore store_;
};

TEST_F(ElementStoreTest, OpenReadsHeaderValuesAndBounds) {
    ElementStoreWriter w;
    w.mapKind = 3;
    w.coordinateMode = 2;
    w.storeWord = 77;
    w.elements = Grid(300, 1000, 2000);
    const ElementStoreFiles f = Write(w);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(store_.IsOpen());
    EXPECT_EQ(store_.GetMapKind(), 3u);
    EXPECT_EQ(store_.GetCoordinateMode(), 2u);
    EXPECT_EQ(store_.GetStoreWord(), 77u);
    EXPECT_EQ(store_.GetLastLeafPage(), 3u);
    EXPECT_EQ(store_.GetRootPage(), f.rootPage);
    EXPECT_EQ(store_.GetBounds(), (GeoRectMicro{10000, 20000, (1000 + 299 + 2) * 10, 20030}));
    store_.Close();
    EXPECT_FALSE(store_.IsOpen());
    EXPECT_EQ(store_.QueryRect({0, 0, 1, 1}), nullptr);
}

TEST_F(ElementStoreTest, LastLeafIsFoundBelowTheRootWhenNotStored) {
    ElementStoreWriter w;
    w.storeLastLeaf = false;
    w.elements = Grid(300, 0, 0);
    Write(w);
    ASSERT_TRUE(Open());
    EXPECT_EQ(store_.GetLastLeafPage(), 3u);
    EXPECT_EQ(All()->GetCount(), 300);
}

TEST_F(ElementStoreTest, RootNumberTakesItsHighHalfFromOffset512) {
    ElementStoreWriter w;
    w.elements = Grid(3, 0, 0);
    ElementStoreFiles f = w.Build();
    PatchU16(f.rid, 512, 1);  // root 0x10000 + 2: past the file
    WriteFiles(f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(LastErrorCode(), 7);
}

struct OpenFault {
    const char* name;
    void (*damage)(ElementStoreFiles&);
    int code;
};

const OpenFault kOpenFaults[] = {
    {"magic", [](ElementStoreFiles& f) { f.rid[3] = 'X'; }, 6},
    {"version 2", [](ElementStoreFiles& f) { PatchU32(f.rid, 4, 2); }, 5},
    {"empty index", [](ElementStoreFiles& f) { f.rid.clear(); }, 7},
    {"page size past the file", [](ElementStoreFiles& f) { PatchU32(f.rid, 8, 0x7FFFFFF0); }, 7},
    {"page size too small for the header", [](ElementStoreFiles& f) { PatchU32(f.rid, 8, 100); }, 7},
    {"root past the file", [](ElementStoreFiles& f) { PatchU16(f.rid, 12, 500); }, 7},
    {"root count over its page", [](ElementStoreFiles& f) { PatchU16(f.rid, f.rootPage * 2048 + 4, 5000); }, 7},
};

TEST_F(ElementStoreTest, DamagedIndexFailsOpenWithItsCode) {
    ElementStoreWriter w;
    w.elements = Grid(10, 0, 0);
    for (const OpenFault& fault : kOpenFaults) {
        ElementStoreFiles f = w.Build();
        fault.damage(f);
        WriteFiles(f);
        ClearThreadErrorInfo();
        EXPECT_FALSE(Open()) << fault.name;
        EXPECT_FALSE(store_.IsOpen()) << fault.name;
        const IErrorInfo* info = GetThreadErrorInfo();
        ASSERT_NE(info, nullptr) << fault.name;
        EXPECT_EQ(info->GetComponent(), errc::kMapDatabase) << fault.name;
        EXPECT_EQ(info->GetCode(), fault.code) << fault.name;
        EXPECT_EQ(info->GetSeverity(), 2) << fault.name;
    }
}

TEST_F(ElementStoreTest, MissingFilesNameThePath) {
    EXPECT_FALSE(Open());
    EXPECT_EQ(LastErrorCode(), 4);
    EXPECT_EQ(std::wstring(GetThreadErrorInfo()->GetDescription()), std::wstring(kStoreBase) + L".rid");
    ElementStoreWriter w;
    w.elements = Grid(1, 0, 0);
    root_.WriteFile(std::wstring(kStoreBase) + L".rid", w.Build().rid);
    EXPECT_FALSE(Open());
    EXPECT_EQ(LastErrorCode(), 8);
    EXPECT_EQ(std::wstring(GetThreadErrorInfo()->GetDescription()), std::wstring(kStoreBase) + L".dat");
}

TEST_F(ElementStoreTest, IdsEncodeLeafPageAndEntry) {
    ElementStoreWriter w;
    w.elements = Grid(300, 0, 0);
    Write(w);
    ASSERT_TRUE(Open());
    auto set = All();
    ASSERT_EQ(set->GetCount(), 300);
    // Element 257 is entry 3 of leaf page 3.
    EXPECT_EQ(set->GetElementId(257), 0x183);
    const ElementShape* shape = set->GetElement(257);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetId(), 0x183);
    EXPECT_EQ(shape->GetElementType().typeCode, 257);
    EXPECT_FALSE(shape->IsOwner());

    ElementShape owned;
    store_.GetElementShape(0x183, owned);
    EXPECT_TRUE(owned.IsOwner());
    EXPECT_EQ(owned.GetId(), 0x183);
    EXPECT_EQ(owned.GetElementType().typeCode, 257);
    ASSERT_EQ(owned.GetPointCount(), 2u);
    EXPECT_EQ(owned.GetPoints()[0], (GeoPointMicro{2570, 0}));
    EXPECT_EQ(owned.GetPoints()[1], (GeoPointMicro{2590, 30}));
    EXPECT_EQ(owned.GetRect(), (GeoRectMicro{2570, 0, 2590, 30}));

    uint8_t record[16];
    ASSERT_TRUE(store_.ReadElementType(0x183, record));
    EXPECT_EQ(record[8] | (record[9] << 8), 257);
}

TEST_F(ElementStoreTest, ResultSetIndexErrors) {
    ElementStoreWriter w;
    w.elements = Grid(5, 0, 0);
    Write(w);
    ASSERT_TRUE(Open());
    auto set = All();
    ASSERT_EQ(set->GetCount(), 5);
    for (int i : {-1, 5, 1000}) {
        ClearThreadErrorInfo();
        EXPECT_EQ(set->GetElement(i), nullptr) << i;
        EXPECT_EQ(LastErrorCode(), 27) << i;
        EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 1);
        EXPECT_EQ(set->GetElementType(i), nullptr) << i;
        EXPECT_EQ(set->GetElementId(i), -1) << i;
    }
}

TEST_F(ElementStoreTest, LongPolylineIsCutTo500PointsOnlyInResultSets) {
    std::vector<std::pair<int32_t, int32_t>> points;
    for (int32_t i = 0; i < 600; ++i) points.push_back({i, (i % 2) * 5});
    ElementStoreWriter w;
    w.elements = {Polyline(points)};
    Write(w);
    ASSERT_TRUE(Open());
    auto set = All();
    const ElementShape* shape = set->GetElement(0);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetPointCount(), 500u);
    EXPECT_EQ(shape->GetPoints()[499], (GeoPointMicro{4990, 50}));
    EXPECT_EQ(shape->GetRect(), (GeoRectMicro{0, 0, 4990, 50}));

    ElementShape owned;
    store_.GetElementShape(set->GetElementId(0), owned);
    ASSERT_EQ(owned.GetPointCount(), 600u);
    EXPECT_EQ(owned.GetPoints()[599], (GeoPointMicro{5990, 50}));
    EXPECT_EQ(owned.GetRect(), (GeoRectMicro{0, 0, 5990, 50}));
}

TEST_F(ElementStoreTest, CoordinateModeWidensX) {
    struct Case {
        uint32_t mode;
        int32_t storedX;
        int32_t x;
    };
    const Case cases[] = {
        {0, 16, 160},
        {0, 0xFFFFF0, -160},
        {1, 16, static_cast<int32_t>(0xFF000010u) * 10},
        {2, 0xFFFFF0, 0xFFFFF0 * 10},
    };
    for (const Case& c : cases) {
        ElementStoreWriter w;
        w.coordinateMode = c.mode;
        w.elements = {PointElement(c.storedX, 0xFFFFF0)};
        Write(w);
        ASSERT_TRUE(Open());
        ElementShape shape;
        store_.GetElementShape(1 << 7, shape);
        ASSERT_EQ(shape.GetPointCount(), 1u) << c.mode;
        EXPECT_EQ(shape.GetPoints()[0], (GeoPointMicro{c.x, -160})) << c.mode;
        EXPECT_EQ(shape.GetRect(), (GeoRectMicro{c.x, -160, c.x, -160})) << c.mode;
        store_.Close();
    }
}

TEST_F(ElementStoreTest, QueryTakesLeavesWhoseRectanglesMeetIncludingEdges) {
    // Leaf 1 covers x 100..228, leaf 2 covers 1000..1128, leaf 3 has one point at 5000.
    ElementStoreWriter w;
    w.elements = Grid(127, 100, 100);
    for (auto& e : Grid(127, 1000, 100)) w.elements.push_back(e);
    w.elements.push_back(PointElement(5000, 100));
    Write(w);
    ASSERT_TRUE(Open());
    struct Case {
        GeoRectMicro rect;
        int count;
        int32_t firstId;
    };
    const Case cases[] = {
        {{0, 0, 1000, 1000}, 127, 1 << 7},             // touches leaf 1 at its west edge
        {{0, 0, 999, 999}, 0, -1},                     // one file unit short
        {{2280, 1030, 9000, 9000}, 127, 1 << 7},       // touches leaf 1's north-east corner
        {{2280, 1030, 10000, 9000}, 127 * 2, 1 << 7},  // and leaf 2's west edge
        {{50000, 1000, 50000, 1000}, 1, 3 << 7},       // a point rectangle on the point
        {{11290, 0, 49990, 5000}, 0, -1},              // between leaf 2 and the point
    };
    // One set queried again case after case answers as a fresh set of each query.
    ElementResultSet reused(store_);
    EXPECT_EQ(reused.GetCount(), 0);
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            auto set = store_.QueryRect(c.rect);
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(set->GetCount(), c.count) << c.rect.x0 << "," << c.rect.y0;
            EXPECT_EQ(set->GetElementId(0), c.firstId) << c.rect.x0;
            ASSERT_TRUE(store_.QueryRect(c.rect, reused));
            EXPECT_EQ(reused.GetCount(), c.count) << c.rect.x0 << "," << c.rect.y0;
            EXPECT_EQ(reused.GetElementId(0), c.firstId) << c.rect.x0;
            // The boxes kept from earlier queries (the second round's all are) are the
            // decoded ones, whichever index their leaf has in this query.
            for (int i = 0; i < c.count; ++i) {
                const uint8_t* record = reused.GetElementType(i);
                ASSERT_NE(record, nullptr);
                const ElementType type = ElementType::FromBytes(record);
                GeoRectMicro decoded, kept;
                ASSERT_TRUE(set->GetElementBox(type, &decoded));
                ASSERT_TRUE(reused.GetKeptElementBox(i, type, kept));
                EXPECT_EQ(kept, decoded) << i;
            }
            if (c.count > 0) {
                // The leaf and data pages of the last query are not taken for this one's.
                const ElementShape* last = reused.GetElement(c.count - 1);
                ASSERT_NE(last, nullptr);
                EXPECT_EQ(last->GetId(), set->GetElement(c.count - 1)->GetId());
            }
        }
    }
    auto set = store_.QueryRect({50000, 1000, 50000, 1000});
    const ElementShape* point = set->GetElement(0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetPointCount(), 1u);
    EXPECT_EQ(point->GetPoints()[0], (GeoPointMicro{50000, 1000}));
    // A set of another store, or a closed store, leaves the set as it was.
    ElementStore other;
    ElementResultSet foreign(other);
    EXPECT_FALSE(store_.QueryRect({0, 0, 1000, 1000}, foreign));
    EXPECT_EQ(foreign.GetCount(), 0);
    ASSERT_TRUE(store_.QueryRect({0, 0, 1000, 1000}, reused));
    store_.Close();
    EXPECT_FALSE(store_.QueryRect({0, 0, 10000, 1000}, reused));
    EXPECT_EQ(reused.GetCount(), 127);
}

TEST_F(ElementStoreTest, WalkingAResultSetUsesTheCaches) {
    ElementStoreWriter w;
    w.elements = Grid(254, 0, 0);
    Write(w);
    ASSERT_TRUE(Open());
    auto set = All();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < set->GetCount(); ++i) ASSERT_NE(set->GetElement(i), nullptr) << i;
    }
    // The set keeps its current pages: two leaf pages per pass, one data page in all.
    EXPECT_EQ(store_.GetDataCache().GetRequests(), 1u);
    EXPECT_GE(store_.GetIndexCache().GetHits(), 2u);
}

TEST_F(ElementStoreTest, ThreadsQueryAtOnce) {
    ElementStoreWriter w;
    w.elements = Grid(400, 0, 0);
    Write(w);
    ASSERT_TRUE(store_.Open(kStoreBase, 1, 1));
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t, &failures] {
            for (int round = 0; round < 5; ++round) {
                auto set = All();
                for (int i = 0; i < set->GetCount(); ++i) {
                    const ElementShape* s = set->GetElement(i);
                    if (s == nullptr || s->GetElementType().typeCode != i || s->GetPoints()[0].x != i * 10)
                        ++failures[t];
                }
                ElementShape owned;
                store_.GetElementShape(((1 + t) << 7) | 5, owned);
                if (owned.GetPointCount() != 2) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

// Damaged files: every reader gives its failure, never a crash or an endless walk.
struct ReadFault {
    const char* name;
    void (*damage)(ElementStoreWriter&, ElementStoreFiles&);
    int count;     // elements of the whole-world query
    int badIndex;  // an element that gives null
    int code;      // its error
};

const ReadFault kReadFaults[] = {
    {"last leaf count over 127", [](ElementStoreWriter&, ElementStoreFiles& f) { PatchU16(f.rid, 2 * 2048 + 4, 200); },
     127, 127, 27},
    {"leaf count over 127", [](ElementStoreWriter&, ElementStoreFiles& f) { PatchU16(f.rid, 1 * 2048 + 4, 300); }, 130,
     0, 22},
    {"short leaf", [](ElementStoreWriter&, ElementStoreFiles& f) { PatchU16(f.rid, 1 * 2048 + 4, 100); }, 130, 100, 22},
    {"point count past the page",
     [](ElementStoreWriter& w, ElementStoreFiles&) {
         w.elements[0].rawGeometry = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};  // 16383 points of 3-byte deltas
     },
     130, 0, 9},
    {"no points",
     [](ElementStoreWriter& w, ElementStoreFiles&) { w.elements[0].rawGeometry = {0x01, 0, 0, 0, 0, 0, 0, 0}; }, 130, 0,
     9},
    {"geometry past the data file",
     [](ElementStoreWriter&, ElementStoreFiles& f) { PatchU32(f.rid, 2048 + 8 + 4, 5 * 32768); }, 130, 0, 9},
    {"geometry across the page end",
     [](ElementStoreWriter&, ElementStoreFiles& f) {
         f.dat.resize(2 * 32768);
         PatchU32(f.rid, 2048 + 8 + 4, 32768 - 4);
     },
     130, 0, 9},
};

TEST_F(ElementStoreTest, DamagedElementsAreUnreadable) {
    for (const ReadFault& fault : kReadFaults) {
        ElementStoreWriter w;
        w.elements = Grid(130, 0, 0);
        ElementStoreFiles f = w.Build();
        fault.damage(w, f);
        if (!w.elements[0].rawGeometry.empty()) f = w.Build();
        WriteFiles(f);
        ASSERT_TRUE(Open()) << fault.name;
        auto set = All();
        EXPECT_EQ(set->GetCount(), fault.count) << fault.name;
        ClearThreadErrorInfo();
        EXPECT_EQ(set->GetElement(fault.badIndex), nullptr) << fault.name;
        EXPECT_EQ(LastErrorCode(), fault.code) << fault.name;
        ElementShape shape;
        store_.GetElementShape(
            set->GetElementId(fault.badIndex) >= 0 ? set->GetElementId(fault.badIndex) : (2 << 7) | 3, shape);
        if (fault.badIndex < set->GetCount() || fault.code != 27) {
            EXPECT_EQ(shape.GetPointCount(), 0u) << fault.name;
            EXPECT_EQ(shape.GetId(), -1) << fault.name;
        }
        // A box that cannot be read is not kept: asked again, it fails again with its error.
        if (const uint8_t* record = set->GetElementType(fault.badIndex)) {
            const ElementType type = ElementType::FromBytes(record);
            GeoRectMicro decoded, kept;
            ClearThreadErrorInfo();
            const bool readable = set->GetElementBox(type, &decoded);
            const auto code = LastErrorCode();
            for (int again = 0; again < 2; ++again) {
                ClearThreadErrorInfo();
                EXPECT_EQ(set->GetKeptElementBox(fault.badIndex, type, kept), readable) << fault.name;
                EXPECT_EQ(LastErrorCode(), code) << fault.name;
                if (readable) {
                    EXPECT_EQ(kept, decoded) << fault.name;
                }
            }
        }
        // The others still read.
        EXPECT_NE(set->GetElement(fault.badIndex >= 127 ? 0 : 129), nullptr) << fault.name;
        store_.Close();
    }
}

TEST_F(ElementStoreTest, ChildPageCyclesEndTheQuery) {
    ElementStoreWriter w;
    w.elements = Grid(130, 0, 0);
    ElementStoreFiles f = w.Build();
    // Root entries: leaf 1, leaf 2. Add entries naming the root itself and leaf 1 again.
    const size_t root = f.rootPage * 2048;
    PatchU16(f.rid, root + 4, 4);
    for (uint32_t i = 2; i < 4; ++i) {
        const size_t e = root + 8 + i * 20;
        PatchU32(f.rid, e, 0);
        PatchU32(f.rid, e + 4, 0);
        PatchU32(f.rid, e + 8, 1000);
        PatchU32(f.rid, e + 12, 1000);
        PatchU32(f.rid, e + 16, i == 2 ? f.rootPage : 1);
    }
    WriteFiles(f);
    ASSERT_TRUE(Open());
    auto set = All();
    EXPECT_EQ(set->GetCount(), 130);
    ElementResultSet reused(store_);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(store_.QueryRect({-900000000, -900000000, 900000000, 900000000}, reused));
        EXPECT_EQ(reused.GetCount(), 130);
    }
}

TEST_F(ElementStoreTest, UnknownIdsGiveEmptyShapes) {
    ElementStoreWriter w;
    w.elements = Grid(3, 0, 0);
    Write(w);
    ASSERT_TRUE(Open());
    for (int32_t id : {-1, 0, 3, (1 << 7) | 3, (1 << 7) | 127, 99 << 7}) {
        ClearThreadErrorInfo();
        ElementShape shape;
        store_.GetElementShape(id, shape);
        EXPECT_EQ(shape.GetPointCount(), 0u) << id;
        EXPECT_EQ(shape.GetId(), -1) << id;
        EXPECT_EQ(LastErrorCode(), 25) << id;
        uint8_t record[16];
        EXPECT_FALSE(store_.ReadElementType(id, record)) << id;
    }
}

}  // namespace
