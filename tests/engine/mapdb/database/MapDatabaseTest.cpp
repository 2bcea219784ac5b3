/*
 * Exercises the map database as a whole on a tiny generated map, opened from a plain folder or
 * from one archive. The fixture owns the cache, the database and two listener counters; a test
 * writes the map under a temporary root, opens it and asks for elements, shapes, areas, signposts
 * and map data. The overlay stub shows which queries are passed on and with what base. Archive
 * mounts, name markers and the last error live outside the fixture, so SetUp and TearDown put them
 * back between tests. Several failure checks compare an error's code and reported line as well as
 * the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/ElementAttributes.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/SignpostEntry.h"
#include "engine/mapdb/elements/ElementType.h"
#include "engine/mapdb/fileset/JunctionViewEntry.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/overlay/IMapOverlay.h"
#include "engine/mapdb/overlay/IMapShape.h"
#include "engine/mapdb/overlay/IShapeIterator.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/records/LaneConnectivityRecord.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/StubMapElement.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::MiniMapFolder;

const std::wstring kFolder = L"\\Card\\Maps";
const std::wstring kLevelPath = kFolder + L"\\europe.lvl";
const std::wstring kArchivePath = L"\\Card\\Packed\\europe.map";
// Covers the whole mini map.
const GeoRect kAll{8.0f, 49.0f, 9.0f, 50.0f};

// Counts through a reference, so the counter must outlive the listener's last call. TearDown
// closes the database while both counters still exist.
class CountingListener : public ListenerDelegate<MapDatabase*> {
public:
    explicit CountingListener(int& count) : count_(count) {}
    void Detach() override {}
    void Invoke(MapDatabase*) override { ++count_; }
    const void* GetTarget() const override { return &count_; }

private:
    int& count_;
};

// Passes each iterator through unchanged and records the call, so an iterator seen with the
// overlay set is still the database's own.
class StubOverlay : public IMapOverlay {
public:
    bool active = true;
    int wrapElementCalls = 0;
    int wrapShapeCalls = 0;
    bool baseWasNull = false;
    int32_t lastFrom = 0;
    int32_t lastTo = 0;

    bool IsActive() const override { return active; }
    bool OwnsElement(int32_t id) const override { return IsOverlayElementId(id); }
    IMapElementPtr GetElement(int32_t id) override { return IMapElementPtr(new testsupport::StubMapElement(id)); }
    IElementIteratorPtr WrapElements(const IElementIteratorPtr& base, const GeoRect&, int32_t from,
                                     int32_t to) override {
        ++wrapElementCalls;
        baseWasNull = base == nullptr;
        lastFrom = from;
        lastTo = to;
        return base;
    }
    IShapeIteratorPtr WrapShapes(const IShapeIteratorPtr& base, const GeoRect&, int32_t, int32_t) override {
        ++wrapShapeCalls;
        return base;
    }
    void AddTypeCodes(IntKeyMap&, AreaId) override {}
    void AddTypeCodesInRect(IntKeyMap&, const GeoRect&) override {}
    void AddTypeCodesByPostalCode(IntKeyMap&, const GeoRect&, const wchar_t*) override {}
};

std::vector<int> Codes(const IElementIteratorPtr& it) {
    std::vector<int> codes;
    // Null and empty both give an empty list, so tests that care about the difference check the
    // pointer themselves.
    if (it == nullptr) return codes;
    // The iterator already stands on its first element, so IsValid is asked before the first Next;
    // starting with Next would skip that element.
    for (bool more = it->IsValid(); more; more = it->Next()) codes.push_back(it->Current()->GetTypeCode());
    return codes;
}

std::vector<int> Codes(const IShapeIteratorPtr& it) {
    std::vector<int> codes;
    if (it == nullptr) return codes;
    for (bool more = it->IsValid(); more; more = it->Next()) codes.push_back(it->GetTypeCode());
    return codes;
}

class MapDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
        ASSERT_TRUE(db_.AddOpenedListener(std::make_unique<CountingListener>(opened_)));
        ASSERT_TRUE(db_.AddClosedListener(std::make_unique<CountingListener>(closed_)));
    }
    void TearDown() override {
        // A test's overlay is a local object and is gone by now, so the database must drop its
        // pointer before Close can use it.
        db_.SetOverlay(nullptr);
        db_.Close();
        // The mount is shared by the whole process, so an archive left by one test could answer
        // file reads of the next.
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }
    void OpenFolder() {
        map_.WriteFolder(root_, kFolder);
        // ASSERT_TRUE ends only this helper; after a failed open the calling test goes on.
        ASSERT_TRUE(db_.Open(kLevelPath.c_str(), 0));
    }
    static const IErrorInfo& LastError() {
        // Returned with code 0 when the thread has no error, and static because the caller gets a
        // reference to it.
        static const ErrorInfo none(0, 0, 0, L"", L"", 0);
        const IErrorInfo* info = GetThreadErrorInfo();
        return info != nullptr ? *info : none;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    MiniMapFolder map_;
    int opened_ = 0;
    int closed_ = 0;
};

TEST_F(MapDatabaseTest, OpensAPlainFolderAndAnArchive) {
    // The second round opens the same database object again, so the listener counts are compared
    // with their value before the step.
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "archive" : "folder");
        std::wstring path = kLevelPath;
        if (packed) {
            root_.WriteFile(kArchivePath, map_.BuildArchive());
            path = kArchivePath;
        } else {
            map_.WriteFolder(root_, kFolder);
        }
        const int openedBefore = opened_;
        ASSERT_TRUE(db_.Open(path.c_str(), 0));
        EXPECT_TRUE(db_.IsOpen());
        EXPECT_EQ(opened_, openedBefore + 1);
        EXPECT_STREQ(MapDatabase::GetVersion(), L"6.3.8");
        const GeoRect bounds = db_.GetBounds();
        EXPECT_FLOAT_EQ(bounds.x0, 8.499f);
        EXPECT_FLOAT_EQ(bounds.y0, 49.499f);
        EXPECT_FLOAT_EQ(bounds.x1, 8.503f);
        EXPECT_FLOAT_EQ(bounds.y1, 49.503f);
        EXPECT_TRUE(db_.HasAreaDatabase());
        // An open database ignores the path.
        EXPECT_EQ(db_.GetMapInfo(L"\\nowhere\\other.map").mapId, L"MINI");
        std::wstring name;
        ASSERT_TRUE(db_.GetNames().GetName(map_.mainStreetName, name, true));
        EXPECT_EQ(name, L"Hauptstr.");
        EXPECT_EQ(Codes(db_.GetElements(kAll, 5, 5)), (std::vector<int>{3, 7, 12}));
        const int closedBefore = closed_;
        db_.Close();
        EXPECT_FALSE(db_.IsOpen());
        EXPECT_EQ(closed_, closedBefore + 1);
        EXPECT_EQ(db_.GetBounds(), GeoRect{});
        EXPECT_EQ(db_.GetMapInfo(nullptr).mapId, L"");  // reset by the close
    }
    EXPECT_FALSE(GetSharedArchiveMount()->IsMounted(L""));
}

TEST_F(MapDatabaseTest, ReopeningFromAnArchiveKeepsTheNewMount) {
    root_.WriteFile(kArchivePath, map_.BuildArchive());
    ASSERT_TRUE(db_.Open(kArchivePath.c_str(), 0));
    // No Close in between: the second Open has to give up the old map without taking down the
    // archive just mounted for the new one.
    ASSERT_TRUE(db_.Open(kArchivePath.c_str(), 0));
    EXPECT_EQ(Codes(db_.GetElements(kAll, 5, 5)).size(), 3u);
    EXPECT_EQ(opened_, 2);
}

TEST_F(MapDatabaseTest, MapExtensionWithoutArchiveOpensFromPlainFiles) {
    map_.WriteFolder(root_, kFolder);
    // Plain level paths are recognised by their ".lvl".
    const std::wstring upper = kFolder + L"\\levels.lvl.MAP";
    root_.WriteFile(upper, map_.levels);
    ASSERT_TRUE(db_.Open(upper.c_str(), 0));
    EXPECT_TRUE(db_.IsOpen());
    EXPECT_FALSE(GetSharedArchiveMount()->IsMounted(L""));
}

TEST_F(MapDatabaseTest, ClosedDatabaseAnswersWithoutItsFiles) {
    EXPECT_FALSE(db_.IsOpen());
    EXPECT_EQ(db_.GetBounds(), GeoRect{});
    // An old entry shows that a failed call leaves this vector alone; GetSignposts clears its list
    // instead.
    std::vector<AreaId> related = {5};
    EXPECT_EQ(db_.GetRelatedAreas(-2, related), 0);
    EXPECT_EQ(db_.GetRelatedAreas(-1, related), 0);
    EXPECT_EQ(related, std::vector<AreaId>{5});
    EXPECT_EQ(db_.GetAreaType(-1), -1);
    EXPECT_EQ(db_.GetAreaType(-2), -1);
    EXPECT_EQ(db_.GetElement(0), nullptr);
    EXPECT_EQ(db_.GetElement(-1), nullptr);
    // A closed database gives null, an open one without matches an iterator that is not valid.
    EXPECT_EQ(db_.GetElements(kAll, 5, 5), nullptr);
    EXPECT_EQ(db_.GetShapes(kAll, -1, 10), nullptr);
    EXPECT_EQ(db_.ReadElementType(128).flags, 0xFFFFFFFFu);
    EXPECT_EQ(db_.GetFileCache(), cache_);
}

TEST_F(MapDatabaseTest, ElementQueriesByRectangleAndCodeRange) {
    OpenFolder();
    struct Case {
        const char* what;
        GeoRect rect;
        int32_t from;
        int32_t to;
        std::vector<int> codes;
    };
    // The range includes from and excludes to: 3 to 7 keeps code 3 and drops 7. It filters only
    // when from is below to. A rectangle that merely touches an element finds it, as 8.502 is the
    // street's last point.
    const Case cases[] = {
        {"equal codes: no filter", kAll, 5, 5, {3, 7, 12}},
        {"from above to: no filter", kAll, 20, 4, {3, 7, 12}},
        {"overlay codes only", kAll, 0x800, 0x900, {}},
        {"-1 to 10", kAll, -1, 10, {3, 7}},
        {"3 to 7 excludes 7", kAll, 3, 7, {3}},
        {"touching the street's east edge", {8.502f, 49.0f, 9.0f, 50.0f}, 5, 5, {3, 12}},
        {"outside", {10.0f, 10.0f, 11.0f, 11.0f}, 5, 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(db_.GetElements(c.rect, c.from, c.to)), c.codes) << c.what;
        EXPECT_EQ(Codes(db_.GetShapes(c.rect, c.from, c.to)), c.codes) << c.what;
    }
    IElementIteratorPtr empty = db_.GetElements(kAll, 0x800, 0x900);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->IsValid());
    EXPECT_EQ(empty->Current(), nullptr);
    EXPECT_FALSE(empty->Next());
}

TEST_F(MapDatabaseTest, ElementsAndShapesCarryTheirData) {
    OpenFolder();
    IElementIteratorPtr it = db_.GetElements(kAll, -1, 4);
    ASSERT_TRUE(it != nullptr && it->IsValid());
    IMapElementPtr street = it->Current();
    // An id is the page times 128 plus the entry: 128 is entry 0 of page 1 and 130 its entry 2.
    // The 5000 << 7 further down names a page the map does not have.
    EXPECT_EQ(street->GetId(), 128);
    EXPECT_EQ(street->GetPointCount(), 3);
    EXPECT_FLOAT_EQ(street->GetPoint(1).x, 8.501f);
    EXPECT_EQ(street->GetShapeClass(), 1);
    EXPECT_EQ(street->GetAttributes(), MakeElementAttributes(0x183));
    // The range up to 4 holds the street alone. Moving past it ends the iterator but must not
    // touch the element already handed out.
    EXPECT_FALSE(it->Next());
    EXPECT_EQ(it->Current(), nullptr);
    EXPECT_EQ(street->GetPointCount(), 3);  // the element keeps its own copy

    IShapeIteratorPtr shapes = db_.GetShapes(kAll, 12, 13);
    ASSERT_TRUE(shapes->IsValid());
    EXPECT_EQ(shapes->GetElementId(), 130);
    EXPECT_EQ(shapes->GetId(), 130);
    EXPECT_EQ(shapes->GetShapeClass(), 2);
    EXPECT_EQ(shapes->GetPointCount(), 4);
    shapes->Advance();
    EXPECT_FALSE(shapes->IsValid());
    EXPECT_EQ(shapes->GetElementId(), -1);

    IMapElementPtr point = db_.GetElement(129);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetTypeCode(), 7);
    EXPECT_EQ(point->GetShapeClass(), 0);
    EXPECT_EQ(db_.GetElement(5000 << 7), nullptr);  // no such page

    IMapShapePtr shape = db_.GetShape(128);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetId(), 128);
    EXPECT_EQ(shape->GetPointCount(), 3);
    EXPECT_EQ(shape->GetTypeCode(), 3);
    // The shape returns the stored word as it is, whereas the element above returns it repacked by
    // MakeElementAttributes.
    EXPECT_EQ(shape->GetAttributeWord(), 0x183u);
    // Shapes count in millionths of a degree: 8.502 becomes 8502000.
    EXPECT_EQ(shape->GetPoint(2)->x, 8502000);
    // Sharing only an edge is no intersection for a shape view.
    const GeoRectMicro box = *shape->GetBoundingBox();
    // Stricter than the rectangle queries, where touching counts as a hit.
    EXPECT_FALSE(shape->Intersects({box.x1, box.y0, box.x1 + 10, box.y1}));
    EXPECT_TRUE(shape->Intersects({box.x0 + 1, box.y0 + 1, box.x1 + 10, box.y1}));

    EXPECT_EQ(db_.ReadElementType(129).typeCode, 7);
    EXPECT_EQ(db_.GetTypeName(3), L"Street");
    // A failed read shows in flags, with all bits set; the other two fields are merely 0.
    const ElementType none = db_.ReadElementType(77 << 7);
    EXPECT_EQ(none.flags, 0xFFFFFFFFu);
    EXPECT_EQ(none.typeCode, 0);
    EXPECT_EQ(none.nameRef, 0);
}

TEST(ElementAttributesTest, FlagsWordPacking) {
    struct Case {
        uint32_t flags;
        uint32_t attributes;
    };
    // The low two bits are a direction that lands in bits 9 and 10: 0 gives 2 << 9, which is
    // 0x400. Value 3 gives 0, so the later rows set both bits to show one other field alone. For
    // example bit 30 moves to bit 4, and bits 15 to 18 move to 12 to 15.
    const Case cases[] = {
        {0, 0x400},                 // direction 0 -> 2
        {1, 0x200},                 // 1 -> 1
        {2, 0x600},                 // 2 -> 3
        {3, 0},                     // 3 -> 0
        {0xFFFFFFFFu, 0x07FFF810},  // bits 4 and 11-26
        {1u << 30 | 3, 1u << 4},
        {1u << 19 | 3, 1u << 11},
        {0xFu << 15 | 3, 0xFu << 12},
        {0xFu << 26 | 3, 0xFu << 16},
        {0xFu << 21 | 3, 0xFu << 20},
        {1u << 31 | 3, 1u << 24},
        {1u << 20 | 3, 1u << 25},
        {1u << 14 | 3, 1u << 26},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeElementAttributes(c.flags), c.attributes) << std::hex << c.flags;
}

TEST_F(MapDatabaseTest, MissingOptionalFilesReportTheirCodes) {
    OpenFolder();
    // Starts with one entry so that the emptied list below proves the failing call cleared it.
    std::list<SignpostEntry> signposts = {SignpostEntry{}};
    std::vector<LaneConnectivityRecordPtr> lanes;
    TimeZoneInfoPtr zone;
    std::vector<JunctionViewEntry> views;
    struct Case {
        const char* what;
        bool result;
        int code;
        int line;
    };
    ClearThreadErrorInfo();
    const bool signResult = db_.GetSignposts(128, signposts);
    const int signCode = LastError().GetCode();
    const int signLine = LastError().GetLine();
    const int signSeverity = LastError().GetSeverity();
    EXPECT_FALSE(signResult);
    EXPECT_EQ(signCode, 20);
    EXPECT_EQ(signLine, 890);
    EXPECT_EQ(signSeverity, 1);
    EXPECT_TRUE(signposts.empty());

    // Each entry pairs a call with the code and the line value its error must carry; both are part
    // of the expected result.
    const std::pair<std::function<bool()>, std::pair<int, int>> calls[] = {
        {[&] { return db_.GetLaneConnectivity(128, lanes); }, {29, 951}},
        {[&] { return db_.GetTimeZoneInfo(128, zone); }, {31, 977}},
        {[&] { return db_.GetJunctionViews(128, views); }, {41, 966}},
    };
    for (const auto& [call, expected] : calls) {
        ClearThreadErrorInfo();
        EXPECT_FALSE(call());
        EXPECT_EQ(LastError().GetComponent(), errc::kMapDatabase);
        EXPECT_EQ(LastError().GetCode(), expected.first);
        EXPECT_EQ(LastError().GetLine(), expected.second);
        EXPECT_EQ(LastError().GetSeverity(), 1);
    }
}

TEST_F(MapDatabaseTest, OverlayAnswersItsOwnElementsAndWrapsIterators) {
    OpenFolder();
    StubOverlay overlay;
    db_.SetOverlay(&overlay);
    // Bit 27 puts the id in the overlay's range, so OwnsElement claims it.
    const int32_t overlayId = (1 << 27) | 5;
    IMapElementPtr element = db_.GetElement(overlayId);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetId(), overlayId);
    EXPECT_EQ(element->GetTypeCode(), 0x801);
    EXPECT_EQ(db_.GetElementUnlocked(overlayId), nullptr);  // the direct form never asks the overlay

    EXPECT_EQ(Codes(db_.GetElements(kAll, -1, 10)), (std::vector<int>{3, 7}));
    EXPECT_EQ(overlay.wrapElementCalls, 1);
    EXPECT_EQ(overlay.lastFrom, -1);
    EXPECT_EQ(overlay.lastTo, 10);
    static_cast<void>(db_.GetShapes(kAll, 5, 5));
    EXPECT_EQ(overlay.wrapShapeCalls, 1);

    overlay.active = false;
    static_cast<void>(db_.GetElements(kAll, 5, 5));
    EXPECT_EQ(overlay.wrapElementCalls, 1);

    // A closed database still hands the overlay a (null) base.
    overlay.active = true;
    // The stub returns the base it gets, so the null below is the database's own, passed through
    // the overlay.
    db_.Close();
    EXPECT_EQ(db_.GetElements(kAll, 5, 5), nullptr);
    EXPECT_EQ(overlay.wrapElementCalls, 2);
    EXPECT_TRUE(overlay.baseWasNull);
}

TEST_F(MapDatabaseTest, FailedOpensLeaveTheDatabaseClosed) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<uint8_t> replacement;  // empty: the file is left out
        int code;                          // 0: any error
    };
    const std::string oldVersions = "[MapImport]\r\nVersion=4.0\r\n[PostImport]\r\nVersion=4.0\r\n";
    const Case cases[] = {
        {"names file", "europe.nam", {}, 24},
        {"file set (postal codes)", "Cookie2Plz.fsr", {}, 12},
        {"level file", "europe.lvl", {}, 3},
        {"level file without levels", "europe.lvl", {'[', 'x', ']'}, 3},
        {"truncated element index", "europe.rid", {'R', 'I', 'D', 'L', 3, 0}, 0},
        {"refused import versions", "MapInfo.txt", std::vector<uint8_t>(oldVersions.begin(), oldVersions.end()), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A root and a map of its own for each case, so that an omitted or replaced file does not
        // spill into the next.
        TempDeviceRoot root;
        MiniMapFolder map;
        // An empty replacement drops the file; otherwise the entry in extraFiles takes the place
        // of the generated file of that name.
        if (c.replacement.empty()) {
            map.omitted = {c.file};
        } else {
            map.extraFiles[c.file] = c.replacement;
        }
        map.WriteFolder(root, kFolder);
        ClearThreadErrorInfo();
        const int openedBefore = opened_;
        EXPECT_FALSE(db_.Open(kLevelPath.c_str(), 0));
        if (c.code != 0) {
            EXPECT_EQ(LastError().GetCode(), c.code);
        } else {
            EXPECT_NE(LastError().GetCode(), 0);
        }
        EXPECT_FALSE(db_.IsOpen());
        EXPECT_EQ(db_.GetBounds(), GeoRect{});
        EXPECT_EQ(db_.GetElements(kAll, 5, 5), nullptr);
        EXPECT_EQ(opened_, openedBefore);
    }
    ClearThreadErrorInfo();
    // The root of the last case ended with the loop, so the level file is missing again and code 3
    // returns.
    EXPECT_FALSE(db_.Open(kLevelPath.c_str(), 0));  // nothing there any more
    EXPECT_EQ(LastError().GetCode(), 3);
    EXPECT_EQ(LastError().GetLine(), 134);
}

TEST_F(MapDatabaseTest, MissingNamesFileFailsTheOpenWithError24) {
    map_.omitted = {"europe.nam"};
    map_.WriteFolder(root_, kFolder);
    EXPECT_FALSE(db_.Open(kLevelPath.c_str(), 0));
    EXPECT_EQ(LastError().GetCode(), 24);
    EXPECT_EQ(LastError().GetLine(), 118);
    // Severity 2 goes with a failed open; the missing optional files above report severity 1 and
    // leave the database open.
    EXPECT_EQ(LastError().GetSeverity(), 2);
    EXPECT_FALSE(db_.IsOpen());
}

TEST_F(MapDatabaseTest, OpenMapFileCutsTheExtensionOnlyInTheFileName) {
    // The folder has a dot of its own. For the second path, which has no extension, a cut at the
    // last dot would leave only \Card\my.
    const std::wstring dotted = L"\\Card\\my.maps";
    map_.WriteFolder(root_, dotted);
    ASSERT_TRUE(db_.OpenMapFile((dotted + L"\\europe.rid").c_str(), 4, 4, false, nullptr));
    EXPECT_EQ(db_.GetBasePath(), dotted + L"\\europe");
    EXPECT_EQ(opened_, 0);  // direct opens are not announced
    ASSERT_TRUE(db_.OpenMapFile((dotted + L"\\europe").c_str(), 4, 4, true, nullptr));
    EXPECT_EQ(db_.GetBasePath(), dotted + L"\\europe");
}

TEST_F(MapDatabaseTest, MapInfoOfAClosedDatabaseComesFromThePath) {
    map_.WriteFolder(root_, kFolder);
    const MapInfoRecord info = db_.GetMapInfo((kFolder + L"\\europe.rid").c_str());
    EXPECT_EQ(info.name, L"Mini Europe");
    EXPECT_EQ(info.mapId, L"MINI");
    EXPECT_EQ(info.coordinateSystem, 0);
    EXPECT_EQ(db_.GetMapInfo(nullptr).mapId, L"");  // the stored record is untouched
}

std::vector<uint8_t> SignpostFile(const std::vector<std::vector<uint8_t>>& records) {
    testsupport::FsxFileWriter writer;
    writer.types = {5};
    writer.Pack(records);
    return writer.Build();
}

TEST_F(MapDatabaseTest, SignpostsInBothLayoutsStayInsideTheirRecords) {
    struct Case {
        const char* what;
        bool secondLayout;
        std::vector<uint8_t> record;
        SignpostEntry expected;
    };
    // Writes the id, toId, in the second layout one more number, then two 10-byte texts and the
    // long text. The texts therefore start at byte 8, 18 and 28, or at 12, 22 and 32. A reader
    // using the wrong layout would be off by four bytes.
    const auto record = [](bool second, const std::string& text1, const std::string& text2, const std::string& text,
                           bool terminate) {
        testsupport::ByteWriter w;
        w.I32(128).I32(5);
        if (second) w.I32(6);
        const size_t at = w.Size();
        w.Str(text1.substr(0, 10)).PadTo(at + 10);
        w.Str(text2.substr(0, 10)).PadTo(at + 20);
        w.Str(text);
        if (terminate) w.U8(0);
        return w.Data();
    };
    // Ausfahrt12 fills its 10 bytes with no room for a terminator, so reading must stop at the
    // field's width or Mannheim would run into it. The last row ends after two letters of the
    // first text, and the rest has to come back empty.
    const Case cases[] = {
        {"first layout", false, record(false, "A5", "Ausfahrt12", "Mannheim", true), {5, 0, L"A5", L"Ausfahrt12", L"Mannheim"}},
        {"second layout", true, record(true, "B3", "Nord", "Heidelberg", true), {5, 6, L"B3", L"Nord", L"Heidelberg"}},
        {"text without terminator", false, record(false, "A6", "", "Speyer", false), {5, 0, L"A6", L"", L"Speyer"}},
        {"record ends in the short texts", false, {128, 0, 0, 0, 9, 0, 0, 0, 'X', 'Y'}, {9, 0, L"XY", L"", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDeviceRoot root;
        MiniMapFolder map;
        map.mapInfo += "SignPostVersion=1\r\n";
        // The section header is replaced by itself plus the key, which puts SignpostNumSegm into
        // [DB] and switches to the second layout.
        if (c.secondLayout) map.mapInfo.replace(map.mapInfo.find("[DB]"), 4, "[DB]\r\nSignpostNumSegm=1");
        // The same record twice: both entries must be returned, duplicates are not merged.
        map.extraFiles["SignpostInfo.fsx"] = SignpostFile({c.record, c.record});
        map.WriteFolder(root, kFolder);
        ASSERT_TRUE(db_.Open(kLevelPath.c_str(), 0));
        std::list<SignpostEntry> out;
        ASSERT_TRUE(db_.GetSignposts(128, out));
        ASSERT_EQ(out.size(), 2u);
        const SignpostEntry& e = out.front();
        EXPECT_EQ(e.toId, c.expected.toId);
        EXPECT_EQ(e.auxValue, c.expected.auxValue);
        EXPECT_EQ(e.shortText, c.expected.shortText);
        EXPECT_EQ(e.extraText, c.expected.extraText);
        EXPECT_EQ(e.text, c.expected.text);
        // An element without signposts gives false and also empties the two entries left from the
        // call before.
        EXPECT_FALSE(db_.GetSignposts(129, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(MapDatabaseTest, AreasOfAnElement) {
    OpenFolder();
    const AreaId city = db_.GetElementAreaId(129);
    ASSERT_TRUE(IsValidAreaId(city));
    EXPECT_EQ(db_.GetAreaType(city), 5);
    EXPECT_EQ(db_.GetAreaName(city), L"Heidelberg");
    EXPECT_EQ(db_.GetStateNumber(city), 7);
    // The state is reached from the city area as well as from the element, and both ways must
    // agree.
    EXPECT_EQ(db_.GetElementStateNumber(129), 7);
    std::wstring postalCode;
    ASSERT_TRUE(db_.GetElementPostalCode(129, db_.ReadElementType(129), postalCode));
    EXPECT_EQ(postalCode, L"69117");
}

TEST_F(MapDatabaseTest, CountryCodeOfTheRecordAtOrAfterTheKey) {
    OpenFolder();
    // Keys 0 and 1 find the same record and 5 lies behind the last one. The 0 returned then is the
    // same answer as from a closed database.
    EXPECT_EQ(db_.GetCountryCode(1), 49);
    EXPECT_EQ(db_.GetCountryCode(0), 49);
    EXPECT_EQ(db_.GetCountryCode(5), 0);
    db_.Close();
    EXPECT_EQ(db_.GetCountryCode(1), 0);
}

}  // namespace
