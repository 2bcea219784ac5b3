// The process's manager of open configuration files.
#include "foundation/profile/ProfileReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/foundation/profile/ProfileTestFixture.h"

namespace {

class ProfileReaderTest : public ProfileFixture {};

TEST_F(ProfileReaderTest, OneInstancePerProcess) {
    CountedPtr<ProfileReader> a = ProfileReader::GetInstance();
    CountedPtr<ProfileReader> b = ProfileReader::GetInstance();
    // Two null pointers would compare equal below, so the first must be checked.
    ASSERT_TRUE(a);
    EXPECT_EQ(a.Get(), b.Get());
}

// The reader the process still holds is released by the exit handlers, after its file lock
// would be gone if that lock were made later than the reader's slot.
TEST_F(ProfileReaderTest, AProgramHoldingTheReaderAtExitEnds) {
    // In this style the child starts the test program anew and runs this test up to EXPECT_EXIT,
    // so the reader's statics are built afresh there instead of being inherited from a forked
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteText(L"\\Prog\\spgps.ini", "[GPS]\r\nPort=3\r\n");
    EXPECT_EXIT(
        {
            // The child ends by exit, past the fixture: its own device root goes with the exit
            // handlers, after the reader (registered first, so run last).
            static const std::string childRoot = root_.Path();
            std::atexit([] {
                // With an error code remove_all reports failure without throwing; an exception
                // leaving an exit handler would end the child by terminate and not with code 0.
                std::error_code ec;
                std::filesystem::remove_all(childRoot, ec);
            });
            ProfileReader::ResetForTesting();
            static CountedPtr<ProfileReader> held = ProfileReader::GetInstance();
            if (!held->OpenFile(L"spgps.ini", L"")) std::exit(3);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The flag holds for the whole process, so it is put back for the tests that follow.
    GTEST_FLAG_SET(death_test_style, "fast");
}

TEST_F(ProfileReaderTest, UsesKeepAPlainFileOpen) {
    WriteText(L"\\Prog\\spgps.ini", "[GPS]\r\nPort=3\r\nRate= 4.5\r\nName=x1\r\n");
    CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    ASSERT_TRUE(reader->OpenFile(L"spgps.ini", L""));
    // The bare name and the full path in capitals mean the same file, so this adds a second use
    // instead of opening another file. Two closes are then needed: the first leaves the file open
    // and readable, the second closes it.
    ASSERT_TRUE(reader->OpenFile(L"\\PROG\\SPGPS.INI", L""));
    reader->CloseFile(L"spgps.ini");
    EXPECT_TRUE(reader->IsFileOpen(L"spgps.ini"));
    EXPECT_EQ(reader->GetInt(L"spgps.ini", L"gps", L"port", -1), 3);
    reader->CloseFile(L"spgps.ini");
    EXPECT_FALSE(reader->IsFileOpen(L"spgps.ini"));
    // The value is still on the disk, but a file that is not open gives the default.
    EXPECT_EQ(reader->GetInt(L"spgps.ini", L"gps", L"port", -1), -1);
    reader->CloseFile(L"spgps.ini");  // harmless
}

TEST_F(ProfileReaderTest, ValuesParseOrFallBackToTheDefault) {
    WriteText(L"\\Card\\a.ini", "[S]\r\nint= -12xyz\r\nreal=2.25\r\nword=abc\r\n");
    CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    ASSERT_TRUE(reader->OpenFile(L"\\Card\\a.ini", L""));
    // Leading space is skipped and reading stops at the first character that does not fit, so
    // "-12xyz" gives -12.
    EXPECT_EQ(reader->GetInt(L"\\Card\\a.ini", L"S", L"int", 0), -12);
    // No digits at all means the default, not 0.
    EXPECT_EQ(reader->GetInt(L"\\Card\\a.ini", L"S", L"word", 7), 7);
    // An integer read of 2.25 stops at the point.
    EXPECT_EQ(reader->GetInt(L"\\Card\\a.ini", L"S", L"real", 7), 2);
    EXPECT_EQ(reader->GetDouble(L"\\Card\\a.ini", L"S", L"real", 0), 2.25);
    EXPECT_EQ(reader->GetDouble(L"\\Card\\a.ini", L"S", L"word", 1.5), 1.5);
    std::wstring text;
    reader->GetString(text, L"\\Card\\a.ini", L"S", L"missing", L"dflt");
    EXPECT_EQ(text, L"dflt");
    // This file was not opened, so the default applies. A null default gives an empty text, which
    // must replace the "dflt" left from the call before.
    reader->GetString(text, L"\\Card\\other.ini", L"S", L"int", nullptr);
    EXPECT_EQ(text, L"");
}

TEST_F(ProfileReaderTest, FilesOnlyInAnArchiveOpenThroughItAndStay) {
    // The archive is written but not mounted; OpenFile mounts it from its second argument.
    Write(L"\\Card\\Conf\\conf.sfs",
          SfsArchiveWriter().AddFile("guide.ini", "[Voice]\r\nVolume=80\r\n[Raw]\r\nName=\xe9\r\n").Build());
    CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    const std::wstring ini = L"\\Card\\Conf\\guide.ini";
    ASSERT_TRUE(reader->OpenFile(ini, L"\\Card\\Conf\\conf.sfs"));
    EXPECT_TRUE(reader->MountArchive(L"\\Card\\Conf\\conf.sfs"));  // no-op
    EXPECT_EQ(reader->GetInt(ini, L"Voice", L"Volume", 0), 80);
    reader->LoadSection(ini, L"Raw", true);
    std::wstring text;
    reader->GetString(text, ini, L"Raw", L"Name", nullptr);
    EXPECT_EQ(text, L"\u00e9");
    reader->CloseFile(ini);
    // One open and two closes would have closed a plain file. A file from an archive ignores them
    // and keeps answering.
    reader->CloseFile(ini);
    EXPECT_TRUE(reader->IsFileOpen(ini));
    EXPECT_EQ(reader->GetInt(ini, L"Voice", L"Volume", 0), 80);
    // Nothing was created beside the archive.
    EXPECT_FALSE(platform::FileExists(ini));
}

TEST_F(ProfileReaderTest, AMissingFileIsCreatedEmpty) {
    CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    EXPECT_FALSE(reader->MountArchive(L"\\Card\\none.sfs"));
    // An archive that cannot be mounted does not stop the open: the file is then created as a
    // plain one.
    ASSERT_TRUE(reader->OpenFile(L"\\Card\\new.ini", L"\\Card\\none.sfs"));
    EXPECT_TRUE(platform::FileExists(L"\\Card\\new.ini"));
    EXPECT_EQ(reader->GetInt(L"\\Card\\new.ini", L"S", L"k", 5), 5);
    // Without a folder to create it in, nothing opens.
    EXPECT_FALSE(reader->OpenFile(L"\\NoFolder\\x.ini", L""));
}

}  // namespace
