// Sets of archives mounted under their own folders, and the process-wide registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsArchiveRegistry.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

namespace {

const std::wstring kArchiveA = L"\\Card\\A\\a.sfs";
const std::wstring kArchiveB = L"\\Card\\B\\b.sfs";

// The constructor writes both archives to the device root but mounts neither, so each test decides
// which set mounts what and in which order.
class SfsArchiveMountTest : public SfsFixture {
protected:
    SfsArchiveMountTest() {
        Write(kArchiveA, SfsArchiveWriter().AddFile("x.txt", "in a").Build());
        Write(kArchiveB, SfsArchiveWriter().AddFile("Sub\\y.txt", "in b").Build());
    }
    // Runs the whole life of the good archive: mount, list, read, unmount. The name list is local
    // because listing appends to what the vector already holds. A failed ASSERT here leaves this
    // helper but not the calling test.
    static void ExpectMountsGood(SfsArchiveMount& set, const std::wstring& path) {
        ASSERT_TRUE(set.Mount(path.c_str()));
        EXPECT_TRUE(set.IsMounted(path));
        std::vector<std::wstring> names;
        ASSERT_TRUE(ListArchiveFileNames(path.c_str(), names));
        EXPECT_EQ(names, std::vector<std::wstring>{L"good.rd"});
        EXPECT_EQ(ReadFile(L"\\Card\\Maps\\good.rd"), (std::vector<uint8_t>{'g', 'o', 'o', 'd'}));
        EXPECT_TRUE(set.UnmountAll());
    }
    // The handle is closed at once, since an entry left open would make a later unmount of its
    // folder fail.
    static bool Opens(const std::wstring& path) {
        platform::Handle h = OpenRead(path);
        if (h == kSfsInvalidHandle) return false;
        SFS_Close(h);
        return true;
    }
};

TEST_F(SfsArchiveMountTest, EntriesOpenBelowTheArchivesFolderReadOnly) {
    SfsArchiveMount set(kArchiveA.c_str());
    ASSERT_TRUE(set.IsMounted(kArchiveA));
    // An empty path asks whether this set has mounted anything itself, while a real path asks
    // about that archive.
    EXPECT_TRUE(set.IsMounted(L""));
    EXPECT_EQ(ReadFile(L"\\card\\a\\X.TXT"), (std::vector<uint8_t>{'i', 'n', ' ', 'a'}));
    // The entry exists and has just been read; the write access alone makes the open fail.
    EXPECT_EQ(SFS_OpenFile(L"\\Card\\A\\x.txt", platform::kGenericWrite, 0, nullptr, 3, 0, nullptr), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrBadAccess);

    ASSERT_TRUE(set.Mount(kArchiveB.c_str()));
    EXPECT_TRUE(Opens(L"\\Card\\B\\sub\\y.txt"));
    EXPECT_EQ(set.Folders(), (std::set<std::wstring>{L"\\Card\\A", L"\\Card\\B"}));
    // With two folders mounted, the directory is that of the latest mount.
    EXPECT_EQ(set.Directory(), L"\\Card\\B");
    // Another set asks the same registry.
    SfsArchiveMount other;
    EXPECT_TRUE(other.IsMounted(kArchiveB));
    // The second set sees the first one's archive by its path, yet has no mounts of its own.
    EXPECT_FALSE(other.IsMounted(L""));
}

TEST_F(SfsArchiveMountTest, AnArchiveInTheDeviceRootServesRootedPaths) {
    Write(L"\\Tours.sfs", SfsArchiveWriter().AddFile("Tour.rte", "in root").AddFile("Sub\\deep.txt", "deep").Build());
    root_.WriteFile(L"\\plain.txt", std::string("plain"));
    SfsArchiveMount set(L"\\Tours.sfs");
    ASSERT_TRUE(set.IsMounted(L"\\Tours.sfs"));
    // The folder is what stands before the last separator, which for an archive in the root is the
    // empty string. Its entries are then found as a separator plus their name.
    EXPECT_EQ(set.Folders(), (std::set<std::wstring>{L""}));
    EXPECT_EQ(ReadFile(L"\\tour.RTE"), (std::vector<uint8_t>{'i', 'n', ' ', 'r', 'o', 'o', 't'}));
    EXPECT_EQ(ReadFile(L"\\Sub\\Deep.txt"), (std::vector<uint8_t>{'d', 'e', 'e', 'p'}));
    // What the archive does not hold is a plain file, or nothing.
    EXPECT_EQ(ReadFile(L"\\plain.txt"), (std::vector<uint8_t>{'p', 'l', 'a', 'i', 'n'}));
    EXPECT_FALSE(Opens(L"\\"));
    EXPECT_FALSE(Opens(L"\\Other.rte"));
    EXPECT_TRUE(set.UnmountAll());
    EXPECT_FALSE(Opens(L"\\Tour.rte"));
}

TEST_F(SfsArchiveMountTest, WhatDoesNotMountIsNotCounted) {
    SfsArchiveMount set;
    EXPECT_FALSE(set.Mount(nullptr));
    EXPECT_FALSE(set.Mount(L"\\Card\\missing.sfs"));
    EXPECT_EQ(LastError(), kSfsErrFileNotFound);
    // The file is long enough for a header, but its version field reads 0, which is no known
    // version.
    Write(L"\\Card\\C\\broken.sfs", std::vector<uint8_t>(200, 0));
    EXPECT_FALSE(set.Mount(L"\\Card\\C\\broken.sfs"));
    EXPECT_EQ(LastError(), kSfsErrUnknownVersion);
    EXPECT_FALSE(set.IsMounted(L""));
    EXPECT_FALSE(set.IsMounted(L"\\Card\\C\\broken.sfs"));
    EXPECT_TRUE(set.Folders().empty());
    // With nothing mounted there is nothing to fail, so unmounting reports success.
    EXPECT_TRUE(set.UnmountAll());
}

TEST_F(SfsArchiveMountTest, AFolderInUseStaysAndTheOthersGo) {
    SfsArchiveMount set;
    ASSERT_TRUE(set.Mount(kArchiveA.c_str()));
    ASSERT_TRUE(set.Mount(kArchiveB.c_str()));
    platform::Handle inUse = OpenRead(L"\\Card\\A\\x.txt");
    ASSERT_NE(inUse, kSfsInvalidHandle);

    // One busy folder does not stop the others: B is unmounted although the call returns false for
    // A. The set keeps A on its list, so the same call can be repeated once the entry is closed.
    EXPECT_FALSE(set.UnmountAll());
    EXPECT_EQ(LastError(), kSfsErrExistOpenFiles);
    EXPECT_EQ(set.Folders(), (std::set<std::wstring>{L"\\Card\\A"}));
    EXPECT_TRUE(set.IsMounted(kArchiveA));
    EXPECT_FALSE(set.IsMounted(kArchiveB));
    EXPECT_FALSE(Opens(L"\\Card\\B\\Sub\\y.txt"));

    ASSERT_TRUE(SFS_Close(inUse));
    EXPECT_TRUE(set.UnmountAll());
    EXPECT_TRUE(set.Folders().empty());
    EXPECT_FALSE(set.IsMounted(L""));
    EXPECT_FALSE(Opens(L"\\Card\\A\\x.txt"));
    EXPECT_TRUE(set.UnmountAll());
}

TEST_F(SfsArchiveMountTest, APathWithoutSeparatorIsItsOwnMountName) {
    Write(L"\\Tours.sfs", SfsArchiveWriter().AddFile("Tour.rte", "in root").Build());
    SfsArchiveMount set;
    // The file lies in the device root, but the path is given without the leading separator. There
    // is no folder part to cut off, so the whole path becomes the mount name and entries open
    // below it as if it were a folder.
    ASSERT_TRUE(set.Mount(L"Tours.sfs"));
    EXPECT_EQ(set.Folders(), (std::set<std::wstring>{L"Tours.sfs"}));
    EXPECT_EQ(set.Directory(), L"Tours.sfs");
    EXPECT_TRUE(Opens(L"Tours.sfs\\Tour.rte"));
}

TEST_F(SfsArchiveMountTest, EveryArchiveOfAFolderIsUnmounted) {
    Write(L"\\Card\\A\\second.sfs", SfsArchiveWriter().AddFile("z.txt", "z").Build());
    {
        // The inner block ends the set's life before the checks that follow, so its destructor
        // does the unmounting.
        SfsArchiveMount set(kArchiveA.c_str());
        ASSERT_TRUE(set.Mount(L"\\Card\\A\\second.sfs"));
        EXPECT_TRUE(Opens(L"\\Card\\A\\x.txt"));
        EXPECT_TRUE(Opens(L"\\Card\\A\\z.txt"));
        // Two archives of one folder count as a single folder, so unmounting has to go by archive
        // and not stop after one per folder.
        EXPECT_EQ(set.Folders().size(), 1u);
    }
    // The set's end unmounted both.
    EXPECT_FALSE(Opens(L"\\Card\\A\\x.txt"));
    EXPECT_FALSE(Opens(L"\\Card\\A\\z.txt"));
    EXPECT_FALSE(SFS_Unmount(L"\\Card\\A"));
    EXPECT_EQ(LastError(), kSfsErrNotMounted);
    ASSERT_NE(SfsArchiveRegistry::Instance(), nullptr);
    EXPECT_TRUE(SfsArchiveRegistry::Instance()->IsEmpty());
}

// Sets unmount what they mounted: another set's archives of the same folder, and an
// archive another set holds too, stay readable.
TEST_F(SfsArchiveMountTest, ASetUnmountsOnlyItsOwnArchives) {
    Write(L"\\Card\\A\\second.sfs", SfsArchiveWriter().AddFile("z.txt", "z").Build());
    // The set that goes has mounted first, so in the first two rows it must take the older archive
    // out from under the newer one. A plain unmount of the folder would remove the newer. In the
    // last row both sets hold the same archive, which must outlive the first holder.
    const struct {
        const wchar_t* first;   // mounted by the set that goes
        const wchar_t* second;  // mounted by the set that stays
        const wchar_t* goneFile;  // null: nothing goes
        const wchar_t* keptFile;
    } cases[] = {
        {L"\\Card\\A\\a.sfs", L"\\Card\\A\\second.sfs", L"\\Card\\A\\x.txt", L"\\Card\\A\\z.txt"},
        {L"\\Card\\A\\second.sfs", L"\\Card\\A\\a.sfs", L"\\Card\\A\\z.txt", L"\\Card\\A\\x.txt"},
        {L"\\Card\\A\\a.sfs", L"\\Card\\A\\a.sfs", nullptr, L"\\Card\\A\\x.txt"},
    };
    for (const auto& c : cases) {
        // Declared outside the inner block so that it outlives the other set; the reverse order
        // would test nothing.
        SfsArchiveMount stays;
        {
            SfsArchiveMount goes(c.first);
            ASSERT_TRUE(stays.Mount(c.second));
            ASSERT_TRUE(Opens(c.keptFile));
        }
        EXPECT_TRUE(Opens(c.keptFile)) << c.first << " " << c.second;
        EXPECT_TRUE(stays.IsMounted(c.second));
        if (c.goneFile != nullptr) {
            EXPECT_FALSE(Opens(c.goneFile)) << c.first;
        }
        EXPECT_TRUE(stays.UnmountAll());
        EXPECT_FALSE(Opens(c.keptFile)) << c.second;
        EXPECT_TRUE(SfsArchiveRegistry::Instance()->IsEmpty());
    }
}

// A path keeps naming one archive only while the same file is there: an archive cut short
// (its directory missing, or only its blocks, so that it mounts but cannot be read) must
// not stand in for the good one written at its path later, under another device root or
// replaced from outside the program.
TEST_F(SfsArchiveMountTest, AGoodArchiveMountsWhereACutOneWas) {
    const std::wstring path = L"\\Card\\Maps\\DATA.MAP";
    const std::vector<uint8_t> good = SfsArchiveWriter().AddFile("good.rd", "good").Build();
    SfsArchiveLayout layout;
    const std::vector<uint8_t> full = SfsArchiveWriter().AddFile("cut.rd", "cut").Build(&layout);
    struct Cut {
        size_t bytes;
        bool mounts;
    };
    // Header only; header, directory and block table but no blocks.
    const Cut cuts[] = {{layout.directoryOffset + 1, false}, {layout.blockTable[0], true}};
    for (const Cut& cut : cuts) {
        for (const bool outside : {false, true}) {
            SCOPED_TRACE(testing::Message() << cut.bytes << (outside ? " replaced from outside" : " new root"));
            // The set lives through both mounts of the path, so anything it remembers about the
            // cut archive is still there when the good one arrives.
            SfsArchiveMount set;
            std::vector<std::wstring> names;
            {
                TempDeviceRoot cutRoot;
                cutRoot.WriteFile(path, std::vector<uint8_t>(full.begin(), full.begin() + cut.bytes));
                EXPECT_EQ(set.Mount(path.c_str()), cut.mounts);
                // Listing fails for both cuts: the first is not mounted, and the second lacks the
                // blocks that hold the names.
                EXPECT_FALSE(ListArchiveFileNames(path.c_str(), names));
                if (outside) {
                    // As another program would: a new file renamed over the mounted one.
                    const std::string onDisk = cutRoot.LinuxPath("Card/Maps/DATA.MAP");
                    // The stream is a temporary, so it is flushed and closed at the end of this
                    // statement, before the rename puts the file in place.
                    std::ofstream(onDisk + ".new", std::ios::binary)
                        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
                    std::filesystem::rename(onDisk + ".new", onDisk);
                    ExpectMountsGood(set, path);
                    continue;
                }
            }
            // The cut archive's root is gone by now, and the same device path leads to a different
            // file.
            TempDeviceRoot goodRoot;
            goodRoot.WriteFile(path, good);
            ExpectMountsGood(set, path);
        }
    }
}

// Entries open from the archive first mounted stay readable; what replaces it is mounted
// once they are closed, and when that fails nothing of the path stays mounted.
TEST_F(SfsArchiveMountTest, AReplacedArchiveInUseStaysUntilItsEntriesClose) {
    const std::wstring path = L"\\Card\\Maps\\DATA.MAP";
    const std::wstring entry = L"\\Card\\Maps\\x.rd";
    auto text = [](const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); };
    SfsArchiveMount set;
    // The three roots stay alive together. Each new one takes over the device paths, while the
    // file mounted from an earlier one still exists and can be read.
    TempDeviceRoot first;
    first.WriteFile(path, SfsArchiveWriter().AddFile("x.rd", "old").Build());
    ASSERT_TRUE(set.Mount(path.c_str()));
    platform::Handle inUse = OpenRead(entry);
    ASSERT_NE(inUse, kSfsInvalidHandle);

    TempDeviceRoot second;
    second.WriteFile(path, SfsArchiveWriter().AddFile("x.rd", "new").Build());
    // The mount succeeds although the old archive stays in place: with an entry open it cannot be
    // exchanged, so even a fresh open still gives the old text.
    ASSERT_TRUE(set.Mount(path.c_str()));
    EXPECT_EQ(text(ReadRest(inUse)), "old");
    EXPECT_EQ(text(ReadFile(entry)), "old");
    ASSERT_TRUE(SFS_Close(inUse));
    // The same call now finds no open entries, drops the old mount and takes the new file.
    ASSERT_TRUE(set.Mount(path.c_str()));
    EXPECT_EQ(text(ReadFile(entry)), "new");

    TempDeviceRoot third;
    third.WriteFile(path, std::vector<uint8_t>(200, 0));
    EXPECT_FALSE(set.Mount(path.c_str()));
    EXPECT_EQ(LastError(), kSfsErrUnknownVersion);
    // The old archive was given up before the new one was refused, so the path ends up with no
    // mount at all rather than with outdated content.
    EXPECT_FALSE(set.IsMounted(path));
    EXPECT_FALSE(Opens(entry));
    EXPECT_TRUE(set.UnmountAll());
}

// Without any module guard there is no registry: nothing mounts and nothing is mounted.
TEST(SfsArchiveMountWithoutFileSystem, MountsNothing) {
    // This is a plain TEST without the fixture, so the registry must not exist here.
    ASSERT_EQ(SfsArchiveRegistry::Instance(), nullptr) << "a module guard outlives its test";
    TempDeviceRoot root;
    root.WriteFile(kArchiveA, SfsArchiveWriter().AddFile("x.txt", "in a").Build());
    // Mounting in the constructor cannot report failure, so the checks below ask the set instead.
    SfsArchiveMount set(kArchiveA.c_str());
    EXPECT_FALSE(set.IsMounted(L""));
    EXPECT_FALSE(set.IsMounted(kArchiveA));
    EXPECT_TRUE(set.Folders().empty());
    EXPECT_TRUE(set.UnmountAll());
}

}  // namespace
