// Reading and rewriting profile files through the text-mode file layer.
#include "foundation/profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/files/File.h"
#include "platform/time/Clock.h"
#include "tests/foundation/profile/ProfileTestFixture.h"

namespace {

const std::wstring kFileIni = L"\\Card\\nav.ini";

class ProfileFileTest : public ProfileFixture {};

TEST_F(ProfileFileTest, ReadsKeysOfTheFirstSectionOfThatName) {
    WriteText(kFileIni,
              "Top=before any header\r\n"
              "[ GPS ] trailing text\r\n"
              "; Port=9\r\n"
              "  Port  =  4  \r\n"
              "Blank=   \r\n"
              "Tabbed=\t7\t\r\n"
              "Port=5\r\n"
              "[Other]\r\n"
              "Port=6\r\n"
              "[GPS]\r\n"
              "Late=1\r\n");
    ProfileFile gps(kFileIni, L"gps");
    EXPECT_EQ(gps.GetString(L"port", L"none"), L"4");
    EXPECT_EQ(gps.GetString(L"PORT", nullptr), L"4");
    // Only spaces are trimmed, and a text of spaces alone stays as it is.
    EXPECT_EQ(gps.GetString(L"Blank", L"none"), L"   ");
    EXPECT_EQ(gps.GetString(L"Tabbed", L"none"), L"\t7\t");
    // Only the first section of a name is searched; keys before any header belong to none.
    EXPECT_EQ(gps.GetString(L"Late", L"none"), L"none");
    EXPECT_EQ(gps.GetString(L"Top", nullptr), L"");
    EXPECT_EQ(gps.GetString(L"", L"none"), L"none");
    EXPECT_EQ(ProfileFile(kFileIni, L"Other").GetInt(L"Port", -1), 6);
    EXPECT_EQ(ProfileFile(kFileIni, L"").GetString(L"Port", L"none"), L"none");
    EXPECT_EQ(ProfileFile(L"\\Card\\missing.ini", L"GPS").GetInt(L"Port", -1), -1);
}

TEST_F(ProfileFileTest, IntegersAreCLiteralsWithAutomaticBase) {
    WriteText(kFileIni, "[N]\r\nhex=0x10\r\noct=010\r\nmixed=12abc\r\nword=abc\r\nneg= -0x1F\r\nbig=99999999999\r\n");
    struct Case {
        const wchar_t* key;
        int32_t expected;
    };
    const Case cases[] = {{L"hex", 16}, {L"oct", 8}, {L"mixed", 12}, {L"word", 0},
                          {L"neg", -31}, {L"big", INT32_MAX}, {L"missing", 77}};
    for (const Case& c : cases) EXPECT_EQ(ProfileFile(kFileIni, L"N").GetInt(c.key, 77), c.expected) << c.key;
}

TEST_F(ProfileFileTest, LongLinesAreReadInPiecesOf1023Characters) {
    WriteText(kFileIni, "[S]\r\n" + std::string(1023, 'x') + "Key=5\r\n");
    EXPECT_EQ(ProfileFile(kFileIni, L"S").GetString(L"Key", L"none"), L"5");
}

TEST_F(ProfileFileTest, WritingReplacesTheKeyInPlaceAndKeepsTheRest) {
    WriteText(kFileIni,
              "; head comment\r\n"
              "[ First ] junk\r\n"
              "a = 1\r\n"
              "[Wanted]\r\n"
              "; note\r\n"
              "  b  =  2  \r\n"
              "free text\r\n"
              "Key=old\r\n"
              "  c  =  3  \r\n"
              "[Last]\r\n"
              "  d  =  4  \r\n");
    ASSERT_TRUE(ProfileFile(kFileIni, L"wanted").SetString(L"KEY", L"new"));
    // Headers before the section are normalised, its lines before the key rewritten from
    // their trimmed parts; the new line takes the old one's place; the rest is copied.
    EXPECT_EQ(ReadText(kFileIni),
              "; head comment\r\n"
              "[First]\r\n"
              "a = 1\r\n"
              "[wanted]\r\n"
              "; note\r\n"
              "b=2\r\n"
              "free text\r\n"
              "KEY=new\r\n"
              "  c  =  3  \r\n"
              "[Last]\r\n"
              "  d  =  4  \r\n");
    EXPECT_EQ(ProfileFile(kFileIni, L"Wanted").GetString(L"key", nullptr), L"new");
}

TEST_F(ProfileFileTest, NewKeysEndTheirSectionOrTheFile) {
    WriteText(kFileIni, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(ProfileFile(kFileIni, L"A").SetInt(L"z", -3));
    EXPECT_EQ(ReadText(kFileIni), "[A]\r\nx=1\r\nz=-3\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(ProfileFile(kFileIni, L"C").SetString(L"w", L"v"));
    EXPECT_EQ(ReadText(kFileIni), "[A]\r\nx=1\r\nz=-3\r\n[B]\r\ny=2\r\n[C]\r\nw=v\r\n");

    // A missing file becomes one holding the header and the key.
    const std::wstring fresh = L"\\Card\\fresh.ini";
    ASSERT_TRUE(ProfileFile(fresh, L"S").SetString(L"k", L"v"));
    EXPECT_EQ(ReadText(fresh), "[S]\r\nk=v\r\n");

    // Nothing is written without a key or a section.
    EXPECT_FALSE(ProfileFile(kFileIni, L"A").SetString(L"", L"v"));
    EXPECT_FALSE(ProfileFile(kFileIni, L"").SetString(L"k", L"v"));
    EXPECT_FALSE(ProfileFile(kFileIni, L"A").SetString(nullptr, L"v"));
}

TEST_F(ProfileFileTest, TheOriginalSurvivesAFailedRename) {
    const std::string original = "[A]\r\nx=1\r\n";
    WriteText(kFileIni, original);
    {
        // A reader that does not share deleting keeps the file from being replaced.
        auto holder = platform::File::Open(kFileIni, platform::kGenericRead, platform::kShareRead,
                                           platform::Creation::OpenExisting);
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(ProfileFile(kFileIni, L"A").SetString(L"x", L"2"));
    }
    EXPECT_EQ(ReadText(kFileIni), original);
    // No temporary file is left behind, here or in the root.
    platform::FindData found;
    EXPECT_EQ(platform::FindHandle::First(L"\\Card\\*.tmp", &found), nullptr);
    EXPECT_EQ(platform::FindHandle::First(L"\\*.tmp", &found), nullptr);

    ASSERT_TRUE(ProfileFile(kFileIni, L"A").SetString(L"x", L"2"));
    EXPECT_EQ(ReadText(kFileIni), "[A]\r\nx=2\r\n");
}

TEST_F(ProfileFileTest, FileNamesWithoutAFolderLiveBesideTheProgram) {
    ASSERT_TRUE(ProfileFile(L"spgps.ini", L"GPS").SetInt(L"Baud", 4800));
    EXPECT_EQ(ReadText(L"\\Prog\\spgps.ini"), "[GPS]\r\nBaud=4800\r\n");
    EXPECT_EQ(ProfileFile(L"spgps.ini", L"GPS").GetFileName(), L"\\Prog\\spgps.ini");
}

TEST(MakeTempFileNameTest, SecondsSince1970InFiveHexPlaces) {
    platform::VirtualClock clock;  // local time 2026-01-01 00:00:00
    // 1767225600 seconds; its low 20 bits are 0x5B900.
    EXPECT_EQ(MakeTempFileName(L"\\Card\\", L"pro"), L"\\Card\\pro5B900.tmp");
    EXPECT_EQ(MakeTempFileName(L"\\", L"pro"), L"\\pro5B900.tmp");
    clock.Advance(1000ull * (0x100000 - 0x5B900 + 0x1A2B));
    EXPECT_EQ(MakeTempFileName(L"", L"pro"), L"\\pro 1A2B.tmp");
}

}  // namespace
