#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/fileset/MapFileSet.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/records/LaneConnectivityRecord.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/File.h"
#include "tests/engine/mapdb/areas/AreaFixture.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/ElementTypeFilesWriter.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

using areatest::kDir;
using testsupport::ByteWriter;
using testsupport::FsrFileWriter;
using testsupport::FsxFileWriter;

const std::wstring kBase = kDir + L"\\europe";
const std::wstring kOriginal = kDir + L"\\europe.map";

// The versions that keep every optional file open.
const std::string kGoodVersions =
    "[FileVersions]\r\nMapAidVersion=1\r\nPoiInfoVersion=1\r\nJunctionViewVersion=2\r\nSignPostVersion=1\r\n";

std::vector<uint8_t> KeyedFsx(const std::vector<std::vector<uint8_t>>& records) {
    FsxFileWriter writer;
    writer.types = {5};
    writer.Pack(records);
    return writer.Build();
}

std::vector<uint8_t> IdRecord(int32_t id, const std::vector<uint8_t>& rest = {}) {
    ByteWriter w;
    w.I32(id).Bytes(rest);
    return w.Data();
}

// "Cookie2Plz.fsr": the first cookie of a run, then six 16-byte postal-code slots.
FsrFileWriter PostalCodes(const std::vector<std::pair<int32_t, std::vector<std::string>>>& runs) {
    FsrFileWriter writer;
    writer.recordSize = 100;
    writer.types = {4, 9, 9, 9, 9, 9, 9};
    writer.keyFields = 1;
    for (const auto& [cookie, codes] : runs) {
        ByteWriter w;
        w.I32(cookie);
        for (size_t i = 0; i < 6; ++i) {
            const size_t at = w.Size();
            if (i < codes.size()) w.Str(codes[i].substr(0, 16));
            w.PadTo(at + 16);
        }
        writer.records.push_back(w.Data());
    }
    return writer;
}

FsrFileWriter Keyed(std::vector<uint16_t> types, uint16_t recordSize, std::vector<std::vector<uint8_t>> records) {
    FsrFileWriter writer;
    writer.types = std::move(types);
    writer.recordSize = recordSize;
    writer.keyFields = 1;
    writer.records = std::move(records);
    return writer;
}

struct ViewSlot {
    int32_t number;
    std::string picture;
    int32_t value;
};

// A 564-byte junction-view record.
std::vector<uint8_t> JunctionRecord(int32_t id, const std::vector<ViewSlot>& slots) {
    ByteWriter w;
    w.I32(id).I32(11).I32(22).I32(33).U32(1);
    for (size_t i = 0; i < 4; ++i) {
        const size_t at = w.Size();
        const ViewSlot slot = i < slots.size() ? slots[i] : ViewSlot{-1, "", 0};
        w.I32(slot.number).Str(slot.picture.substr(0, 16)).PadTo(at + 132).I32(slot.value);
    }
    return w.Data();
}

FsrFileWriter JunctionViews(std::vector<std::vector<uint8_t>> records) {
    return Keyed({4, 13, 13, 10, 7, 7}, 564, std::move(records));
}

class MapFileSetTest : public areatest::AreaDatabaseTestBase {
protected:
    void SetUp() override {
        AreaDatabaseTestBase::SetUp();
        WriteMap(map_);
        WriteInfo("");
        Write(L"ETypeI.fsr", testsupport::ElementTypeNamesFsr({{1, 0, "type"}}).Build());
        Write(L"ETypeP.fsr", std::vector<uint8_t>());
        Write(L"Cookie2Plz.fsr", PostalCodes({{100, {"10115", "", "", "", "", "80331"}}, {200, {"50667"}}}).Build());
        Write(L"Cookie2Country.fsr", Keyed({4, 3, 3}, 8, {IdRecord(1, {49, 0, 0, 0})}).Build());
    }
    void TearDown() override {
        set_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set(47, 92, 126, 124);
    }
    void WriteInfo(const std::string& extra) {
        Write(L"MapInfo.txt", "[General]\r\nName=Europe\r\nMapId=EU1\r\n" + kGoodVersions + extra);
    }
    void WriteOptionalFiles() {
        Write(L"POIDescription.fsx", KeyedFsx({IdRecord(5, {'p'})}));
        Write(L"EntryPoints.fsr", Keyed({4, 6, 6}, 12, {}).Build());
        Write(L"HouseNumbers.fsr", testsupport::HouseNumbersFsr({{9, 1, 1, 2, 3, 0, 0}}).Build());
        Write(L"SignpostInfo.fsx", KeyedFsx({IdRecord(5)}));
        Write(L"ADAS.fsx", KeyedFsx({IdRecord(5)}));
        Write(L"LaneConnectivity.fsx", KeyedFsx({IdRecord(5)}));
        Write(L"JunctionView.fsr", JunctionViews({JunctionRecord(5, {})}).Build());
        Write(L"TimeZone.fsx", KeyedFsx({IdRecord(5, {1, 0, 'C', 'E', 'T', 0})}));
        Write(L"Countries.fsr", testsupport::AreaNameFileWriter({{49, "Germany"}}).Build());
        Write(L"FederalStates.fsr", testsupport::AreaNameFileWriter({{7, "Bavaria"}}).Build());
    }
    bool OpenSet(bool identityOnly = false, bool tolerate = false, const wchar_t* original = nullptr) {
        return set_.Open(kBase, mask_, info_, identityOnly, tolerate, original);
    }
    const IErrorInfo* Error() const { return GetThreadErrorInfo(); }

    MapFileSet set_{cache_};
    uint32_t mask_ = 0;
    MapInfoRecord info_;
};

constexpr uint32_t kAllFiles = 0x3FF;

TEST_F(MapFileSetTest, OpensEveryFileAndReadsTheInfo) {
    WriteOptionalFiles();
    WriteInfo("[SEPARATOR]\r\nRouteNameFlag=35\r\n[DB]\r\nCoord=E\r\nProvider=Acme\r\n");
    ASSERT_TRUE(OpenSet());
    EXPECT_EQ(mask_, kAllFiles);
    EXPECT_EQ(Error(), nullptr);
    EXPECT_EQ(info_.name, L"Europe");
    EXPECT_EQ(info_.mapId, L"EU1");
    EXPECT_EQ(info_.provider, L"Acme");
    EXPECT_EQ(info_.coordinateSystem, 0);
    EXPECT_EQ(info_.byteOrder, -1);
    EXPECT_EQ(NameMarkers::RouteName(), L'#');
    EXPECT_EQ(NameMarkers::AlternateName(), L'\\');
    EXPECT_EQ(NameMarkers::End(), L'|');
    EXPECT_TRUE(set_.UsesFirstSignpostLayout());
    EXPECT_TRUE(set_.FirstLayoutSignposts().IsOpen());
    EXPECT_EQ(set_.Areas().GetAreaName(&set_, map_.E(map_.country)), L"Germany");

    // Close keeps the mask; a second open of a bare map rewrites only the bits it tries.
    set_.Close();
    EXPECT_EQ(mask_, kAllFiles);
    EXPECT_FALSE(set_.PoiDescriptions().IsOpen());
    for (const wchar_t* name : {L"POIDescription.fsx", L"EntryPoints.fsr", L"TimeZone.fsx"}) {
        ASSERT_TRUE(platform::DeleteFile(kDir + L"\\" + name));
    }
    ASSERT_TRUE(OpenSet());
    EXPECT_EQ(mask_, kAllFiles & ~(filemask::kEntryPoints | filemask::kTimeZones));
}

TEST_F(MapFileSetTest, FileVersionMismatchesCloseTheirFile) {
    WriteOptionalFiles();
    struct Case {
        const char* versions;
        uint32_t cleared;
        int code;
    };
    const Case cases[] = {
        {"PoiInfoVersion=0\r\n", filemask::kPoiDescriptions, 35},
        {"EntryPointsVersion=1\r\n", filemask::kEntryPoints, 32},
        {"FsrHousenumberVersion=2\r\n", filemask::kHouseNumbers, 33},
        {"AdasVersion=1\r\n", filemask::kAdas, 40},
        {"LaneInfoVersion=1\r\n", filemask::kLaneConnectivity, 36},
        {"JunctionViewVersion=1\r\n", filemask::kJunctionViews, 42},
        {"TimezoneInfoVersion=1\r\n", filemask::kTimeZones, 37},
        {"CountriesVersion=1\r\n", filemask::kCountries, 38},
        {"FederalStatesVersion=1\r\n", filemask::kFederalStates, 39},
        {"SignPostVersion=0\r\n", 0, 0},  // the first layout is not checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versions);
        std::string versions = std::string("[FileVersions]\r\nMapAidVersion=1\r\n") + c.versions;
        for (const char* kept : {"PoiInfoVersion=1\r\n", "JunctionViewVersion=2\r\n"}) {
            if (std::string(c.versions).substr(0, 8) != std::string(kept).substr(0, 8)) versions += kept;
        }
        Write(L"MapInfo.txt", "[General]\r\nMapId=EU1\r\n" + versions);
        set_.Close();
        ClearThreadErrorInfo();
        mask_ = 0;
        ASSERT_TRUE(OpenSet());
        EXPECT_EQ(mask_, kAllFiles & ~c.cleared);
        if (c.code == 0) {
            EXPECT_EQ(Error(), nullptr);
            continue;
        }
        ASSERT_NE(Error(), nullptr);
        EXPECT_EQ(Error()->GetCode(), c.code);
        EXPECT_EQ(Error()->GetSeverity(), 1);
        EXPECT_EQ(Error()->GetComponent(), errc::kMapDatabase);
    }
}

TEST_F(MapFileSetTest, MissingVersionsCloseThePoiDescriptions) {
    WriteOptionalFiles();
    Write(L"MapInfo.txt", "[FileVersions]\r\nMapAidVersion=1\r\nJunctionViewVersion=2\r\n");
    ASSERT_TRUE(OpenSet());
    EXPECT_EQ(mask_ & filemask::kPoiDescriptions, 0u);
    EXPECT_FALSE(set_.PoiDescriptions().IsOpen());
    ASSERT_NE(Error(), nullptr);
    EXPECT_EQ(Error()->GetCode(), 35);
    EXPECT_EQ(Error()->GetSeverity(), 1);
}

TEST_F(MapFileSetTest, SecondSignpostLayoutNeedsVersionOne) {
    Write(L"SignpostInfo.fsx", KeyedFsx({IdRecord(5)}));
    WriteInfo("[DB]\r\nSignpostNumSegm=2\r\n");
    ASSERT_TRUE(OpenSet());
    EXPECT_FALSE(set_.UsesFirstSignpostLayout());
    EXPECT_TRUE(set_.SecondLayoutSignposts().IsOpen());
    EXPECT_FALSE(set_.FirstLayoutSignposts().IsOpen());
    EXPECT_NE(mask_ & filemask::kSignposts, 0u);

    set_.Close();
    Write(L"MapInfo.txt", "[FileVersions]\r\nMapAidVersion=1\r\nSignPostVersion=0\r\n[DB]\r\nSignpostNumSegm=2\r\n");
    ASSERT_TRUE(OpenSet());
    EXPECT_FALSE(set_.SecondLayoutSignposts().IsOpen());
    EXPECT_EQ(mask_ & filemask::kSignposts, 0u);
    EXPECT_EQ(Error()->GetCode(), 34);
}

TEST_F(MapFileSetTest, RequiredFiles) {
    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\Cookie2Country.fsr"));
    EXPECT_FALSE(OpenSet());
    EXPECT_EQ(Error()->GetCode(), MapFileSet::kNoCookieCountries);
    EXPECT_EQ(Error()->GetSeverity(), 2);
    set_.Close();
    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\Cookie2Plz.fsr"));
    EXPECT_FALSE(OpenSet());
    EXPECT_EQ(Error()->GetCode(), MapFileSet::kNoPostalCodes);
    set_.Close();
    ClearThreadErrorInfo();
    EXPECT_TRUE(OpenSet(false, true));
    set_.Close();

    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\ETypeI.fsr"));
    EXPECT_FALSE(OpenSet(false, false));
    EXPECT_EQ(Error()->GetCode(), 11);
    set_.Close();
    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\EAreaI.tre"));
    EXPECT_FALSE(OpenSet(false, false));
}

TEST_F(MapFileSetTest, IdentityOnlyOpensThePoiDescriptions) {
    const std::wstring bare = L"\\maps\\bare";
    root_.WriteFile(bare + L"\\POIDescription.fsx", KeyedFsx({IdRecord(5)}));
    ASSERT_TRUE(set_.Open(bare + L"\\europe", mask_, info_, true, false, nullptr));
    EXPECT_EQ(mask_, filemask::kPoiDescriptions);
    EXPECT_TRUE(set_.PoiDescriptions().IsOpen());
    set_.Close();
    mask_ = 0;
    ASSERT_TRUE(set_.Open(L"\\maps\\none\\europe", mask_, info_, true, false, nullptr));
    EXPECT_EQ(mask_, 0u);
}

TEST_F(MapFileSetTest, PostalCodes) {
    ASSERT_TRUE(OpenSet());
    std::wstring code;
    ASSERT_TRUE(set_.GetPostalCode(100, 0x0000, code));
    EXPECT_EQ(code, L"10115");
    ASSERT_TRUE(set_.GetPostalCode(150, 0x0500, code));  // slot 5, record bytes 84 to 99
    EXPECT_EQ(code, L"80331");
    ASSERT_TRUE(set_.GetPostalCode(150, 0x0100, code));
    EXPECT_EQ(code, L"");
    EXPECT_FALSE(set_.GetPostalCode(99, 0, code));      // below the first cookie
    EXPECT_FALSE(set_.GetPostalCode(100, 0x3F00, code));  // slot 63 lies outside the record
    EXPECT_FALSE(set_.GetPostalCode(100, 0x0600, code));
    EXPECT_EQ(code, L"");
}

TEST_F(MapFileSetTest, EntryPointsAndJunctionViews) {
    Write(L"EntryPoints.fsr",
          Keyed({4, 6, 6}, 12, {IdRecord(7, {1, 0, 0, 0, 2, 0, 0, 0}), IdRecord(7, {3, 0, 0, 0, 4, 0, 0, 0}),
                                IdRecord(8, {5, 0, 0, 0, 6, 0, 0, 0})})
              .Build());
    Write(L"JunctionView.fsr",
          JunctionViews({JunctionRecord(5, {}), JunctionRecord(6, {{-1, "", 0}, {17, "PIC17", 99}, {-1, "", 0},
                                                                   {18, "ABCDEFGHIJKLMNOPQ", 7}})})
              .Build());
    ASSERT_TRUE(OpenSet());
    std::vector<std::pair<int32_t, int32_t>> points;
    EXPECT_TRUE(set_.GetEntryPoints(7, points));
    EXPECT_EQ(points, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {3, 4}}));
    points.clear();
    EXPECT_FALSE(set_.GetEntryPoints(9, points));

    std::vector<JunctionViewEntry> views{JunctionViewEntry()};
    EXPECT_TRUE(set_.GetJunctionViews(5, views));  // all four slots unused
    EXPECT_TRUE(views.empty());
    ASSERT_TRUE(set_.GetJunctionViews(6, views));
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].viewNumber, 17);
    EXPECT_EQ(views[0].pictureName, "PIC17");
    EXPECT_EQ(views[0].viewValue, 99);
    EXPECT_EQ(views[0].valueA, 11);
    EXPECT_EQ(views[0].valueC, 33);
    EXPECT_TRUE(views[0].flagD);
    EXPECT_EQ(views[1].pictureName, "ABCDEFGHIJKLMNOP");  // 16 bytes without terminator
    EXPECT_FALSE(set_.GetJunctionViews(4, views));

    set_.Close();
    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\EntryPoints.fsr"));
    ASSERT_TRUE(OpenSet());
    ClearThreadErrorInfo();
    EXPECT_FALSE(set_.GetEntryPoints(7, points));
    EXPECT_EQ(Error()->GetCode(), MapFileSet::kNoEntryPoints);
    points = {{1, 1}};
    EXPECT_TRUE(set_.GetEntryPoints(7, points));  // the caller's list is kept
}

TEST_F(MapFileSetTest, ShortJunctionRecordsKeepToTheirBytes) {
    // A record with room for the first slot only.
    std::vector<uint8_t> record = JunctionRecord(6, {{1, "A", 2}, {3, "B", 4}});
    record.resize(20 + 136);
    Write(L"JunctionView.fsr", Keyed({4, 12, 9, 8}, 156, {record}).Build());
    ASSERT_TRUE(OpenSet());
    std::vector<JunctionViewEntry> views;
    ASSERT_TRUE(set_.GetJunctionViews(6, views));
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].viewNumber, 1);
}

std::vector<uint8_t> LaneRecord(int32_t from, int32_t to, const std::string& text) {
    ByteWriter w;
    w.I32(from).I32(to).I32(0).I32(2).I32(2).I32(3).I32(3).Str(text).U8(0);
    return w.Data();
}

TEST_F(MapFileSetTest, LaneConnectivity) {
    Write(L"LaneConnectivity.fsx", KeyedFsx({LaneRecord(5, 6, "|LAC|1/1;2/2"), LaneRecord(5, 7, "|LAC|2/1"),
                                             LaneRecord(9, 10, "|LAC|7/1"), IdRecord(11, {1, 0, 0, 0})}));
    ASSERT_TRUE(OpenSet());
    std::vector<LaneConnectivityRecordPtr> lanes;
    ASSERT_TRUE(set_.GetLaneConnectivity(5, lanes));
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_EQ(lanes[0].ToId(), 6u);
    EXPECT_EQ(lanes[1].Connections(2), 1u);
    lanes.clear();
    EXPECT_TRUE(set_.GetLaneConnectivity(4, lanes));
    EXPECT_TRUE(lanes.empty());

    EXPECT_FALSE(set_.GetLaneConnectivity(9, lanes));
    ASSERT_NE(Error(), nullptr);
    EXPECT_EQ(Error()->GetCode(), MapFileSet::kInvalidLaneRecord);
    EXPECT_EQ(Error()->GetSeverity(), 1);
    EXPECT_STREQ(Error()->GetDescription(), L", fromId=9, toId=10");
    EXPECT_TRUE(lanes.empty());
    EXPECT_FALSE(set_.GetLaneConnectivity(11, lanes));  // cut short
}

TEST_F(MapFileSetTest, TimeZonesAndHouseNumbers) {
    WriteOptionalFiles();
    ASSERT_TRUE(OpenSet());
    TimeZoneInfoPtr zone;
    ASSERT_TRUE(set_.GetTimeZone(5, zone));
    EXPECT_STREQ(zone.GetName(), "CET");
    EXPECT_FALSE(set_.GetTimeZone(6, zone));

    HouseNumberRecord numbers;
    ASSERT_TRUE(set_.GetHouseNumbers(9, numbers, 100));
    EXPECT_EQ(numbers.left.size(), 1u);
    EXPECT_FALSE(set_.GetHouseNumbers(8, numbers, 100));

    // Without "HouseNumbers.fsr" the compact files answer.
    set_.Close();
    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\HouseNumbers.fsr"));
    testsupport::DcrFileWriter one(1);
    one.Set(200, 0x11, {1, 9, 2, 8});
    Write(L"Hn1Byte.dcr", one.Build());
    Write(L"Hn2Byte.dcr", testsupport::DcrFileWriter(2).Build());
    mask_ = 0;
    ASSERT_TRUE(OpenSet());
    EXPECT_NE(mask_ & filemask::kHouseNumbers, 0u);
    ASSERT_TRUE(set_.GetHouseNumbers(200, numbers, 100));
    EXPECT_EQ(numbers.right.size(), 2u);

    set_.Close();
    ASSERT_TRUE(platform::DeleteFile(kDir + L"\\Hn1Byte.dcr"));
    ASSERT_TRUE(OpenSet());
    EXPECT_EQ(mask_ & filemask::kHouseNumbers, 0u);
    ClearThreadErrorInfo();
    EXPECT_FALSE(set_.GetHouseNumbers(200, numbers, 100));
    EXPECT_EQ(Error()->GetCode(), 19);
    EXPECT_EQ(numbers.wide, 1u);
}

class JunctionViewFolderTest : public MapFileSetTest {
protected:
    // A ".jct" archive in the kind's folder holding the views and the folder's "jvInfo.txt".
    void WriteJct(const std::wstring& kind, const std::string& mapId, int version) {
        SfsArchiveWriter jct;
        jct.AddFile("JunctionView.fsr", JunctionViews({JunctionRecord(42, {{1, "JCT", 0}})}).Build());
        jct.AddFile("jvInfo.txt", "[General]\r\nMapId=" + mapId + "\r\n[FileVersions]\r\nJunctionViewVersion=" +
                                      std::to_string(version) + "\r\n");
        root_.WriteFile(kDir + L"\\" + kind + L"\\europe.jct", jct.Build());
    }
    int32_t FirstViewKey() {
        std::vector<JunctionViewEntry> views;
        for (int32_t key : {5, 42}) {
            if (set_.GetJunctionViews(key, views)) return key;
        }
        return -1;
    }
};

TEST_F(JunctionViewFolderTest, KindsInOrder) {
    Write(L"JunctionView.fsr", JunctionViews({JunctionRecord(5, {})}).Build());
    for (const wchar_t* kind : {L"Scenarix", L"JunctionView"}) {
        SCOPED_TRACE(std::string(kind, kind + std::wcslen(kind)));
        WriteJct(kind, "EU1", 2);
        set_.Close();
        Write(L"MapInfo.txt", "[General]\r\nMapId=EU1\r\n[FileVersions]\r\nMapAidVersion=1\r\nPoiInfoVersion=1\r\n");
        ClearThreadErrorInfo();
        ASSERT_TRUE(OpenSet(false, false, kOriginal.c_str()));
        EXPECT_TRUE(set_.JunctionViewsFromFolder());
        EXPECT_EQ(set_.JunctionViewPath(), kDir + L"\\" + kind + L"\\JunctionView.fsr");
        EXPECT_EQ(FirstViewKey(), 42);
        EXPECT_NE(mask_ & filemask::kJunctionViews, 0u);  // the map's own version is not asked
        // The plain-file attempt before the archive may leave a reader error; no version error.
        EXPECT_TRUE(Error() == nullptr || Error()->GetComponent() != errc::kMapDatabase);
    }
    set_.Close();
    EXPECT_FALSE(SfsArchiveMount().IsMounted(kDir + L"\\JunctionView\\europe.jct"));
}

TEST_F(JunctionViewFolderTest, ForeignFolderFallsBackToTheMapFolder) {
    Write(L"JunctionView.fsr", JunctionViews({JunctionRecord(5, {})}).Build());
    WriteJct(L"JunctionView", "OTHER", 2);
    Write(L"MapInfo.txt", "[General]\r\nMapId=EU1\r\n[FileVersions]\r\nMapAidVersion=1\r\nJunctionViewVersion=2\r\n");
    ASSERT_TRUE(OpenSet(false, false, kOriginal.c_str()));
    EXPECT_FALSE(set_.JunctionViewsFromFolder());
    EXPECT_EQ(FirstViewKey(), 5);
    EXPECT_TRUE(SfsArchiveMount().IsMounted(kDir + L"\\JunctionView\\europe.jct"));  // stays until Close

    // The map folder's file is checked against the map's version.
    set_.Close();
    WriteJct(L"JunctionView", "EU1", 1);  // the folder's own version is wrong too
    Write(L"MapInfo.txt", "[General]\r\nMapId=EU1\r\n[FileVersions]\r\nMapAidVersion=1\r\n");
    ASSERT_TRUE(OpenSet(false, false, kOriginal.c_str()));
    EXPECT_FALSE(set_.JunctionViewsFromFolder());
    EXPECT_EQ(mask_ & filemask::kJunctionViews, 0u);
    EXPECT_EQ(Error()->GetCode(), 42);
}

TEST_F(JunctionViewFolderTest, PathsWithoutAnArchive) {
    const std::wstring longPath = kDir + L"\\" + std::wstring(600, L'x') + L".map";
    const wchar_t* originals[] = {nullptr, kOriginal.c_str(), longPath.c_str(), L"noseparator", L""};
    for (const wchar_t* original : originals) {
        set_.Close();
        ASSERT_TRUE(OpenSet(false, true, original));
        EXPECT_FALSE(set_.JunctionViewsFromFolder());
        EXPECT_EQ(set_.JunctionViewPath(), kDir + L"\\JunctionView.fsr");
    }
}

TEST_F(MapFileSetTest, ArchiveMapReachesItsEntries) {
    SfsArchiveWriter archive;
    archive.AddFile("MapInfo.txt", "[General]\r\nMapId=AR\r\n[FileVersions]\r\nJunctionViewVersion=2\r\n"
                                   "[SEPARATOR]\r\nEndFlag=33\r\n[DB]\r\nSignpostNumSegm=1\r\n");
    archive.AddFile("Cookie2Plz.fsr", PostalCodes({{1, {"99999"}}, {1000, {"11111"}}}).Build());
    archive.AddFile("Cookie2Country.fsr", Keyed({4, 3, 3}, 8, {IdRecord(1, {1, 0, 2, 0})}).Build());
    archive.AddFile("JunctionView.fsr", JunctionViews({JunctionRecord(42, {})}).Build());
    archive.AddFile("SignpostInfo.fsx", KeyedFsx({IdRecord(5)}));
    root_.WriteFile(L"\\arch\\Europe.map", archive.Build());
    ASSERT_TRUE(GetSharedArchiveMount()->Mount(L"\\arch\\Europe.map"));
    mask_ = 0;
    ASSERT_TRUE(set_.Open(L"\\arch\\Europe", mask_, info_, false, true, nullptr));
    EXPECT_EQ(info_.mapId, L"AR");
    EXPECT_EQ(NameMarkers::End(), L'!');
    std::wstring code;
    ASSERT_TRUE(set_.GetPostalCode(3, 0, code));
    EXPECT_EQ(code, L"99999");
    EXPECT_NE(mask_ & filemask::kJunctionViews, 0u);  // through the archive fallback
    EXPECT_FALSE(set_.UsesFirstSignpostLayout());
    EXPECT_FALSE(set_.SecondLayoutSignposts().IsOpen());  // closed again: version 0, not 1
    EXPECT_EQ(mask_ & filemask::kSignposts, 0u);
    EXPECT_EQ(Error()->GetCode(), 34);
}

}  // namespace
