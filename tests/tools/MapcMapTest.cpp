/*
 * Compiles the demo region and reads the result back through the engine's own readers, first as
 * loose files in a folder and then as one packed archive. The compiled map is shared by the whole
 * process and const, so a test that needs a damaged map edits a copy. Expected values come from
 * two manifests: the region's lists the towns and streets that must exist, the compiler's gives
 * the ids, codes and names it assigned. The database has to agree with both. Files must be written
 * to the device root before the database opens them, and the fixture closes the database and
 * unmounts the archives after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/mapdb/mapinfo/MapInfoFile.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "tests/tools/MapcMapFixture.h"

namespace {

using maptoolstest::Demo;

using maptoolstest::ManifestRows;

std::wstring W(const std::string& utf8) { return platform::Utf8ToWide(utf8); }

// The five fields after the keyword of a "segment" row, in column order.
struct SegmentRow {
    int32_t id;
    int code;
    std::string name, town, postcode;
};

std::vector<SegmentRow> Segments(const std::string& manifest) {
    std::vector<SegmentRow> out;
    // Only rows of exactly six fields count. An empty postcode at the end of a line still does,
    // because ManifestRows pushes the last field even when nothing follows the final tab.
    for (const auto& r : ManifestRows(manifest))
        if (r.size() == 6 && r[0] == "segment") out.push_back({std::stoi(r[1]), std::stoi(r[2]), r[3], r[4], r[5]});
    return out;
}

// The plain name of a road's name text: the part before its route numbers and alternates.
std::string PlainName(const std::string& text) { return text.substr(0, text.find_first_of("/\\")); }

class MapcDemoMap : public maptoolstest::MapDeviceFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the shared map
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(Demo().map.ok);
        ASSERT_EQ(Demo().diag.errors, 0u);
    }
    void OpenFolder() {
        WriteFolder(Demo().map);
        ASSERT_TRUE(db_.Open(LevelPath(Demo().desc).c_str(), 0));
    }
    // Without a recorded error this returns a record whose numbers are all zero, so a test that
    // expects component 11 fails on the comparison instead of reading through a null pointer.
    static const IErrorInfo& LastError() {
        static const ErrorInfo none(0, 0, 0, L"", L"", 0);
        const IErrorInfo* info = GetThreadErrorInfo();
        return info != nullptr ? *info : none;
    }
};

TEST_F(MapcDemoMap, OpensAsFolderAndAsArchiveWithTheDescriptionsIdentity) {
    WriteFolder(Demo().map);
    root_.WriteFile(kArchive, mapc::PackMap(Demo().map));
    // Both forms pass through the same checks on the same database object, which is why each round
    // ends with Close.
    for (const std::wstring& path : {LevelPath(Demo().desc), std::wstring(kArchive)}) {
        SCOPED_TRACE(platform::WideToUtf8(path));
        if (path != kArchive) {
            EXPECT_TRUE(MapInfoFile::CheckImportVersions(path.c_str(), MapDatabase::kVersion, L"5", L""));
        }
        ASSERT_TRUE(db_.Open(path.c_str(), 0));
        const uint32_t mask = db_.GetFileMask();
        const uint32_t written =
            filemask::kCountries | filemask::kFederalStates | filemask::kPoiDescriptions | filemask::kHouseNumbers;
        // All four bits must be set; comparing with zero would already pass with one of them. The
        // next mask is the opposite case, where a single set bit fails.
        EXPECT_EQ(mask & written, written);
        const uint32_t notWritten = filemask::kAdas | filemask::kSignposts |
                                    filemask::kEntryPoints | filemask::kLaneConnectivity | filemask::kJunctionViews |
                                    filemask::kTimeZones;
        EXPECT_EQ(mask & notWritten, 0u);
        EXPECT_TRUE(db_.HasAreaDatabase());
        EXPECT_EQ(db_.GetTypeName(1070), L"Residential Street");
        const MapInfoRecord info = db_.GetMapInfo(nullptr);
        EXPECT_EQ(info.name, L"Demo Land Tavo");
        EXPECT_EQ(info.mapId, L"DemoLandTavo");
        EXPECT_EQ(info.coordinateSystem, 0);
        EXPECT_EQ(info.byteOrder, 0);
        // The region lies around 48.1 N, 10.0 E.
        const GeoRect bounds = db_.GetBounds();
        // x is the longitude and y the latitude, both in degrees.
        EXPECT_NEAR(bounds.x0, 10.0, 0.01);
        EXPECT_NEAR(bounds.y0, 48.1, 0.02);
        db_.Close();
    }
}

TEST_F(MapcDemoMap, EveryStreetReadsBackWithCodesNamesAreasAndPostalCodes) {
    OpenFolder();
    const auto region = ManifestRows(maptoolstest::ReadAll(maptoolstest::DemoManifestPath()));
    std::map<std::string, std::string> postcodes;  // town -> code
    std::vector<std::pair<std::string, std::string>> streets;
    for (const auto& r : region) {
        if (r.size() >= 3 && r[0] == "town") postcodes[r[1]] = r[2];
        if (r.size() == 3 && r[0] == "street") streets.emplace_back(r[1], r[2]);
    }
    // Keeps the loop below from passing on an empty or truncated manifest.
    ASSERT_GE(streets.size(), 90u);
    const std::vector<SegmentRow> segments = Segments(Demo().map.manifest);
    std::map<std::string, int32_t> stateOf;  // municipality name -> its parent's id
    std::map<int32_t, std::string> adminNames;
    for (const auto& r : ManifestRows(Demo().map.manifest))
        if (r.size() == 6 && r[0] == "admin") adminNames[std::stoi(r[1])] = r[3];
    for (const auto& [town, street] : streets) {
        SCOPED_TRACE(town + " " + street);
        size_t found = 0;
        for (const SegmentRow& s : segments) {
            // The town is compared too, since two towns may have a street of the same name. A
            // segment named "Hauptweg/B 30" matches the street "Hauptweg".
            if (PlainName(s.name) != street || s.town != town) continue;
            ++found;
            const ElementType type = db_.ReadElementType(s.id);
            EXPECT_EQ(type.typeCode, s.code);
            std::wstring text;
            ASSERT_TRUE(db_.GetNames().GetName(type.nameRef, text, false));
            // The map stores the whole text with route numbers and alternates, so it is compared
            // with the segment's name and not with the plain street name.
            EXPECT_EQ(text, W(s.name));
            IMapElementPtr element = db_.GetElement(s.id);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->GetPostalCode(), W(postcodes[town]));
            const AreaId area = db_.GetElementAreaId(s.id);
            EXPECT_EQ(db_.GetAreaName(area), W(town));
            EXPECT_EQ(db_.GetAreaType(area), 5);
            // Goes from the segment's own area, of type 5, to the areas of type 8 that belong to
            // it; there must be exactly one.
            const std::vector<AreaId> states = db_.GetAreasOfType(area, 8);
            ASSERT_EQ(states.size(), 1u);
            EXPECT_EQ(db_.GetAreaName(states[0]), W("Baden-Württemberg"));
            EXPECT_EQ(db_.GetCountryCode(s.id), 17);
        }
        // A street the compiler dropped would skip every check in the loop, so the count is what
        // reports it.
        EXPECT_GE(found, 1u);
    }

    // A town's box holds all of its segments and none of another town's.
    for (const auto& [town, code] : postcodes) {
        SCOPED_TRACE(town);
        AreaId area = -1;
        for (const auto& [id, name] : adminNames)
            if (name == town) area = id;
        ASSERT_NE(area, -1);
        std::set<int32_t> inBox;
        IElementIteratorPtr it = db_.GetElements(db_.GetAreaRect(area), 1000, 2000);
        ASSERT_NE(it, nullptr);
        // The iterator already stands on its first element, so it is tested before the first Next;
        // an empty result leaves the set empty.
        for (bool more = it->IsValid(); more; more = it->Next()) inBox.insert(it->Current()->GetId());
        size_t own = 0;
        for (const SegmentRow& s : segments) {
            if (s.town == town) {
                ++own;
                EXPECT_EQ(inBox.count(s.id), 1u) << s.name;
            } else if (postcodes.count(s.town) != 0) {
                EXPECT_EQ(inBox.count(s.id), 0u) << s.town << " " << s.name;
            }
        }
        EXPECT_GE(own, 20u);
    }
}

TEST_F(MapcDemoMap, TheRequiredFilesAndTheImportVersionsDecideTheOpen) {
    struct Case {
        const char* what;
        std::string omit;
        std::string mapInfoFrom, mapInfoTo;
        int code;
    };
    // Each case spoils one thing and expects its own error code. The last one changes both version
    // entries with a single replacement, so the text to find spans the section header between
    // them.
    const Case cases[] = {
        {"no postal codes", "Cookie2Plz.fsr", "", "", 12},
        {"no cookie countries", "Cookie2Country.fsr", "", "", 13},
        {"import 7.0", "", "Version=6.0.1\r\n[PostImport]\r\nVersion=6.0.1", "Version=7.0\r\n[PostImport]\r\nVersion=7.0", 23},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Demo() is shared with the other tests, so files are removed and edited in a copy.
        mapc::CompiledMap copy = Demo().map;
        copy.files.erase(std::remove_if(copy.files.begin(), copy.files.end(), [&](const auto& f) { return f.first == c.omit; }),
                         copy.files.end());
        for (auto& [name, bytes] : copy.files) {
            if (name != "MapInfo.txt" || c.mapInfoFrom.empty()) continue;
            std::string text(bytes.begin(), bytes.end());
            const size_t at = text.find(c.mapInfoFrom);
            // Proves that the text was there to replace; otherwise the case would not test a
            // changed version.
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.mapInfoFrom.size(), c.mapInfoTo);
            // The new text may differ in length: 6.0.1 to 7.0, twice, makes the file four bytes
            // shorter.
            bytes.assign(text.begin(), text.end());
        }
        // Every case gets a new folder, Demo1 to Demo3. In a shared one, the Cookie2Country.fsr
        // written by the first case would still be there when the second case leaves it out.
        const std::wstring folder = std::wstring(kFolder) + std::to_wstring(++n);
        WriteFolder(copy, folder);
        // An error left from the previous case must not be taken for this one's.
        ClearThreadErrorInfo();
        EXPECT_FALSE(db_.Open(LevelPath(Demo().desc, folder).c_str(), 0));
        EXPECT_FALSE(db_.IsOpen());
        EXPECT_EQ(LastError().GetComponent(), 11);
        EXPECT_EQ(LastError().GetCode(), c.code);
        EXPECT_EQ(LastError().GetSeverity(), 2);
    }
}

TEST_F(MapcDemoMap, LevelFileNamesOneMapForTheDatabaseAndTheRenderer) {
    WriteFolder(Demo().map);
    const std::wstring level = LevelPath(Demo().desc);
    LevelProfile profile(level.c_str(), 0, nullptr);
    ASSERT_TRUE(profile.NextLevel());
    std::wstring renderer;
    // Reads the same entry directly from the file. This yields the bare file name, while MapFile
    // returns it joined to the level file's folder.
    ProfileGetString(renderer, L"PDA_Profile", L"Level_0", level, L"");
    EXPECT_EQ(profile.MapFile(), std::wstring(kFolder) + L"\\" + renderer);
    EXPECT_EQ(renderer, L"DemoLandTavo.rid");
    EXPECT_EQ(profile.RidCache(), 50);
    EXPECT_EQ(profile.DatCache(), 10);
    // The demo map is compiled with one road level, so there is no second entry.
    EXPECT_FALSE(profile.NextLevel());
}

TEST_F(MapcDemoMap, CompilationsAreIdenticalAndTheArchiveHoldsTheFolder) {
    const std::string region = maptoolstest::DataPath("region/demo.region");
    // A second full compilation with the default single level, as Demo() has, so that any
    // difference comes from the compiler and not from its settings.
    auto again = maptoolstest::CompileSource(mapc::MemorySource(maptoolstest::ReadAll(maptoolstest::DemoOsmPath())),
                                             maptoolstest::DemoOsmPath(), maptoolstest::ReadAll(region), region);
    ASSERT_TRUE(again->map.ok);
    // The files are a sequence of name and bytes, so their order has to match as well.
    EXPECT_EQ(again->map.files, Demo().map.files);
    EXPECT_EQ(again->map.manifest, Demo().map.manifest);
    const std::vector<uint8_t> archive = mapc::PackMap(Demo().map);
    EXPECT_EQ(mapc::PackMap(again->map), archive);

    root_.WriteFile(kArchive, archive);
    SfsArchiveMount mount(kArchive);
    ASSERT_TRUE(mount.IsMounted(kArchive));
    std::vector<std::string> names;
    ASSERT_TRUE(SFS_GetFileNames(kArchive, names));
    // Together with opening each file by name below, the equal count shows that the archive has no
    // extra entries.
    EXPECT_EQ(names.size(), Demo().map.files.size());
    for (const auto& [name, bytes] : Demo().map.files) {
        SCOPED_TRACE(name);
        // An entry is opened as if it lay beside the archive; the archive's own name is not part
        // of the path.
        const std::wstring entry = L"\\Card\\Maps\\" + std::wstring(name.begin(), name.end());
        platform::Handle handle = SFS_OpenFile(entry.c_str(), platform::kGenericRead, platform::kShareRead, nullptr,
                                               static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
        ASSERT_NE(handle, kSfsInvalidHandle);
        std::vector<uint8_t> read;
        // Files larger than the buffer arrive in pieces, 10000 bytes in at least three reads,
        // until a read returns no bytes.
        uint8_t buffer[4096];
        uint32_t count = 0;
        while (SFS_Read(handle, buffer, sizeof buffer, &count, nullptr) && count > 0) read.insert(read.end(), buffer, buffer + count);
        SFS_Close(handle);
        EXPECT_EQ(read, bytes);
    }
}

}  // namespace
