// Mounting the guidance archive, the version check and the key/value tables.
#include "engine/guidance/dataset/ZiduvavDataSet.h"

#include <gtest/gtest.h>

#include "engine/guidance/decisions/DecisionTable.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "tests/engine/guidance/GuidanceTestFixture.h"

namespace {

const std::wstring kCard = L"\\Storage Card\\ConfigFiles\\";

class ZiduvavDataSetTest : public GuidanceFixture {};

TEST_F(ZiduvavDataSetTest, MountPaths) {
    WriteArchive(GuidanceDataWriter::Sample(), L"\\ConfigFiles\\Ziduvav.sfs");
    // All three spellings select the default directory and its archive. The caller's string is
    // left as given, unlike with the other paths below.
    for (std::wstring path : {L"", L"\\", L"/"}) {
        const std::wstring given = path;
        EXPECT_TRUE(Data().Mount(path));
        EXPECT_EQ(path, given);
        EXPECT_EQ(Data().DataDirectory(), L"/ConfigFiles/");
        EXPECT_EQ(Data().ArchivePath(), L"/ConfigFiles/Ziduvav.sfs");
    }
    EXPECT_TRUE(SfsArchiveMount().IsMounted(L"/ConfigFiles/Ziduvav.sfs"));
    EXPECT_TRUE(Data().LoadGeneral());

    // Any other path is taken as a directory: it is put into upper case in the caller's own string
    // and gets a closing backslash. Mount succeeds although nothing was written there, and no
    // archive path is set.
    std::wstring dir = L"\\Guidance";
    EXPECT_TRUE(Data().Mount(dir));
    EXPECT_EQ(dir, L"\\GUIDANCE");
    EXPECT_EQ(Data().DataDirectory(), L"\\GUIDANCE\\");
    EXPECT_EQ(Data().ArchivePath(), L"");
    // A slash at the end is accepted as the closing separator, so no backslash is added.
    std::wstring ending = L"\\Data/";
    EXPECT_TRUE(Data().Mount(ending));
    EXPECT_EQ(Data().DataDirectory(), L"\\DATA/");
}

TEST_F(ZiduvavDataSetTest, UpperCasedArchiveIsFoundAndMountedOnce) {
    WriteArchive(GuidanceDataWriter::Sample(), kCard + L"Ziduvav.sfs");
    // A path to the archive itself works too; the data directory is then the part before the file
    // name.
    std::wstring path = kCard + L"Ziduvav.sfs";
    EXPECT_TRUE(Data().Mount(path));
    EXPECT_EQ(path, L"\\STORAGE CARD\\CONFIGFILES\\ZIDUVAV.SFS");
    EXPECT_EQ(Data().DataDirectory(), L"\\STORAGE CARD\\CONFIGFILES\\");
    // The registry compares names without regard to case.
    EXPECT_TRUE(SfsArchiveMount().IsMounted(kCard + L"Ziduvav.sfs"));
    EXPECT_EQ(LastCode(), 0);
    ASSERT_TRUE(Data().LoadGeneral());
    EXPECT_EQ(Data().GeneralProperties()->at(L"Crossings"), L"7");
    std::wstring again = kCard + L"Ziduvav.sfs";
    // The archive is already mounted. The second call succeeds and records no error, and one
    // Unmount is enough afterwards.
    EXPECT_TRUE(Data().Mount(again));
    EXPECT_EQ(LastCode(), 0);
    EXPECT_TRUE(Data().Unmount());
    EXPECT_FALSE(SfsArchiveMount().IsMounted(kCard + L"Ziduvav.sfs"));
    // Unmounting also drops the loaded properties, but the table can still be asked for and is
    // empty.
    EXPECT_TRUE(Data().GeneralProperties()->empty());
}

TEST_F(ZiduvavDataSetTest, FailedMountLeavesLooseFiles) {
    WriteLoose(GuidanceDataWriter::Sample(), L"\\ConfigFiles\\");
    std::wstring path;
    // True does not mean that an archive is mounted. Its absence is recorded as code 3 with the
    // path, and the loaders go on to read the loose files.
    EXPECT_TRUE(Data().Mount(path));
    EXPECT_EQ(LastCode(), 3);
    EXPECT_EQ(LastText(), L"/ConfigFiles/Ziduvav.sfs");
    const IErrorInfo* e = GetThreadErrorInfo();
    EXPECT_EQ(e->GetComponent(), 1);
    EXPECT_EQ(e->GetSeverity(), 2);
    EXPECT_TRUE(Data().LoadGeneral());
    EXPECT_TRUE(Data().LoadDecisionTables());
}

TEST_F(ZiduvavDataSetTest, VersionLine) {
    struct Case {
        std::string bytes;
        bool passes;
    };
    // The line has to be closed by both characters, so a bare line feed or the end of the file
    // fails. The tab inside the number does no harm, but a blank after it does.
    const Case cases[] = {
        {"6.2.16\r\n", true}, {"6.2.16", false}, {"6.2\t.16\r\n", true}, {"6.2.16 \r\n", false}, {"6.2.16\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The outcome of the version check stays with the instance, so each row needs a new one to
        // read its own file.
        dataSet_.reset();
        WriteLoose(GuidanceDataWriter::Sample().SetFile("Version.txt", c.bytes), L"\\ConfigFiles\\");
        std::wstring path = L"\\ConfigFiles";
        Data().Mount(path);
        // The version is checked while loading, not while mounting, so a wrong one shows up only
        // here.
        EXPECT_EQ(Data().LoadGeneral(), c.passes);
        if (!c.passes) {
            EXPECT_EQ(LastCode(), 12);
        }
    }
    // Left by the last row, whose line lacks the carriage return.
    EXPECT_EQ(Data().VersionText(), "EOF");
}

TEST_F(ZiduvavDataSetTest, MissingVersionIsRememberedForTheRun) {
    std::wstring path = L"\\ConfigFiles";
    Data().Mount(path);
    EXPECT_FALSE(Data().LoadGeneral());
    EXPECT_EQ(Data().VersionText(), "not found");
    WriteLoose(GuidanceDataWriter::Sample(), L"\\ConfigFiles\\");
    // The file is there by now, but the first answer stands. Unmounting and mounting again does
    // not bring a new check either.
    EXPECT_FALSE(Data().LoadGeneral());
    Data().Unmount();
    Data().Mount(path);
    EXPECT_FALSE(Data().LoadGeneral());
    EXPECT_EQ(LastCode(), 12);
}

TEST_F(ZiduvavDataSetTest, LooseVersionBeatsTheArchives) {
    // The archive's own version would fail, so loading can succeed only if the loose file is read
    // first. The properties still come from the archive.
    WriteArchive(GuidanceDataWriter::Sample().SetFile("Version.txt", "1.0\r\n"), L"\\ConfigFiles\\Ziduvav.sfs");
    root_.WriteFile(L"\\ConfigFiles\\Version.txt", "6.2.16\r\n");
    std::wstring path;
    Data().Mount(path);
    EXPECT_TRUE(Data().LoadGeneral());
}

TEST_F(ZiduvavDataSetTest, GeneralProperties) {
    GuidanceDataWriter w = GuidanceDataWriter::Sample();
    // Emptying the file first keeps the sample's own lines out. The first value of a key wins and
    // further fields are ignored. Lines starting with "#" or ";" and empty lines are skipped, a
    // key without a value gets an empty one, and "EOF" ends the reading, so C is never seen.
    w.SetFile("General.properties", "").AddFields("General.properties", {"A", "first", "ignored"})
        .AddLine("General.properties", "# A;comment").AddLine("General.properties", "; A;comment")
        .AddLine("General.properties", "").AddFields("General.properties", {"A", "second"})
        .AddLine("General.properties", "B").AddLine("General.properties", "EOF")
        .AddFields("General.properties", {"C", "after the end"});
    WriteLoose(w, L"\\ConfigFiles\\");
    std::wstring path = L"\\ConfigFiles\\";
    Data().Mount(path);
    ASSERT_TRUE(Data().LoadGeneral());
    EXPECT_EQ(*Data().GeneralProperties(), (GuidanceTextMap{{L"A", L"first"}, {L"B", L""}}));
}

TEST_F(ZiduvavDataSetTest, MissingFilesGiveTheirCodes) {
    // Version.txt stays in place; without it loading would stop at the version check with code 12
    // instead of the codes below.
    WriteLoose(GuidanceDataWriter::Sample().Remove("General.properties").Remove("DecisionTables.csv")
                   .Remove("StreetDirection_TTS.csv").Remove("SOD.csv"),
               L"\\ConfigFiles\\");
    std::wstring path = L"\\ConfigFiles\\";
    Data().Mount(path);
    EXPECT_FALSE(Data().LoadGeneral());
    EXPECT_EQ(LastCode(), 5);
    EXPECT_FALSE(Data().LoadDecisionTables());
    EXPECT_EQ(LastCode(), 8);
    // A failed load leaves no table at all, so callers have to test for null.
    EXPECT_EQ(Data().DecisionTables(), nullptr);
    EXPECT_FALSE(Data().LoadStreetDirections(0));
    EXPECT_EQ(LastCode(), 11);
    EXPECT_FALSE(Data().LoadSodTable(0));
    EXPECT_EQ(LastCode(), 7);
}

TEST_F(ZiduvavDataSetTest, EqualSelectorsOpenEachFileOnce) {
    WriteArchive(GuidanceDataWriter::Sample(), L"\\ConfigFiles\\Ziduvav.sfs");
    // The third field picks the language column: 1 gives "[Left]" below and 0 gives "[Links]".
    const ZiduvavSelectors s{false, false, 1, 0, true};
    for (int i = 0; i < 3; ++i) {
        std::wstring path;
        ASSERT_TRUE(Data().LoadFor(path, s));
    }
    for (const wchar_t* name : {L"Version.txt", L"General.properties", L"DecisionTables.csv", L"SOA.csv",
                                L"SpokenDistances.csv", L"RouteNumbers.csv", L"SOD.csv", L"StreetDirection_TTS.csv"}) {
        // The log counts how often a file was opened. Three equal calls must open each file once,
        // so the later two are answered from what is already loaded.
        EXPECT_EQ(log_->Of(std::wstring(L"/ConfigFiles/") + name).opens, 1) << name;
    }
    EXPECT_EQ(Data().PhraseTexts()->at(L"TurnLeft"), L"[Left]");
    // Another language reloads only the column tables.
    std::wstring path;
    ASSERT_TRUE(Data().LoadFor(path, ZiduvavSelectors{false, false, 0, 0, true}));
    // Only this table depends on the changed field; the general properties keep their single
    // opening.
    EXPECT_EQ(log_->Of(L"/ConfigFiles/SOA.csv").opens, 2);
    EXPECT_EQ(log_->Of(L"/ConfigFiles/General.properties").opens, 1);
    EXPECT_EQ(Data().PhraseTexts()->at(L"TurnLeft"), L"[Links]");
}

}  // namespace

// The shared instance is made before anything mounts; its destructor at exit unmounts under
// the data set's lock, which must still be there then.
TEST(ZiduvavDataSetExitTest, TheSharedInstanceUnmountsAtExitUnderItsLock) {
    // In this style the child process starts the test program anew, so the shared instance is
    // created there and not inherited from tests that ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A regular exit runs the destructors of static objects, which a plain abort would not. If the
    // instance used a lock that was already destroyed, the child could crash or hang instead of
    // ending with code 0.
    EXPECT_EXIT(
        {
            ZiduvavDataSet& data = ZiduvavDataSet::Instance();
            std::wstring path = L"\\Guidance";
            static_cast<void>(data.Mount(path));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
