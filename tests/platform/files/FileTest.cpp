/*
 * Exercises the device file layer on a temporary root: opening with creation and share modes,
 * seeking, deleting, copying, searching, entry status and mapping. Names go through the
 * case-insensitive path rules, so tests often create a file in one spelling and reach it in
 * another. Open handles restrict what later opens, moves and deletes may do, which makes the
 * scopes that close them part of each test. Results come back as null, false or -1 with a last
 * error kept per thread.
 */
#include "platform/files/File.h"
#include "platform/files/DevicePath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdint>
#include <cstring>
#include <thread>

#include "platform/text/TextConvert.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using platform::Creation;
using platform::File;
using platform::kGenericRead;
using platform::kGenericWrite;
using platform::kShareRead;
using platform::kShareWrite;

// Reads from the start whatever the current position, and leaves the position at the end of what
// was read. The string is sized from the file and then cut to the bytes really read, so a short
// read leaves no zero padding.
std::string ReadAll(File& f) {
    f.Seek(0, platform::SeekOrigin::Begin);
    std::string s(static_cast<size_t>(f.Size()), '\0');
    uint32_t read = 0;
    EXPECT_TRUE(f.Read(s.data(), static_cast<uint32_t>(s.size()), &read));
    s.resize(read);
    return s;
}

// Steps build on each other: f.txt must survive the refused opens with its content, and is emptied
// only by the later CreateAlways.
TEST(File, CreationModes) {
    TempDeviceRoot root;
    root.WriteFile(L"\\f.txt", "abc");

    platform::SetLastError(0);
    EXPECT_FALSE(File::Open(L"\\F.TXT", kGenericWrite, 0, Creation::CreateNew));
    // CreateNew fails with 80 when the file exists, here found under another spelling.
    EXPECT_EQ(platform::GetLastError(), 80u);
    EXPECT_FALSE(File::Open(L"\\none.txt", kGenericRead, 0, Creation::OpenExisting));
    EXPECT_EQ(platform::GetLastError(), 2u);
    EXPECT_FALSE(File::Open(L"\\none.txt", kGenericWrite, 0, Creation::TruncateExisting));
    EXPECT_EQ(platform::GetLastError(), 2u);

    {
        auto f = File::Open(L"\\f.txt", kGenericRead | kGenericWrite, 0, Creation::OpenAlways);
        ASSERT_TRUE(f);
        // A successful open sets the last error as well: 183 tells the caller that OpenAlways or
        // CreateAlways met an existing file.
        EXPECT_EQ(platform::GetLastError(), 183u);  // existed
        EXPECT_EQ(ReadAll(*f), "abc");
    }
    {
        auto f = File::Open(L"\\f.txt", kGenericRead | kGenericWrite, 0, Creation::CreateAlways);
        ASSERT_TRUE(f);
        EXPECT_EQ(platform::GetLastError(), 183u);
        EXPECT_EQ(f->Size(), 0);
    }
    {
        auto f = File::Open(L"\\New.txt", kGenericWrite, 0, Creation::CreateNew);
        ASSERT_TRUE(f);
        // The last error was 183 before this open, so the 0 shows that creating a new file resets
        // it.
        EXPECT_EQ(platform::GetLastError(), 0u);
    }
    EXPECT_TRUE(platform::FileExists(L"\\new.TXT"));
    root.WriteFile(L"\\t.txt", "12345");
    {
        auto f = File::Open(L"\\t.txt", kGenericWrite, 0, Creation::TruncateExisting);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Size(), 0);
    }
    EXPECT_FALSE(File::Open(L"\\", kGenericRead, 0, Creation::OpenExisting));  // a folder
    EXPECT_EQ(platform::GetLastError(), 5u);
}

// Sharing is checked both ways: the second open's access must be allowed by the first one's share
// mode, and the first one's access by the second's share mode.
TEST(File, ShareModesBetweenOpens) {
    TempDeviceRoot root;
    root.WriteFile(L"\\s.bin", "data");
    struct Case {
        uint32_t firstAccess, firstShare, secondAccess, secondShare;
        bool secondOpens;
    };
    // In the fourth case the first open shares reading, which the second wants, yet it fails
    // because the second does not share writing and the first is a writer. Adding write sharing,
    // as in the fifth case, lets both stand.
    const Case cases[] = {
        {kGenericRead, kShareRead, kGenericRead, kShareRead, true},
        {kGenericRead, 0, kGenericRead, kShareRead, false},
        {kGenericRead, kShareRead, kGenericWrite, kShareRead, false},
        {kGenericWrite, kShareRead, kGenericRead, kShareRead, false},  // second denies the writer
        {kGenericWrite, kShareRead, kGenericRead, kShareRead | kShareWrite, true},
        {kGenericRead, kShareRead | kShareWrite, kGenericWrite, kShareRead, true},
        {kGenericRead, 0, 0, 0, true},  // no data access: no conflict
    };
    for (const Case& c : cases) {
        auto first = File::Open(L"\\s.bin", c.firstAccess, c.firstShare, Creation::OpenExisting);
        ASSERT_TRUE(first);
        platform::SetLastError(0);
        // The other spelling shows that the conflict is found for the file itself, not for the
        // path text.
        auto second = File::Open(L"\\S.BIN", c.secondAccess, c.secondShare, Creation::OpenExisting);
        EXPECT_EQ(second != nullptr, c.secondOpens);
        if (!c.secondOpens) {
            EXPECT_EQ(platform::GetLastError(), 32u);
        }
    }
    // Once closed, the exclusive open is gone.
    { auto exclusive = File::Open(L"\\s.bin", kGenericRead | kGenericWrite, 0, Creation::OpenExisting); }
    // Asks for exclusive access again, which succeeds only if the handle closed at the end of the
    // block above gave up its claim.
    EXPECT_TRUE(File::Open(L"\\s.bin", kGenericRead | kGenericWrite, 0, Creation::OpenExisting));

    // Stays open to the end of the test; it shares reading only, and the refused truncate, delete
    // and move below all depend on it.
    auto holder = File::Open(L"\\s.bin", kGenericRead, kShareRead, Creation::OpenExisting);
    // Truncating is writing, even through a handle opened for reading.
    EXPECT_FALSE(File::Open(L"\\s.bin", kGenericRead, kShareRead | kShareWrite, Creation::CreateAlways));
    EXPECT_EQ(platform::GetLastError(), 32u);
    // The refused CreateAlways must not have truncated first, so the sharing check has to come
    // before any change to the file.
    EXPECT_EQ(holder->Size(), 4);
    // A mapping reads: kept out by an open that does not share reading.
    {
        auto exclusive = File::Open(L"\\other.bin", kGenericWrite, 0, Creation::CreateNew);
        ASSERT_TRUE(exclusive);
        EXPECT_FALSE(platform::FileMapping::Map(L"\\other.bin"));
        EXPECT_EQ(platform::GetLastError(), 32u);
    }
    // Deleting and moving need every open handle to share deleting, which the holder does not.
    EXPECT_FALSE(platform::DeleteFile(L"\\s.bin"));
    EXPECT_EQ(platform::GetLastError(), 32u);
    EXPECT_FALSE(platform::MoveFile(L"\\s.bin", L"\\t.bin"));
    EXPECT_EQ(platform::GetLastError(), 32u);
}

TEST(File, SeekBeyondEndThenWriteExtends) {
    TempDeviceRoot root;
    auto f = File::Open(L"\\x.bin", kGenericRead | kGenericWrite, 0, Creation::CreateAlways);
    ASSERT_TRUE(f);
    // The value is 4294967306, so an offset cut to 32 bits would become 10 and the size check
    // below would fail.
    const int64_t far = (int64_t{1} << 32) + 10;  // beyond 32 bits
    EXPECT_EQ(f->Seek(far, platform::SeekOrigin::Begin), far);
    uint32_t written = 0;
    ASSERT_TRUE(f->Write("Z", 1, &written));
    EXPECT_EQ(f->Size(), far + 1);
    // Size is far + 1, so one back from the end is far, where the Z stands; one more step back
    // gives the last byte of the gap.
    EXPECT_EQ(f->Seek(-1, platform::SeekOrigin::End), far);
    EXPECT_EQ(f->Seek(-1, platform::SeekOrigin::Current), far - 1);
    char two[2];
    uint32_t read = 0;
    ASSERT_TRUE(f->Read(two, 2, &read));
    ASSERT_EQ(read, 2u);
    EXPECT_EQ(two[0], 0);  // the gap reads as zeros
    EXPECT_EQ(two[1], 'Z');
    ASSERT_TRUE(f->Read(two, 2, &read));
    // Reading at the end succeeds with 0 bytes; callers must look at the count, not the return
    // value, to find the end.
    EXPECT_EQ(read, 0u);  // at the end

    // A target before the start gives 131, while a sum that does not fit in 64 bits gives 87: the
    // position is far + 1 here, and adding INT64_MAX to it would overflow.
    EXPECT_EQ(f->Seek(-1, platform::SeekOrigin::Begin), -1);
    EXPECT_EQ(platform::GetLastError(), 131u);
    EXPECT_EQ(f->Seek(INT64_MAX, platform::SeekOrigin::Current), -1);  // would overflow
    EXPECT_EQ(platform::GetLastError(), 87u);
    EXPECT_EQ(f->Seek(INT64_MIN, platform::SeekOrigin::End), -1);
    // Three failed seeks in a row have left the position where the last read ended.
    EXPECT_EQ(f->Position(), far + 1);  // unchanged
    EXPECT_EQ(f->Seek(3, platform::SeekOrigin::Begin), 3);
    // The file is cut at the current position, so the seek to 3 just before decides the new size.
    EXPECT_TRUE(f->SetEndOfFile());
    EXPECT_EQ(f->Size(), 3);
}

TEST(File, AccessIsChecked) {
    TempDeviceRoot root;
    root.WriteFile(L"\\r.txt", "abc");
    auto f = File::Open(L"\\r.txt", kGenericRead, kShareRead, Creation::OpenExisting);
    ASSERT_TRUE(f);
    uint32_t n = 0;
    // The access asked for at open time decides, not the rights of the file: a read handle refuses
    // to write with error 5.
    EXPECT_FALSE(f->Write("x", 1, &n));
    EXPECT_EQ(platform::GetLastError(), 5u);
    auto w = File::Open(L"\\r.txt", kGenericWrite, kShareRead, Creation::OpenExisting);
    ASSERT_FALSE(w);  // the reader did not share writing
}

// Two handles share the file here, and only the first carries the delete flag. The order of
// closing matters: f goes first, g at the end of the block.
TEST(File, DeleteOnCloseRemovesAfterLastHandle) {
    TempDeviceRoot root;
    {
        auto f = File::Open(L"\\tmp.dat", kGenericRead | kGenericWrite, kShareRead | kShareWrite | platform::kShareDelete,
                            Creation::CreateNew, platform::kFlagDeleteOnClose);
        ASSERT_TRUE(f);
        auto g = File::Open(L"\\tmp.dat", kGenericRead, kShareRead | kShareWrite | platform::kShareDelete,
                            Creation::OpenExisting);
        ASSERT_TRUE(g);
        // Whoever opens it must share deleting.
        EXPECT_FALSE(File::Open(L"\\tmp.dat", kGenericRead, kShareRead | kShareWrite, Creation::OpenExisting));
        EXPECT_EQ(platform::GetLastError(), 32u);
        f.reset();
        // Closing the flagged handle only marks the file for deletion; the name remains while g is
        // still open.
        EXPECT_TRUE(platform::FileExists(L"\\tmp.dat"));
        // Delete pending: no new opens, so nothing written now is lost with the file.
        EXPECT_FALSE(File::Open(L"\\tmp.dat", kGenericWrite, platform::kShareDelete | kShareRead | kShareWrite,
                                Creation::CreateAlways));
        // The code is 5 and not the sharing error 32: the share mode is wide enough, and the
        // pending deletion is what refuses the open.
        EXPECT_EQ(platform::GetLastError(), 5u);
    }
    EXPECT_FALSE(platform::FileExists(L"\\tmp.dat"));

    // Delete-on-close is refused while another open does not share deleting.
    root.WriteFile(L"\\keep.dat", "k");
    auto reader = File::Open(L"\\keep.dat", kGenericRead, kShareRead | kShareWrite, Creation::OpenExisting);
    ASSERT_TRUE(reader);
    EXPECT_FALSE(File::Open(L"\\keep.dat", kGenericRead, kShareRead | kShareWrite | platform::kShareDelete,
                            Creation::OpenExisting, platform::kFlagDeleteOnClose));
    // The flag counts as a wish to delete, so the open fails against a reader that does not share
    // deleting, even though it asks only for read access.
    EXPECT_EQ(platform::GetLastError(), 32u);
    reader.reset();
    // The refused open left no mark behind, so the file stays when its last handle closes.
    EXPECT_TRUE(platform::FileExists(L"\\keep.dat"));
}

// Runs through one folder's life, from files being copied and moved to the emptied folder being
// removed. Later steps rely on the names left by earlier ones.
TEST(File, WholeFileOperations) {
    TempDeviceRoot root;
    root.WriteFile(L"\\Dir\\a.txt", "alpha");
    EXPECT_TRUE(platform::DirectoryExists(L"\\DIR"));
    // A folder is not a file for this check, although the name exists.
    EXPECT_FALSE(platform::FileExists(L"\\DIR"));
    EXPECT_EQ(platform::GetFileSize(L"\\dir\\A.txt"), 5);
    EXPECT_EQ(platform::GetFileSize(L"\\dir\\b.txt"), -1);

    EXPECT_TRUE(platform::CopyFile(L"\\dir\\a.txt", L"\\dir\\b.txt", true));
    // The last argument set to true forbids replacing, and B.TXT counts as the b.txt made one line
    // earlier.
    EXPECT_FALSE(platform::CopyFile(L"\\dir\\a.txt", L"\\dir\\B.TXT", true));
    EXPECT_EQ(platform::GetLastError(), 80u);
    root.WriteFile(L"\\dir\\c.txt", "gamma!");
    EXPECT_TRUE(platform::MoveFile(L"\\dir\\c.txt", L"\\dir\\B.txt"));  // replaces
    EXPECT_FALSE(platform::FileExists(L"\\dir\\c.txt"));
    // The six bytes of c.txt show that the move replaced the five-byte copy of alpha.
    EXPECT_EQ(root.ReadFile(L"\\dir\\b.txt"), std::vector<uint8_t>({'g', 'a', 'm', 'm', 'a', '!'}));

    // Both names resolve to the same entry, so the move must rename it and not treat the target as
    // another file to replace.
    EXPECT_TRUE(platform::MoveFile(L"\\dir\\a.txt", L"\\dir\\A.TXT"));  // case change only
    EXPECT_TRUE(platform::FileExists(L"\\dir\\a.txt"));
    EXPECT_EQ(*platform::ResolveDevicePath(L"\\dir\\a.txt"), root.LinuxPath("Dir/A.TXT"));

    EXPECT_FALSE(platform::CreateDirectory(L"\\dir"));
    // An existing folder in any spelling gives 183, while a missing parent below gives 3.
    EXPECT_EQ(platform::GetLastError(), 183u);
    EXPECT_FALSE(platform::CreateDirectory(L"\\no\\sub"));
    EXPECT_EQ(platform::GetLastError(), 3u);
    // Folders are removed only when empty; the two files have to be deleted before the same call
    // succeeds further down.
    EXPECT_FALSE(platform::RemoveDirectory(L"\\dir"));  // not empty
    EXPECT_EQ(platform::GetLastError(), 145u);
    EXPECT_TRUE(platform::DeleteFile(L"\\dir\\a.txt"));
    EXPECT_TRUE(platform::DeleteFile(L"\\dir\\b.txt"));
    EXPECT_FALSE(platform::DeleteFile(L"\\dir\\b.txt"));
    EXPECT_EQ(platform::GetLastError(), 2u);
    EXPECT_TRUE(platform::RemoveDirectory(L"\\DIR"));
    EXPECT_FALSE(platform::DirectoryExists(L"\\dir"));
}

// A killed copy leaves its random-named file; the next copy onto that target, or a look
// for stale copies, removes it and nothing else.
TEST(File, StaleCopiesOfATargetAreRemoved) {
    TempDeviceRoot root;
    root.WriteFile(L"\\Log\\trip.bak", "old");
    root.WriteFile(L"\\Log\\trip.sig", "records");
    struct Case {
        const char* name;
        bool stale;
    };
    // A stale name is the target's own name, the copy marker and exactly six characters. A suffix
    // of five or seven characters does not qualify, nor does a marker after another target's name.
    const Case cases[] = {
        {"trip.bak.qelmo-copy-a1B2c3", true},
        {"trip.bak.qelmo-copy-ZZZZZZ", true},
        {"trip.bak.qelmo-copy-short", false},
        {"trip.bak.qelmo-copy-toolong", false},
        {"trip.sig.qelmo-copy-a1B2c3", false},
        {"other.bak.qelmo-copy-a1B2c3", false},
    };
    // Writes all the files again before each check, since the copy and the explicit clean-up must
    // each remove the stale ones by themselves.
    const auto litter = [&] {
        for (const Case& c : cases) root.WriteLinuxFile(std::string("Log/") + c.name, "partial");
    };
    const auto expectOnlyStaleGone = [&] {
        for (const Case& c : cases) {
            EXPECT_EQ(std::filesystem::exists(root.LinuxPath(std::string("Log/") + c.name)), !c.stale) << c.name;
        }
    };
    litter();
    // With false as the last argument the copy replaces the old backup, and removes the stale
    // files of that target on the way.
    EXPECT_TRUE(platform::CopyFile(L"\\Log\\trip.sig", L"\\Log\\trip.bak", false));
    expectOnlyStaleGone();
    EXPECT_EQ(root.ReadFile(L"\\Log\\trip.bak"), std::vector<uint8_t>({'r', 'e', 'c', 'o', 'r', 'd', 's'}));
    litter();
    // The return value is the number of files removed, here the two cases marked stale.
    EXPECT_EQ(platform::RemoveStaleCopies(L"\\Log\\trip.bak"), 2);
    expectOnlyStaleGone();
    // A missing folder counts as nothing to remove, not as a failure.
    EXPECT_EQ(platform::RemoveStaleCopies(L"\\Nowhere\\trip.bak"), 0);
}

TEST(File, LastErrorIsPerThread) {
    platform::SetLastError(77);
    // Starts at 1 so that a 0 proves the thread stored its own fresh value and did not see the 77
    // set here.
    uint32_t seen = 1;
    std::thread([&] { seen = platform::GetLastError(); }).join();
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(platform::GetLastError(), 77u);
}

TEST(FindHandle, MatchesPatternIgnoringCase) {
    TempDeviceRoot root;
    root.WriteLinuxFile("Card/A.SFS", "12");
    root.WriteLinuxFile("Card/b.sfs", "3");
    root.WriteLinuxFile("Card/c.txt", "");
    // Creates the folder sub.SFS, whose name fits the pattern too: a search returns folders as
    // well as files.
    root.WriteLinuxFile("Card/sub.SFS/x", "");
    platform::FindData data;
    auto find = platform::FindHandle::First(L"\\card\\*.sfs", &data);
    ASSERT_TRUE(find);
    // First already delivers a match in data, so the list starts with it and the loop adds the
    // rest. A loop calling only Next would lose the first name.
    std::vector<std::wstring> names{data.name};
    EXPECT_EQ(data.size, 2u);
    EXPECT_GT(data.lastWriteFileTime, 116444736000000000ull);  // after 1970
    while (find->Next(&data)) names.push_back(data.name);
    // The loop ends on false for any reason; 18 confirms that the entries simply ran out.
    EXPECT_EQ(platform::GetLastError(), 18u);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A.SFS", L"b.sfs", L"sub.SFS"}));

    EXPECT_FALSE(platform::FindHandle::First(L"\\card\\*.map", &data));
    // A folder without a match gives 2, a missing folder 3, so a caller can tell an empty result
    // from a wrong path.
    EXPECT_EQ(platform::GetLastError(), 2u);
    EXPECT_FALSE(platform::FindHandle::First(L"\\nothere\\*.*", &data));
    EXPECT_EQ(platform::GetLastError(), 3u);
}

// The entry a stat finds is the one Open reads, by the same name rules.
TEST(GetEntryStatus, ResolvesAsOpenDoes) {
    TempDeviceRoot root;
    root.WriteLinuxFile("Card/Conf.ini", "12");
    root.WriteLinuxFile("Card/TWO.INI", "123");
    root.WriteLinuxFile("Card/two.ini", "1234");
    root.WriteLinuxFile("Card/sub/x", "");
    // Forward slashes, doubled separators and single-dot steps are accepted. A parent step is
    // refused with 123, even where it would lead back to an existing file.
    struct Case {
        const wchar_t* path;
        const wchar_t* name;  // null: missing
        uint64_t size;
        uint32_t error;
    } const cases[] = {
        {L"\\Card\\Conf.ini", L"Conf.ini", 2, 0},
        {L"\\CARD\\conf.INI", L"Conf.ini", 2, 0},  // no exact name: the folders are searched
        {L"/card//./conf.ini", L"Conf.ini", 2, 0},
        {L"\\Card\\two.ini", L"two.ini", 4, 0},  // the exact one of two spellings
        {L"\\Card\\TWO.INI", L"TWO.INI", 3, 0},
        {L"\\Card\\Two.Ini", L"TWO.INI", 3, 0},  // else the first in byte order
        {L"\\Card\\none.ini", nullptr, 0, 2},
        {L"\\None\\conf.ini", nullptr, 0, 3},
        {L"\\Card\\Conf.ini\\x", nullptr, 0, 3},
        {L"\\Card\\..\\Card\\Conf.ini", nullptr, 0, 123},
    };
    for (const Case& c : cases) {
        platform::SetLastError(0);
        platform::FindData data;
        const bool found = platform::GetEntryStatus(c.path, &data);
        // Has to stop the test on a mismatch: a wrongly found entry would otherwise reach the name
        // comparison below with a null expected name.
        ASSERT_EQ(found, c.name != nullptr) << platform::WideToUtf8(c.path);
        if (found) {
            EXPECT_EQ(data.name, c.name);
            EXPECT_EQ(data.size, c.size);
            EXPECT_FALSE(data.isDirectory);
            EXPECT_GT(data.lastWriteFileTime, 116444736000000000ull);
            // The differing sizes (3 for TWO.INI, 4 for two.ini) show which of the two files was
            // opened, so a lookup that disagreed with the status would fail here.
            auto file = File::Open(c.path, kGenericRead, kShareRead, Creation::OpenExisting);
            ASSERT_TRUE(file);
            EXPECT_EQ(static_cast<uint64_t>(file->Size()), c.size);
        } else {
            EXPECT_EQ(platform::GetLastError(), c.error) << platform::WideToUtf8(c.path);
        }
    }
    platform::FindData folder;
    ASSERT_TRUE(platform::GetEntryStatus(L"\\card\\SUB", &folder));
    EXPECT_TRUE(folder.isDirectory);
    // The name reported is the spelling on disk, not the one asked for.
    EXPECT_EQ(folder.name, L"sub");
    // The root has no name of its own to look up, but still counts as a folder.
    EXPECT_TRUE(platform::GetEntryStatus(L"\\", &folder));
    EXPECT_TRUE(folder.isDirectory);
}

TEST(FileMapping, PrivateViewAndEmptyFile) {
    TempDeviceRoot root;
    root.WriteFile(L"\\m.bin", "mapped");
    {
        auto map = platform::FileMapping::Map(L"\\M.BIN");
        ASSERT_TRUE(map);
        ASSERT_EQ(map->Size(), 6u);
        EXPECT_EQ(std::memcmp(map->Data(), "mapped", 6), 0);
        // The view is writable but private: the change is seen through this mapping only, and the
        // file still starts with m afterwards.
        map->MutableData()[0] = 'X';  // stays in memory
    }
    EXPECT_EQ(root.ReadFile(L"\\m.bin")[0], 'm');

    root.WriteFile(L"\\empty.bin", "");
    auto empty = platform::FileMapping::Map(L"\\empty.bin");
    // An empty file gives a mapping of size 0 and not null, so null stays reserved for failures
    // such as the missing file below.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Size(), 0u);
    EXPECT_FALSE(platform::FileMapping::Map(L"\\none.bin"));
    EXPECT_EQ(platform::GetLastError(), 2u);
}

}  // namespace
