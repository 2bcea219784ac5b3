// The server configuration: its file, the language, the database location and the paths.
#include "navcore/config/NavServerConfigImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/routing/server/ServerFactories.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "tests/navcore/config/NavServerConfigFixture.h"

namespace navconfigtest {
namespace {

constexpr wchar_t kAppsKey[] = L"Software\\Apps";

// Tells whether making a configuration has created the server's registry key, which happens only
// when the file's name is looked up there.
bool ServerKeyExists() {
    const std::vector<std::wstring> keys = platform::RegistrySubKeys(kAppsKey);
    return std::find(keys.begin(), keys.end(), L"NavigationServer") != keys.end();
}

using NavServerConfigTest = NavServerConfigFixture;

TEST_F(NavServerConfigTest, NothingConfiguredGivesTheDefaultFileAndLanguageZero) {
    auto config = Make();
    EXPECT_EQ(config->GetConfigFile(), kKovexIni);
    EXPECT_TRUE(ServerKeyExists());
    // Zero is the default for a file that the data sets did not name.
    EXPECT_EQ(config->GetLanguage(), 0);
    EXPECT_FALSE(config->HasDatabase());
    EXPECT_EQ(config->GetDatabaseLocation(), L"");
    EXPECT_TRUE(Paths().handed.empty());
    // Nothing was there to remember, so no file was made.
    EXPECT_FALSE(platform::FileExists(kKovexIni));

    // A usable default folder of the data sets is the location.
    WriteDatabaseFolder(L"\\Card\\Europe");
    Paths().defaultDirectory = L"\\Card\\Europe";
    // A new configuration is made, because the folder appeared after the first one.
    EXPECT_EQ(Make()->GetDatabaseLocation(), L"\\Card\\Europe");
}

// A missing, empty or non-numeric value gives the default: 2 when the data sets named the file, 0
// when its name came from the registry. A number wins in both cases, and may have a space in front
// and be hexadecimal, so " 0x10" reads as 16.
TEST_F(NavServerConfigTest, LanguageDefaultDependsOnWhereTheFileWasNamed) {
    struct Case {
        const char* text;  // of the configuration file
        bool fromDataSets;
        int language;
    };
    const Case cases[] = {
        {"[Properties]\r\nLanguage=7\r\n", false, 7}, {"[Properties]\r\nLanguage=7\r\n", true, 7},
        {"[Properties]\r\n", false, 0},               {"[Properties]\r\n", true, 2},
        {"[Properties]\r\nLanguage=abc\r\n", true, 2}, {"[Properties]\r\nLanguage=\r\n", true, 2},
        {"[Properties]\r\nLanguage= 0x10\r\n", true, 16}, {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases rewrite one path, so each starts with an empty profile cache.
        ProfileCache::Instance().Clear();
        WriteText(L"\\Card\\Nav.ini", c.text);
        Paths().configFile = c.fromDataSets ? L"\\Card\\Nav.ini" : L"";
        // When the data sets name a file, the registry names a different one, which shows that the
        // data sets come first.
        ASSERT_TRUE(platform::RegistrySetString(NavServerConfigImpl::kRegistryKey, NavServerConfigImpl::kRegistryValue,
                                                c.fromDataSets ? L"\\Card\\Other.ini" : L"\\Card\\Nav.ini"));
        auto config = Make();
        EXPECT_EQ(config->GetConfigFile(), L"\\Card\\Nav.ini");
        EXPECT_EQ(config->GetLanguage(), c.language);
    }
}

// A value of the wrong type and an empty string both count as no name at all.
TEST_F(NavServerConfigTest, UnusableRegistryValuesGiveTheDefaultFile) {
    ASSERT_TRUE(platform::RegistrySetDword(NavServerConfigImpl::kRegistryKey, NavServerConfigImpl::kRegistryValue, 5));
    EXPECT_EQ(Make()->GetConfigFile(), kKovexIni);
    ASSERT_TRUE(platform::RegistrySetString(NavServerConfigImpl::kRegistryKey, NavServerConfigImpl::kRegistryValue, L""));
    EXPECT_EQ(Make()->GetConfigFile(), kKovexIni);
}

TEST_F(NavServerConfigTest, FileNamedByTheDataSetsLeavesTheRegistryAlone) {
    Paths().configFile = L"\\Card\\Sets.ini";
    auto config = Make();
    EXPECT_EQ(config->GetConfigFile(), L"\\Card\\Sets.ini");
    // The key is made only on the way through the registry, which a name from the data sets skips.
    EXPECT_FALSE(ServerKeyExists());
}

// A last used folder that fails the check ends the search: the default folder is usable here and
// is still not taken. The entry stays in the file, and the data sets are handed nothing.
TEST_F(NavServerConfigTest, LastUsedFolderWithoutDbGivesNoLocation) {
    WriteDatabaseFolder(L"\\Card\\Broken", false);
    WriteDatabaseFolder(L"\\Card\\Europe");
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Broken\r\n");
    Paths().defaultDirectory = L"\\Card\\Europe";
    auto config = Make();
    EXPECT_EQ(config->GetDatabaseLocation(), L"");
    EXPECT_FALSE(config->HasDatabase());
    EXPECT_EQ(config->GetDefaultDirectory(), L"\\Card\\Europe");
    EXPECT_TRUE(Paths().handed.empty());
    EXPECT_EQ(IniValue(kKovexIni, L"Properties", L"Last used database directory"), L"\\Card\\Broken");
}

TEST_F(NavServerConfigTest, UsableFolderIsRememberedAndHandedOnce) {
    struct Case {
        const char* ini;
        const wchar_t* reportedDefault;
        const wchar_t* location;
    };
    // The second case keeps its closing backslash: the location is compared, stored and handed
    // over exactly as it was written.
    const Case cases[] = {
        // The data sets' default folder.
        {"", L"\\Card\\Europe", L"\\Card\\Europe"},
        // The file's default folder when the data sets report none.
        {"[Kovex]\r\nDB=\\Card\\Europe\\\r\n", L"", L"\\Card\\Europe\\"},
        // The last used one wins over the default.
        {"[Properties]\r\nLast used database directory=\\Card\\Alps\r\n", L"\\Card\\Europe", L"\\Card\\Alps"},
    };
    WriteDatabaseFolder(L"\\Card\\Europe");
    WriteDatabaseFolder(L"\\Card\\Alps");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteText(kKovexIni, c.ini);
        Paths().defaultDirectory = c.reportedDefault;
        // Cleared so that the comparison below proves a single handover and not just that one took
        // place.
        Paths().handed.clear();
        // Written back even when the data sets do not ask for it.
        Paths().saveLastLocation = false;
        auto config = Make();
        EXPECT_EQ(config->GetDatabaseLocation(), c.location);
        EXPECT_TRUE(config->HasDatabase());
        EXPECT_FALSE(config->IsLocationArchive());
        // In the first two cases the entry was absent, so the configuration wrote it; in the third
        // it was there already.
        EXPECT_EQ(IniValue(kKovexIni, L"Properties", L"Last used database directory"), c.location);
        EXPECT_EQ(Paths().handed, std::vector<std::wstring>{c.location});
    }
}

// Runs all four pairs of where the archive's path comes from and whether saving is asked for.
// Unlike a folder, an archive is not written back unless the data sets ask.
TEST_F(NavServerConfigTest, MapArchiveIsItsOwnDataPathAndRememberedOnRequest) {
    // The extension is in capitals here and in small letters in other tests; both are taken as an
    // archive.
    WriteArchive(L"\\Card\\Europe.MAP");
    for (const bool lastUsed : {true, false}) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(testing::Message() << "last used " << lastUsed << ", save " << save);
            WriteText(kKovexIni, lastUsed ? "[Properties]\r\nLast used database directory=\\Card\\Europe.MAP\r\n"
                                          : "[Properties]\r\nLanguage=1\r\n");
            Paths().defaultDirectory = lastUsed ? L"" : L"\\Card\\Europe.MAP";
            Paths().saveLastLocation = save;
            Paths().handed.clear();
            platform::FileIdentity before;
            // Comparing contents would miss a rewrite with the same text, as when the last used
            // archive is saved again; the file's identity changes even then.
            ASSERT_TRUE(platform::GetEntryStatus(kKovexIni, nullptr, &before));
            auto config = Make();
            EXPECT_EQ(config->GetDatabaseLocation(), L"\\Card\\Europe.MAP");
            EXPECT_TRUE(config->IsLocationArchive());
            // An archive holds everything itself, so the three getters return its own path and not
            // a path below it.
            EXPECT_EQ(config->GetKwaFile(), L"\\Card\\Europe.MAP");
            EXPECT_EQ(config->GetLevelFile(), L"\\Card\\Europe.MAP");
            EXPECT_EQ(config->GetTmcDirectory(), L"\\Card\\Europe.MAP");
            // The file is rewritten (through a new file) only on request.
            platform::FileIdentity after;
            ASSERT_TRUE(platform::GetEntryStatus(kKovexIni, nullptr, &after));
            EXPECT_EQ(after != before, save);
            // Only the pair with neither a last used entry nor a request to save leaves the file
            // without the entry.
            EXPECT_EQ(IniValue(kKovexIni, L"Properties", L"Last used database directory"),
                      lastUsed || save ? L"\\Card\\Europe.MAP" : L"<none>");
            EXPECT_EQ(Paths().handed, std::vector<std::wstring>{L"\\Card\\Europe.MAP"});
        }
    }
}

// The extension alone is not enough. An empty file, the first 60 bytes of a real archive and 300
// bytes of plain text are all turned down.
TEST_F(NavServerConfigTest, MapFileWithoutAValidHeaderIsNotUsable) {
    std::vector<uint8_t> cut = SfsArchiveWriter().AddFile("x.dat", "x").Build();
    cut.resize(60);
    const std::vector<std::vector<uint8_t>> spoiled = {{}, cut, std::vector<uint8_t>(300, 'x')};
    for (const std::vector<uint8_t>& bytes : spoiled) {
        SCOPED_TRACE(bytes.size());
        Write(L"\\Card\\Europe.map", bytes);
        WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe.map\r\n");
        auto config = Make();
        EXPECT_FALSE(config->HasDatabase());
        EXPECT_FALSE(config->IsLocationArchive());
    }
    // Holds for the three files together, since the list is never cleared in the loop.
    EXPECT_TRUE(Paths().handed.empty());
}

TEST_F(NavServerConfigTest, FolderPathsBelowTheLocation) {
    WriteDatabaseFolder(L"\\Card\\Europe");
    // A folder named like a file is passed over.
    root_.MakeDirectory(L"\\Card\\Europe\\kwa\\0.rd");
    // Has the "kwa" folder but no file in it, and no "maps" folder at all.
    root_.MakeDirectory(L"\\Card\\Empty\\kwa");
    auto config = Make();
    // A closing slash of either kind must not lead to a doubled separator in the paths.
    for (const wchar_t* location : {L"\\Card\\Europe", L"\\Card\\Europe/", L"\\Card\\Europe\\"}) {
        SCOPED_TRACE(location);
        config->SetDatabaseLocation(location);
        // The choice goes by name and not by order of writing: "b.rd" was written first. The
        // folder "0.rd" sorts before both and is skipped because it is no file.
        EXPECT_EQ(config->GetKwaFile(), L"\\Card\\Europe\\kwa\\a.rd");
        EXPECT_EQ(config->GetLevelFile(), L"\\Card\\Europe\\maps\\europe.lvl");
        EXPECT_EQ(config->GetTmcDirectory(), L"\\Card\\Europe\\tmc");
    }
    // Setting a location does not demand a complete database: this folder has no "db" and is still
    // used for the paths.
    config->SetDatabaseLocation(L"\\Card\\Empty");
    EXPECT_EQ(config->GetKwaFile(), L"");
    EXPECT_EQ(config->GetLevelFile(), L"");
    // The other two getters look for a file and are empty when there is none; this one only
    // appends to the location, and the folder need not exist.
    EXPECT_EQ(config->GetTmcDirectory(), L"\\Card\\Empty\\tmc");
    // Built from the program's path, "\Program\qelmo.exe", with the file name cut off, so it does
    // not depend on the database location.
    EXPECT_EQ(config->GetProgramTmcDirectory(), L"\\Program\\tmc");
    EXPECT_EQ(NavServerConfigImpl::GetProgramDirectory(), L"\\Program\\");
}

// The archive flag must follow every new location. If it stayed set, the getters would return the
// folder itself in place of the files in it.
TEST_F(NavServerConfigTest, SettingAFolderAfterAnArchiveGivesTheFolderPaths) {
    WriteArchive(L"\\Card\\Europe.map");
    WriteDatabaseFolder(L"\\Card\\Alps");
    auto config = Make();
    config->SetDatabaseLocation(L"\\Card\\Europe.map");
    EXPECT_TRUE(config->IsLocationArchive());
    config->SetDatabaseLocation(L"\\Card\\Alps");
    EXPECT_FALSE(config->IsLocationArchive());
    EXPECT_EQ(config->GetKwaFile(), L"\\Card\\Alps\\kwa\\a.rd");
}

// A location set by a call is stored only on request, while a folder found when the configuration
// is made is written back regardless. The data sets are handed the location either way.
TEST_F(NavServerConfigTest, SetLocationIsRememberedWhenTheDataSetsAsk) {
    WriteDatabaseFolder(L"\\Card\\Europe");
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        WriteText(kKovexIni, "");
        Paths().saveLastLocation = save;
        Paths().handed.clear();
        auto config = Make();
        config->SetDatabaseLocation(L"\\Card\\Europe");
        EXPECT_TRUE(config->IsCurrentDatabase(L"\\Card\\Europe"));
        // Locations are compared letter by letter, so a path that differs only in case counts as
        // another database.
        EXPECT_FALSE(config->IsCurrentDatabase(L"\\card\\europe"));
        EXPECT_EQ(Paths().handed, std::vector<std::wstring>{L"\\Card\\Europe"});
        EXPECT_EQ(IniValue(kKovexIni, L"Properties", L"Last used database directory"),
                  save ? L"\\Card\\Europe" : L"<none>");
    }
    // A null location is none.
    auto config = Make();
    config->SetDatabaseLocation(nullptr);
    EXPECT_FALSE(config->HasDatabase());
}

// The suffix goes in front of the last four characters, so "\Card\Rules.sfs" becomes
// "\Card\Rules_FSE.sfs". When both flags are set, the foot variant wins.
TEST_F(NavServerConfigTest, RuleArchivePathsAreWorkedOutOnce) {
    struct Case {
        const char* ini;
        bool fse;
        bool foot;
        const wchar_t* path;
    };
    const Case cases[] = {
        {"", false, false, L"\\Program\\ConfigFiles\\Ziduvav.SFS"},
        {"", true, true, L"\\Program\\ConfigFiles\\Ziduvav_FOOT.SFS"},
        {"", true, false, L"\\Program\\ConfigFiles\\Ziduvav_FSE.SFS"},
        {"", false, true, L"\\Program\\ConfigFiles\\Ziduvav_FOOT.SFS"},
        {"[Properties]\r\nConfigFilesDir=\\Card\\Rules.sfs\r\n", true, false, L"\\Card\\Rules_FSE.sfs"},
        // Shorter than an extension: the suffix goes in front.
        {"[Properties]\r\nConfigFilesDir=ab\r\n", false, true, L"_FOOTab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteText(kKovexIni, c.ini);
        auto config = Make();
        // The first request fixes the path; the second getter must then give the same answer
        // although the file has changed.
        EXPECT_EQ(config->GetConfigFilesPath(c.fse, c.foot), c.path);
        // A later change of the file does not show.
        WriteText(kKovexIni, "[Properties]\r\nConfigFilesDir=\\Elsewhere\\Other.SFS\r\n");
        EXPECT_EQ(config->GetZiduvavArchivePath(c.fse, c.foot), c.path);
    }
    WriteText(kKovexIni, "");
    auto config = Make();
    // Asks for the plain path first, so that the base is known before the file changes.
    ASSERT_EQ(config->GetConfigFilesPath(false, false), L"\\Program\\ConfigFiles\\Ziduvav.SFS");
    WriteText(kKovexIni, "[Properties]\r\nConfigFilesDir=\\Elsewhere\\Other.SFS\r\n");
    // These variants were not asked for before the change, yet they follow the old file: the base
    // is remembered once for all variants, not one result for each.
    EXPECT_EQ(config->GetConfigFilesPath(true, false), L"\\Program\\ConfigFiles\\Ziduvav_FSE.SFS");
    EXPECT_EQ(config->GetConfigFilesPath(true, true), L"\\Program\\ConfigFiles\\Ziduvav_FOOT.SFS");
}

// Covers a folder that exists and two names that do not, one of them with the archive extension.
// None may become the location, even though the first is a complete database.
TEST_F(NavServerConfigTest, LongFolderNamesAreRefusedWithoutHarm) {
    // A real database folder whose "/maps" path passes 260 characters.
    std::wstring deep = L"\\Card";
    while (deep.size() < 270) deep += L"\\" + std::wstring(60, L'd');
    WriteDatabaseFolder(deep);
    const std::wstring missing = L"\\Card\\" + std::wstring(300, L'x');
    for (const std::wstring& location : {deep, missing, missing + L".map"}) {
        // Narrowing character by character is enough, as these names are plain ASCII.
        WriteText(kKovexIni, "[Properties]\r\nLast used database directory=" +
                                 std::string(location.begin(), location.end()) + "\r\n");
        auto config = Make();
        EXPECT_FALSE(config->HasDatabase());
    }
    auto config = Make();
    // A location set by a call is taken without the check made for one read from the file.
    config->SetDatabaseLocation(missing.c_str());
    EXPECT_EQ(config->GetKwaFile(), L"");
    EXPECT_EQ(config->GetLevelFile(), L"");
    // Appending has no length limit: 306 characters and "\tmc" give 310.
    EXPECT_EQ(config->GetTmcDirectory(), missing + L"\\tmc");
}

// A failed save must not cost the user the database: the location stays in use, and the failure is
// left in the thread's error information.
TEST_F(NavServerConfigTest, UnwritableConfigurationFileKeepsTheLocationAndReportsIt) {
    WriteDatabaseFolder(L"\\Card\\Europe");
    // The file's folder does not exist: nothing can be read or written there.
    Paths().configFile = L"\\Missing\\Nav.ini";
    Paths().defaultDirectory = L"\\Card\\Europe";
    // Any error found below must come from making this configuration.
    ClearThreadErrorInfo();
    auto config = Make();
    EXPECT_EQ(config->GetDatabaseLocation(), L"\\Card\\Europe");
    // The data sets named the file, so an unreadable one gives their default of 2, just like a
    // file without the entry.
    EXPECT_EQ(config->GetLanguage(), 2);
    const IErrorInfo* error = GetThreadErrorInfo();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetComponent(), errc::kNavServerConfig);
    EXPECT_EQ(error->GetCode(), NavServerConfigImpl::kLocationNotSaved);
    // The failed write must not leave a file behind.
    EXPECT_FALSE(platform::FileExists(L"\\Missing\\Nav.ini"));
    // A configuration file that is a folder reads as empty.
    root_.MakeDirectory(L"\\Card\\Folder.ini");
    Paths().configFile = L"\\Card\\Folder.ini";
    EXPECT_EQ(Make()->GetLanguage(), 2);
}

TEST_F(NavServerConfigTest, RegisteredCreatorUsesTheDataSetsPaths) {
    WriteDatabaseFolder(L"\\Card\\Europe");
    Paths().defaultDirectory = L"\\Card\\Europe";
    RegisterNavServerConfig();
    std::unique_ptr<NavServerConfig> made = CreateNavServerConfig(dataSets_);
    // Taken out before the first check, because a failing ASSERT would leave the test with the
    // factory still set.
    SetNavServerConfigFactory(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->HasDatabase());
    EXPECT_EQ(made->GetLevelFile(), L"\\Card\\Europe\\maps\\europe.lvl");
    // Data sets without paths report nothing.
    NavServerConfigImpl bare{IDatasetsPtr()};
    // The folder is still on the card, but without data sets no location is taken; the file name
    // falls back to the default, since the registry holds none.
    EXPECT_FALSE(bare.HasDatabase());
    EXPECT_EQ(bare.GetConfigFile(), kKovexIni);
}

}  // namespace
}  // namespace navconfigtest
