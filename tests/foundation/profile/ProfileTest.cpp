// The one-call profile functions, their number formats and their direct variants.
#include "foundation/profile/Profile.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/profile/ProfileLock.h"
#include "foundation/profile/ProfilePaths.h"
#include "tests/foundation/profile/ProfileTestFixture.h"

namespace profile_test {

namespace {

const std::wstring kIni = L"\\Card\\nav.ini";

class ProfileTest : public ProfileFixture {
protected:
    // The test framework builds a new fixture for each test, so what one test writes to the file
    // is gone for the next. The base class is complete by now, which WriteText relies on.
    ProfileTest() {
        WriteText(kIni, "[Num]\r\nhex=0x10\r\noct=010\r\nempty=\r\nreal= 2.5\r\nword=abc\r\n[Txt]\r\nname=Europe\r\n");
    }
};

TEST_F(ProfileTest, NumbersAndDefaults) {
    // The prefix chooses the base: 0x10 is 16, and 010 is octal and gives 8.
    EXPECT_EQ(ProfileGetInt(L"Num", L"hex", kIni, -1), 16);
    EXPECT_EQ(ProfileGetInt(L"Num", L"oct", kIni, -1), 8);
    EXPECT_EQ(ProfileGetInt(L"Num", L"missing", kIni, -1), -1);
    // An empty value, a missing one or one without a number gives the default, not 0.
    EXPECT_EQ(ProfileGetDouble(L"Num", L"empty", kIni, 7.5), 7.5);
    EXPECT_EQ(ProfileGetDouble(L"Num", L"missing", kIni, 7.5), 7.5);
    EXPECT_EQ(ProfileGetDouble(L"Num", L"word", kIni, 7.5), 7.5);
    EXPECT_EQ(ProfileGetDouble(L"Num", L"real", kIni, 0), 2.5);
    EXPECT_EQ(ProfileGetFloat(L"Num", L"real", kIni, 0), 2.5f);
    EXPECT_EQ(ProfileGetFloat(L"Num", L"empty", kIni, 1.25f), 1.25f);

    std::wstring text;
    ProfileGetString(text, L"Txt", L"NAME", kIni, L"d");
    EXPECT_EQ(text, L"Europe");
    // A null default stands for the empty text and must clear the "Europe" left in text.
    ProfileGetString(text, L"Txt", L"other", kIni, nullptr);
    EXPECT_EQ(text, L"");
}

TEST_F(ProfileTest, SettersFormatTheirValues) {
    // The file has no [Out] section yet, so the first write adds it and the later ones extend it.
    ASSERT_TRUE(ProfileSetString(L"Out", L"s", L"text", kIni));
    ASSERT_TRUE(ProfileSetInt(L"Out", L"i", -42, kIni));
    ASSERT_TRUE(ProfileSetFloat(L"Out", L"f", 0.5f, kIni));
    // Far more than 32 characters: written whole.
    ASSERT_TRUE(ProfileSetFloat(L"Out", L"big", 1e30f, kIni));
    std::wstring text;
    ProfileGetString(text, L"Out", L"f", kIni, nullptr);
    // Six decimals are written, whatever the value needs.
    EXPECT_EQ(text, L"0.500000");
    ProfileGetString(text, L"Out", L"big", kIni, nullptr);
    // The float nearest to 1e30 written out exactly: 31 digits, the point and 6 decimals make 38
    // characters.
    EXPECT_EQ(text, L"1000000015047466219876688855040.000000");
    EXPECT_EQ(ProfileGetInt(L"Out", L"i", kIni, 0), -42);
    EXPECT_FLOAT_EQ(ProfileGetFloat(L"Out", L"big", kIni, 0), 1e30f);
}

TEST_F(ProfileTest, DirectReadsReachIntoMountedArchives) {
    ASSERT_TRUE(WriteAndMount(L"\\Card\\Maps\\set.sfs",
                              SfsArchiveWriter().AddFile("MapInfo.txt", "[FileVersions]\r\nLStreetVersion=3\r\nScale=1.5\r\n").Build(),
                              L"\\Card\\Maps"));
    const std::wstring info = L"\\Card\\Maps\\MapInfo.txt";
    // The last argument chooses the way of reading; true goes through the archive file layer.
    EXPECT_EQ(ProfileGetIntEx(L"FileVersions", L"LStreetVersion", info, 0, true), 3);
    EXPECT_EQ(ProfileGetDoubleEx(L"FileVersions", L"Scale", info, 0, true), 1.5);
    std::wstring text;
    ProfileGetStringEx(text, L"FileVersions", L"LStreetVersion", info, L"d", true);
    EXPECT_EQ(text, L"3");
    // The text-mode reader sees plain files only.
    EXPECT_EQ(ProfileGetIntEx(L"FileVersions", L"LStreetVersion", info, 0, false), 0);
    EXPECT_EQ(ProfileGetIntEx(L"Num", L"hex", kIni, 0, false), 16);
    // The direct way reads plain files as well, so callers need not know where a file lies.
    EXPECT_EQ(ProfileGetDoubleEx(L"Num", L"real", kIni, 0, true), 2.5);
}

TEST_F(ProfileTest, ProgramRelativePathsAndExistence) {
    EXPECT_EQ(MakeProgramRelativePath(L"spgps.ini"), L"\\Prog\\spgps.ini");
    EXPECT_EQ(MakeProgramRelativePath(L"\\Card\\x.ini"), L"\\Card\\x.ini");
    // Any folder in the name keeps it unchanged, even a relative one; just a bare file name gets
    // the program's folder.
    EXPECT_EQ(MakeProgramRelativePath(L"sub\\x.ini"), L"sub\\x.ini");
    platform::SetProgramDevicePath(L"/Storage Card/App/qelmo.exe");
    // The program's folder keeps its forward slashes and the file name is joined to it with a
    // backslash.
    EXPECT_EQ(MakeProgramRelativePath(L"spgps.ini"), L"/Storage Card/App\\spgps.ini");

    EXPECT_TRUE(FileExists(kIni));
    // A folder counts as existing too, and case is ignored.
    EXPECT_TRUE(FileExists(L"\\CARD"));
    EXPECT_FALSE(FileExists(L"\\Card\\none.ini"));
}

// Writers share one temporary name per second; the lock keeps them from meeting.
TEST_F(ProfileTest, ConcurrentWritersLoseNothing) {
    // Each call must return the same lock object, or writers would not shut each other out.
    EXPECT_EQ(&ProfileLock(), &ProfileLock());
    // Direct access has a lock of its own.
    EXPECT_NE(&ProfileLock(), &ProfileDirectLock());
    constexpr int kKeys = 15;
    const std::wstring file = L"\\Card\\shared.ini";
    std::vector<std::thread> writers;
    for (int t = 0; t < 3; ++t) {
        // t is captured by value because the loop changes it while the thread runs. file may be a
        // reference, since all threads are joined before it goes out of scope.
        writers.emplace_back([t, &file] {
            for (int k = 0; k < kKeys; ++k) {
                const std::wstring key = L"k" + std::to_wstring(t) + L"_" + std::to_wstring(k);
                // Each of the 3 x 15 = 45 writes has its own key and value, such as k2_7 with 207.
                // A write rewrites the whole file, so two that overlapped could lose a key, which
                // the reads below would then miss.
                EXPECT_TRUE(ProfileSetInt(L"S", key, t * 100 + k, file));
            }
        });
    }
    for (std::thread& w : writers) w.join();
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < kKeys; ++k) {
            const std::wstring key = L"k" + std::to_wstring(t) + L"_" + std::to_wstring(k);
            EXPECT_EQ(ProfileGetInt(L"S", key, file, -1), t * 100 + k);
        }
    }
}

}  // namespace

}  // namespace profile_test
