/*
 * Runs LevelProfile over level files placed in a temporary device root and checks which paths and
 * numbers it reports. A profile is built from a path, a profile kind and an optional archive
 * mount; the folder, level file, location and archive path can be read at once. The values of the
 * numbered levels come one level at a time through NextLevel, which returns false when the next
 * number has no map file. The same level text serves as a file on the card and as an archive
 * entry, so both sources can be held to the same results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/levels/LevelProfile.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// Kind 0 reads [PDA_Profile] and kind 1 reads [SP_Profile]. Level 1 of the first has nothing but a
// map file, so it shows the defaults; the second has levels 0 and 2 without a level 1, which forms
// the gap. The tests rely on these exact entries, so a change here alters several expectations.
const std::string kLevels =
    "[PDA_Profile]\r\n"
    "Iso_Archive=iso.sfs\r\n"
    "YLevel_0=europe0.rid\r\n"
    "Day_Style_0=day0.sty\r\n"
    "Night_Style_0=night0.sty\r\n"
    "Resolution_0=3\r\n"
    "Rid_Cache_0=70\r\n"
    "Dat_Cache_0=20\r\n"
    "YLevel_1=europe1.rid\r\n"
    "[SP_Profile]\r\n"
    "YLevel_0=sp0.rid\r\n"
    "YLevel_2=sp2.rid\r\n"
    "[SKY_Profile]\r\n"
    "Day_Bitmap=sky_day.bmp\r\n";

class LevelProfileTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are constructed, so the reset happens while sfs_ already
    // exists.
    void SetUp() override { SfsModuleInit::ResetForTesting(); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST_F(LevelProfileTest, PlainLevelFile) {
    root_.WriteFile(L"\\Card\\Maps\\europe.lvl", kLevels);
    LevelProfile profile(L"\\Card\\Maps\\europe.lvl", 0, nullptr);
    EXPECT_EQ(profile.Folder(), L"\\Card\\Maps\\");
    EXPECT_EQ(profile.LevelFile(), L"\\Card\\Maps\\europe.lvl");
    EXPECT_EQ(profile.Location(), 0);
    EXPECT_EQ(profile.ArchivePath(), L"\\Card\\Maps\\iso.sfs");
    EXPECT_EQ(profile.DayBitmap(), L"\\Card\\Maps\\sky_day.bmp");
    EXPECT_EQ(profile.NightBitmap(), L"");

    // The first call yields level 0, so NextLevel has to succeed before any per-level getter is
    // meaningful.
    ASSERT_TRUE(profile.NextLevel());
    EXPECT_EQ(profile.MapFile(), L"\\Card\\Maps\\europe0.rid");
    EXPECT_EQ(profile.DayStyle(), L"\\Card\\Maps\\day0.sty");
    EXPECT_EQ(profile.NightStyle(), L"\\Card\\Maps\\night0.sty");
    EXPECT_EQ(profile.Resolution(), 3);
    EXPECT_EQ(profile.RidCache(), 70);
    EXPECT_EQ(profile.DatCache(), 20);

    ASSERT_TRUE(profile.NextLevel());
    EXPECT_EQ(profile.MapFile(), L"\\Card\\Maps\\europe1.rid");
    EXPECT_EQ(profile.DayStyle(), L"\\Card\\Maps\\");  // empty style: the folder itself
    EXPECT_EQ(profile.Resolution(), 0);
    // Level 1 sets no cache sizes. The 70 and 20 of level 0 must not carry over; the defaults 50
    // and 10 come back instead.
    EXPECT_EQ(profile.RidCache(), 50);
    EXPECT_EQ(profile.DatCache(), 10);
    EXPECT_FALSE(profile.NextLevel());
    // The index rests on the number that was not found: levels 0 and 1 were read, and the search
    // ended at 2.
    EXPECT_EQ(profile.LevelIndex(), 2);
}

TEST_F(LevelProfileTest, GapEndsTheLevels) {
    root_.WriteFile(L"\\Card\\Maps\\europe.lvl", kLevels);
    LevelProfile profile(L"\\Card\\Maps\\europe.lvl", 1, nullptr);
    // [SP_Profile] has no Iso_Archive entry. A missing archive stays empty, unlike a missing
    // style, which turns into the bare folder.
    EXPECT_EQ(profile.ArchivePath(), L"");
    ASSERT_TRUE(profile.NextLevel());
    EXPECT_EQ(profile.MapFile(), L"\\Card\\Maps\\sp0.rid");
    EXPECT_FALSE(profile.NextLevel());  // no level 1, so level 2 is never read
    EXPECT_EQ(profile.LevelIndex(), 1);
}

TEST_F(LevelProfileTest, UnknownProfileKindKeepsDefaults) {
    root_.WriteFile(L"\\Card\\Maps\\europe.lvl", kLevels);
    // A kind without a section does not stop the level file from being found; it only leaves no
    // levels to read, so the first NextLevel already fails and the defaults remain.
    for (int kind : {3, -1}) {
        LevelProfile profile(L"\\Card\\Maps\\europe.lvl", kind, nullptr);
        EXPECT_EQ(profile.LevelFile(), L"\\Card\\Maps\\europe.lvl");
        EXPECT_EQ(profile.ArchivePath(), L"");
        EXPECT_FALSE(profile.NextLevel());
        EXPECT_EQ(profile.RidCache(), 50);
        EXPECT_EQ(profile.DatCache(), 10);
        EXPECT_EQ(profile.MapFile(), L"");
    }
}

TEST_F(LevelProfileTest, NoLevelFile) {
    // Each pair holds the path given and the LevelFile expected. A path ending in ".lvl" is
    // reported back even when nothing can be read there, so only Location, which is -1, tells that
    // no level file was found.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"\\Card\\Maps\\europe.map", L""},               // not a level file, no mount
        {L"\\Card\\Maps\\missing.lvl", L"\\Card\\Maps\\missing.lvl"},
        {L"europe.lvl", L"europe.lvl"},                   // no folder
    };
    for (const auto& [path, levelFile] : cases) {
        LevelProfile profile(path, 0, nullptr);
        EXPECT_EQ(profile.LevelFile(), levelFile) << path;
        EXPECT_EQ(profile.Location(), -1) << path;
        EXPECT_FALSE(profile.NextLevel()) << path;
    }
    // Without a backslash there is nothing to cut off, and Folder gives the whole path, not an
    // empty string.
    EXPECT_EQ(LevelProfile(L"europe.lvl", 0, nullptr).Folder(), L"europe.lvl");
}

TEST_F(LevelProfileTest, LevelFileInsideTheArchive) {
    SfsArchiveWriter archive;
    // The two capital-letter entries surround "europe.lvl" in name order. If the extension were
    // compared without case, one of them could be picked, and the map file would become wrong.rid.
    archive.AddFile("AAA.LVL", std::string("[PDA_Profile]\r\nYLevel_0=wrong.rid\r\n"));
    archive.AddFile("ZZZ.LVL", std::string("[PDA_Profile]\r\nYLevel_0=wrong.rid\r\n"));
    archive.AddFile("europe.lvl", kLevels);
    archive.AddFile("europe0.rid", std::string("x"));
    root_.WriteFile(L"\\Card\\Maps\\Europe.map", archive.Build());
    quor::RefCntPtr<SfsArchiveMount> mount(new SfsArchiveMount(L"\\Card\\Maps\\Europe.map"));
    ASSERT_TRUE(mount->IsMounted(L""));

    LevelProfile profile(L"\\Card\\Maps\\Europe.map", 0, mount);
    // The entry is reported as if it lay beside the archive: the folder of Europe.map plus the
    // entry's name. Location 1 is what marks it as coming from the mount, against 0 for a plain
    // file.
    EXPECT_EQ(profile.LevelFile(), L"\\Card\\Maps\\europe.lvl");
    EXPECT_EQ(profile.Location(), 1);
    ASSERT_TRUE(profile.NextLevel());
    EXPECT_EQ(profile.MapFile(), L"\\Card\\Maps\\europe0.rid");
    EXPECT_EQ(profile.RidCache(), 70);

    // Only an entry ending exactly in ".lvl" counts.
    SfsArchiveWriter upper;
    upper.AddFile("EUROPE.LVL", kLevels);
    root_.WriteFile(L"\\Card\\Other\\Upper.map", upper.Build());
    quor::RefCntPtr<SfsArchiveMount> upperMount(new SfsArchiveMount(L"\\Card\\Other\\Upper.map"));
    ASSERT_TRUE(upperMount->IsMounted(L""));
    LevelProfile none(L"\\Card\\Other\\Upper.map", 0, upperMount);
    // No entry qualified, so there is no name to report, and LevelFile is empty here although a
    // missing plain ".lvl" file keeps its path.
    EXPECT_EQ(none.LevelFile(), L"");
    EXPECT_EQ(none.Location(), -1);
    EXPECT_FALSE(none.NextLevel());
}

}  // namespace
