/*
 * Checks what MapInfoFile makes of the MapInfo.txt that lies beside a map: whether the import
 * versions in it are accepted, and how its entries fill a MapInfoRecord. The import tests write
 * the text, clear the thread's error record, run the check and then read the error code back,
 * because a refusal is explained only through that record. The last tests cover the pure text
 * helpers for codes, paths and version numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/mapinfo/MapInfoFile.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::LastErrorCode;

const std::wstring kMap = L"\\Card\\Maps\\Europe.map";

class MapInfoFileTest : public ::testing::Test {
protected:
    // The error record belongs to the thread and outlives a test, so a code left by an earlier
    // test would otherwise be read as this one's.
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    void WriteInfo(const std::string& text) { root_.WriteFile(L"\\Card\\Maps\\MapInfo.txt", text); }
    bool Check() {
        // Only the map's path is passed; the check itself looks for MapInfo.txt in the same
        // folder, which is where WriteInfo puts it.
        return MapInfoFile::CheckImportVersions(kMap.c_str(), MapInfoFile::kDatabaseVersion, MapInfoFile::kSecondMajor,
                                                MapInfoFile::kExpectedProject);
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST_F(MapInfoFileTest, ImportCheck) {
    struct Case {
        const char* text;
        bool accepted;
        int code;
    };
    // Only the major part counts: "6.1.3" is cut to "6" and passes, while "60.1" is cut to "60"
    // and is refused, so this is no prefix comparison. The post-import version may have major 5 or
    // 6 and may stand under [PostImport] or [POIImportConsole]. A wrong or absent version gives
    // code 23; a foreign project name gives 28 even when both versions fit.
    const Case cases[] = {
        {"[MapImport]\r\nVersion=6.1.3\r\n[PostImport]\r\nVersion=5.0\r\n", true, 0},
        {"[MapImport]\r\nVersion=6.1\r\n[POIImportConsole]\r\nVersion=5.2\r\n", true, 0},
        {"[MapImport]\r\nVersion=6\r\n[PostImport]\r\nVersion=6\r\n", true, 0},  // no '.'
        {"[MapImport]\r\nVersion=7.0\r\n[PostImport]\r\nVersion=6.0\r\n", false, 23},
        {"[MapImport]\r\nVersion=6.0\r\n", false, 23},  // the post-import version must match too
        {"[MapImport]\r\nVersion=6.1\r\n[PostImport]\r\nVersion=6.0\r\nProjectName=X\r\n", false, 28},
        {"[MapImport]\r\nVersion=60.1\r\n[PostImport]\r\nVersion=6.0\r\n", false, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteInfo(c.text);
        // An accepted row expects code 0, which holds only if the code of a refused row before it
        // is gone.
        ClearThreadErrorInfo();
        EXPECT_EQ(Check(), c.accepted);
        EXPECT_EQ(LastErrorCode(), c.code);
        if (c.code != 0) {
            EXPECT_EQ(GetThreadErrorInfo()->GetComponent(), errc::kMapDatabase);
            EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 2);
        }
    }
}

TEST_F(MapInfoFileTest, MissingFileIsRefused) {
    // Nothing was written, so the file is absent. The code is the same 23 as for a wrong version,
    // and a caller cannot tell the two apart by it.
    EXPECT_FALSE(Check());
    EXPECT_EQ(LastErrorCode(), 23);
}

TEST_F(MapInfoFileTest, RecordFromTheFile) {
    WriteInfo(
        "[General]\r\nName=Europe\r\nMapId=EU-42\r\nProduced=2009-03\r\n[DB]\r\nProvider=Acme\r\nCoord=NA\r\n"
        "[Import]\r\nBytes=BigEndian\r\n");
    MapInfoRecord info;
    info.provider = L"old";
    MapInfoFile::ReadMapInfo(info, MapInfoFile::PathBeside(kMap));
    EXPECT_EQ(info.name, L"Europe");
    EXPECT_EQ(info.mapId, L"EU-42");
    EXPECT_EQ(info.produced, L"2009-03");
    EXPECT_EQ(info.provider, L"Acme");
    EXPECT_EQ(info.coordinateSystem, 1);
    EXPECT_EQ(info.byteOrder, 1);

    // Reading a missing file resets the record filled above; no old value survives. The two codes
    // go to -1 because 0 is a real value, the one for "E" and for "LittleEndian".
    MapInfoFile::ReadMapInfo(info, L"\\Card\\Nowhere\\MapInfo.txt");
    EXPECT_EQ(info.name, L"");
    EXPECT_EQ(info.provider, L"");
    EXPECT_EQ(info.coordinateSystem, -1);
    EXPECT_EQ(info.byteOrder, -1);
}

TEST(MapInfoCodes, CompareWithCase) {
    // The whole text must be equal, case and blanks included: "e" and "E " both give -1.
    const std::pair<const wchar_t*, int> coords[] = {{L"E", 0}, {L"NA", 1}, {L"EA", 2}, {L"e", -1}, {L"", -1},
                                                     {L"E ", -1}};
    for (const auto& [text, code] : coords) EXPECT_EQ(MapInfoFile::CoordinateSystemCode(text), code) << text;
    EXPECT_EQ(MapInfoFile::ByteOrderCode(L"LittleEndian"), 0);
    EXPECT_EQ(MapInfoFile::ByteOrderCode(L"BigEndian"), 1);
    EXPECT_EQ(MapInfoFile::ByteOrderCode(L"littleendian"), -1);
    EXPECT_EQ(MapInfoFile::ByteOrderCode(L""), -1);
}

TEST(MapInfoPaths, FolderAndMajorPart) {
    EXPECT_EQ(MapInfoFile::PathBeside(L"\\Card\\Maps\\Europe"), L"\\Card\\Maps\\MapInfo.txt");
    // Either kind of slash ends the folder, but the separator before the file name is always
    // written as a backslash.
    EXPECT_EQ(MapInfoFile::PathBeside(L"\\Card/Maps/Europe"), L"\\Card/Maps\\MapInfo.txt");
    EXPECT_EQ(MapInfoFile::MajorPart(L"6.1.3"), L"6");
    EXPECT_EQ(MapInfoFile::MajorPart(L"6"), L"6");
    EXPECT_EQ(MapInfoFile::MajorPart(L""), L"");
}

}  // namespace
