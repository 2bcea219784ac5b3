// Map data locations from "RariDid.ini": archives, data folders, the dialogs and write-back.
#include "engine/mapdb/functionality/MapDataPaths.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/profile/Profile.h"
#include "platform/dialogs/FolderDialog.h"
#include "platform/dialogs/OpenFileDialog.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

namespace {

// Exercises MapDataPaths on an ini file and a small card that the tests write themselves. A test
// writes the ini before it constructs the object, then compares the getters and reads the ini back
// to see whether a path was stored. Dialogs don't appear: scripted answers stand in for the user,
// and the last request is kept for inspection. Those answers are shared state, so the fixture
// clears them at both ends of a test.
const std::wstring kIni = L"\\RariDid.ini";

class MapDataPathsTest : public SfsFixture {
protected:
    // An empty answer acts as a cancelled dialog, so a test that scripts nothing can't pick up a
    // path left by another.
    MapDataPathsTest() {
        platform::ScriptOpenFileAnswer(std::nullopt);
        platform::ScriptFolderAnswer(std::nullopt);
    }
    ~MapDataPathsTest() override {
        platform::ScriptOpenFileAnswer(std::nullopt);
        platform::ScriptFolderAnswer(std::nullopt);
    }

    void WriteIni(const std::string& text) const {
        Write(kIni, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // The kwa file decides whether the folder is accepted as map data; one byte of content is
    // enough for these tests.
    void WriteDataFolder(bool withKwa) const {
        if (withKwa) Write(L"\\Card\\Data\\kwa\\europe.rd", {1});
        Write(L"\\Card\\Data\\maps\\europe.lvl", {1});
        Write(L"\\Card\\Data\\tmc\\t.dat", {1});
    }
    // The empty default makes a missing key and an empty value look alike here.
    static std::wstring IniValue(const wchar_t* section, const wchar_t* key) {
        std::wstring value;
        ProfileGetString(value, section, key, kIni, L"");
        return value;
    }
};

TEST_F(MapDataPathsTest, MapArchiveGivesEveryFileAsItself) {
    Write(L"\\Card\\Europe.map", SfsArchiveWriter().AddFile("x.dat", "x").Build());
    WriteIni("[DB]\r\nFileName=\\Card\\Europe.map\r\n");
    MapDataPaths paths(kIni.c_str(), L"\\gps.ini");
    EXPECT_STREQ(paths.GetMapFile(), L"\\Card\\Europe.map");
    EXPECT_STREQ(paths.GetLevelFile(), L"\\Card\\Europe.map");
    EXPECT_STREQ(paths.GetKwaFile(), L"\\Card\\Europe.map");
    // For an archive both folders are its parent, with the separator kept at the end; a data
    // folder's tmc path has none.
    EXPECT_STREQ(paths.GetTmcFolder(), L"\\Card\\");
    EXPECT_STREQ(paths.GetMapFolder(), L"\\Card\\");
    EXPECT_STREQ(paths.GetSecondConfigFile(), L"\\gps.ini");
    EXPECT_EQ(paths.GetDriveRoot(), nullptr);
    EXPECT_TRUE(paths.GetWriteBack());
    EXPECT_FALSE(paths.IsDataFolderFile());
}

// However the folder is written, its files are joined with the device's separator alone.
TEST_F(MapDataPathsTest, DataFolderFindsItsFilesAndIsWrittenBack) {
    WriteDataFolder(true);
    for (const char* stored : {"\\Card\\Data\\", "\\Card\\Data", "\\Card\\Data/"}) {
        SCOPED_TRACE(stored);
        // Rewritten on each pass, because the pass before leaves the normalised path in the ini.
        WriteIni(std::string("[DB]\r\nFileName=") + stored + "\r\n");
        MapDataPaths paths(kIni.c_str(), L"");
        EXPECT_STREQ(paths.GetMapFile(), L"\\Card\\Data");
        EXPECT_STREQ(paths.GetKwaFile(), L"\\Card\\Data\\kwa\\europe.rd");
        EXPECT_STREQ(paths.GetLevelFile(), L"\\Card\\Data\\maps\\europe.lvl");
        EXPECT_STREQ(paths.GetTmcFolder(), L"\\Card\\Data\\tmc");
        EXPECT_TRUE(paths.IsDataFolderFile());
        // No setter was called: loading the paths is enough to store the normalised spelling.
        EXPECT_EQ(IniValue(L"DB", L"FileName"), L"\\Card\\Data");
    }
}

TEST_F(MapDataPathsTest, FolderWithoutKwaIsRefusedAndNothingWritten) {
    WriteDataFolder(false);
    WriteIni("[Other]\r\nA=1\r\n");
    MapDataPaths paths(kIni.c_str(), L"");
    // Taken after construction, so that only a write made by the refused SetMapFile would show.
    const std::vector<uint8_t> before = ReadFile(kIni);
    EXPECT_FALSE(paths.SetMapFile(L"\\Card\\Data\\"));
    EXPECT_EQ(ReadFile(kIni), before);
}

TEST_F(MapDataPathsTest, MissingKeysGiveEmptyPaths) {
    MapDataPaths paths(L"\\Missing.ini", L"");
    EXPECT_STREQ(paths.GetMapFile(), L"");
    EXPECT_STREQ(paths.GetKwaFile(), L"");
    EXPECT_STREQ(paths.GetTmcFolder(), L"");
    EXPECT_FALSE(paths.SetMapFile(nullptr));
    EXPECT_FALSE(paths.SetMapFile(L""));
    EXPECT_FALSE(paths.SetMapPath(L""));
}

TEST_F(MapDataPathsTest, BrowsingToALevelFileSelectsItsDataFolder) {
    WriteDataFolder(true);
    WriteIni("");
    MapDataPaths paths(kIni.c_str(), L"");
    // The chosen file lies two levels below the folder that is selected: maps\europe.lvl is
    // stripped from the path.
    platform::ScriptOpenFileAnswer(std::wstring(L"\\Card\\Data\\maps\\europe.lvl"));
    EXPECT_TRUE(paths.BrowseForMap());
    EXPECT_STREQ(paths.GetMapFile(), L"\\Card\\Data");
    EXPECT_EQ(IniValue(L"DB", L"FileName"), L"\\Card\\Data");
    const auto request = platform::LastOpenFileRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->title, L"Please select .map or .lvl file.");
    EXPECT_EQ(request->filter, (std::vector<std::wstring>{L"Maps ", L"*.map;*.lvl"}));

    // Cancelling reports false, which callers can tell from a selection.
    platform::ScriptOpenFileAnswer(std::nullopt);
    EXPECT_FALSE(paths.BrowseForMap());
}

TEST_F(MapDataPathsTest, SoundFolderIsAskedForAndWrittenOnlyWithWriteBack) {
    WriteIni("[DB]\r\nFileName=\r\n");
    {
        MapDataPaths paths(kIni.c_str(), L"");
        // Without write-back the chosen folder is still returned, but the ini keeps its bytes, so
        // the next object has to ask again.
        paths.SetWriteBack(false);
        const std::vector<uint8_t> before = ReadFile(kIni);
        platform::ScriptFolderAnswer(std::wstring(L"\\Card\\Voice"));
        EXPECT_STREQ(paths.GetSoundsPath(), L"\\Card\\Voice");
        EXPECT_EQ(ReadFile(kIni), before);
        EXPECT_EQ(platform::LastFolderDialogText(), L"Please select folder that contains \"SENTENCES.SRC\" file.");
    }
    {
        MapDataPaths paths(kIni.c_str(), L"");
        // A cancelled question isn't remembered as an answer: the following call on the same
        // object asks once more.
        platform::ScriptFolderAnswer(std::nullopt);
        EXPECT_STREQ(paths.GetSoundsPath(), L"");
        platform::ScriptFolderAnswer(std::wstring(L"\\Card\\Voice"));
        EXPECT_STREQ(paths.GetSoundsPath(), L"\\Card\\Voice");
        EXPECT_EQ(IniValue(L"Sounds", L"Path"), L"\\Card\\Voice");
    }
}

}  // namespace
