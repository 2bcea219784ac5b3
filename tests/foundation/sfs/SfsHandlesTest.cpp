// Opening, sharing, seeking, writing and closing archive entries and plain files
// through the handle functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sfs/SfsArchive.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

// Named, so that its helpers do not meet a neighbour's of the same name in a unity batch.
namespace sfs_handles_test {
namespace {

// Block size used to aim writes at block boundaries. Offsets such as dataOffsets[0] + position are
// compared with multiples of it, so it has to match the block size the archive writer uses.
constexpr uint32_t kBlock = 32768;
constexpr uint32_t kRead = platform::kGenericRead;
constexpr uint32_t kWrite = platform::kGenericWrite;
constexpr uint32_t kReadWrite = kRead | kWrite;
constexpr uint32_t kShareRW = platform::kShareRead | platform::kShareWrite;
constexpr uint32_t kOpenExisting = static_cast<uint32_t>(platform::Creation::OpenExisting);
// The archive lies in the same folder that most tests mount it on, so one root serves both archive
// entries and plain files.
const std::wstring kArchive = L"\\Card\\data.sfs";

// Shared shortcut for SFS_OpenFile with its two pointer arguments left null. It checks nothing: a
// refused open comes back as kSfsInvalidHandle, and the caller must close a good handle, because
// an open entry blocks SFS_Unmount.
platform::Handle Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation = kOpenExisting,
                      uint32_t flags = 0) {
    return SFS_OpenFile(path.c_str(), access, share, nullptr, creation, flags, nullptr);
}

// Moving by zero from the current position (method 1) changes nothing and returns where the handle
// stands.
uint32_t Position(platform::Handle h) { return SFS_Seek(h, 0, nullptr, 1); }

class SfsHandlesTest : public SfsFixture {
protected:
    // data.bin: 50000 text bytes; ro.txt read-only; Dir a directory entry.
    std::vector<uint8_t> MakeArchive(SfsBlockCoding coding = SfsBlockCoding::Raw, SfsArchiveLayout* layout = nullptr) {
        // The order matters. data.bin goes first, so dataOffsets[0] and codings[0] of the layout
        // belong to it, and after.txt comes behind it, so a write running past its end could show
        // up there.
        return SfsArchiveWriter()
            .AddFile("data.bin", data_)
            .AddFile("ro.txt", "read only", true)
            .AddDirectory("Dir")
            .AddFile("after.txt", "after")
            .SetCoding(coding)
            .Build(layout);
    }
    // 50000 bytes exceed one 32768-byte block, so the entry always touches at least two blocks. It
    // is const because tests compare what they read back with it.
    const std::vector<uint8_t> data_ = SfsSampleText(50000, 4);
};

// ---------------------------------------------------------------------------------------
// Opens that archive entries refuse.

struct Refusal {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only characters that are valid in an identifier.
    const char* name;
    const wchar_t* path;
    uint32_t access;
    uint32_t creation;
    uint32_t flags;
    int error;
};

// The fixture chain starts at SfsFixture, so the parameter is mixed in through WithParamInterface
// instead of deriving from TestWithParam.
class SfsOpenRefusedTest : public SfsHandlesTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SfsOpenRefusedTest, GivesInvalidHandleAndItsError) {
    const Refusal& r = GetParam();
    // Mounted without an access argument, which gives a mount that refuses writing. The two
    // ReadOnlyMount rows depend on that.
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    EXPECT_EQ(Open(r.path, r.access, platform::kShareRead, r.creation, r.flags), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), r.error);
    // Nothing was left open.
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));
}

// Each row breaks one rule and keeps the rest valid, so its error has one cause. The creation rows
// ask only for reading, for example, so that the mount's access cannot be what refuses them. The
// first row also spells the path in another case: kSfsErrFileNotCreate shows that the entry was
// still found.
INSTANTIATE_TEST_SUITE_P(
    Entries, SfsOpenRefusedTest,
    ::testing::Values(Refusal{"CreateAlways", L"\\card\\DATA.BIN", kRead, 2, 0, kSfsErrFileNotCreate},
                      Refusal{"CreateNew", L"\\Card\\data.bin", kRead, 1, 0, kSfsErrFileNotCreate},
                      Refusal{"OpenAlways", L"\\Card\\data.bin", kRead, 4, 0, kSfsErrFileNotCreate},
                      Refusal{"TruncateExisting", L"\\Card\\data.bin", kRead, 5, 0, kSfsErrFileNotCreate},
                      Refusal{"Directory", L"\\Card\\dir", kRead, kOpenExisting, 0, kSfsErrFileIsDir},
                      Refusal{"Overlapped", L"\\Card\\data.bin", kRead, kOpenExisting, kSfsFlagOverlapped,
                              kSfsErrBadAccess},
                      Refusal{"WriteOnReadOnlyMount", L"\\Card\\data.bin", kWrite, kOpenExisting, 0, kSfsErrBadAccess},
                      Refusal{"ReadWriteOnReadOnlyMount", L"\\Card\\data.bin", kReadWrite, kOpenExisting, 0,
                              kSfsErrBadAccess}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SfsHandlesTest, ReadOnlyEntriesOfAWritableMountOpenOnlyForReading) {
    // The mount allows writing here, so the refusal below can only come from the entry's own
    // read-only mark.
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card", kReadWrite));
    EXPECT_EQ(Open(L"\\Card\\ro.txt", kWrite, platform::kShareRead), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
    platform::Handle h = Open(L"\\Card\\ro.txt", kRead, platform::kShareRead);
    ASSERT_NE(h, kSfsInvalidHandle);
    EXPECT_EQ(ReadRest(h), (std::vector<uint8_t>{'r', 'e', 'a', 'd', ' ', 'o', 'n', 'l', 'y'}));
    EXPECT_TRUE(SFS_Close(h));
    // A write mount without read access still reads nothing.
    ASSERT_TRUE(SFS_Unmount(L"\\Card"));
    // The same archive file under a new root, this time with write access alone. Opening for
    // reading must fail although data.bin itself carries no restriction.
    ASSERT_TRUE(MountAt(kArchive, L"\\W", kWrite));
    EXPECT_EQ(Open(L"\\W\\data.bin", kRead, platform::kShareRead), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
}

// ---------------------------------------------------------------------------------------
// Sharing: the first opener's share mode holds while the entry is open.

TEST_F(SfsHandlesTest, SecondOpenMustUseTheFirstOpenersShareMode) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    platform::Handle first = Open(L"\\Card\\data.bin", kRead, platform::kShareRead);
    ASSERT_NE(first, kSfsInvalidHandle);
    // Asking for more sharing than the first opener is refused too: the modes must be equal, not
    // merely compatible.
    EXPECT_EQ(Open(L"\\Card\\data.bin", kRead, kShareRW), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
    // Another entry is not affected.
    platform::Handle other = Open(L"\\Card\\after.txt", kRead, kShareRW);
    EXPECT_NE(other, kSfsInvalidHandle);
    platform::Handle second = Open(L"\\Card\\data.bin", kRead, platform::kShareRead);
    ASSERT_NE(second, kSfsInvalidHandle);
    // Each handle has its own position.
    ASSERT_EQ(SFS_Seek(second, 100, nullptr, 0), 100u);
    // The second handle has just moved to 100. A position kept per entry would show 100 here
    // instead of 0.
    EXPECT_EQ(Position(first), 0u);
    EXPECT_TRUE(SFS_Close(first));
    // The opener that set the share mode is gone, but the second handle still keeps the entry
    // open, so the recorded mode stays in force until the last close.
    EXPECT_EQ(Open(L"\\Card\\data.bin", kRead, kShareRW), kSfsInvalidHandle);
    EXPECT_TRUE(SFS_Close(second));

    // All closed: the next opener sets the share mode.
    platform::Handle third = Open(L"\\Card\\data.bin", kRead, kShareRW);
    ASSERT_NE(third, kSfsInvalidHandle);
    platform::Handle fourth = Open(L"\\Card\\data.bin", kRead, kShareRW);
    EXPECT_NE(fourth, kSfsInvalidHandle);
    SFS_Close(third);
    SFS_Close(fourth);
    SFS_Close(other);
}

TEST_F(SfsHandlesTest, RecordedShareMustAllowTheRequestedAccess) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    // Share mode 0 is recorded with this open. The next open passes 0 as well, so the equality
    // test cannot refuse it and only the check of access against sharing is left to do so.
    platform::Handle first = Open(L"\\Card\\data.bin", kRead, 0);
    ASSERT_NE(first, kSfsInvalidHandle);
    // Same share mode, but it does not share reading.
    EXPECT_EQ(Open(L"\\Card\\data.bin", kRead, 0), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
    // No access at all asks nothing of the share mode.
    platform::Handle query = Open(L"\\Card\\data.bin", 0, 0);
    EXPECT_NE(query, kSfsInvalidHandle);
    SFS_Close(query);
    SFS_Close(first);
}

// ---------------------------------------------------------------------------------------
// Unmounting with open handles.

TEST_F(SfsHandlesTest, UnmountWaitsForEveryHandleOfTheArchive) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    platform::Handle a = OpenRead(L"\\Card\\data.bin");
    platform::Handle b = OpenRead(L"\\Card\\data.bin");
    ASSERT_NE(a, kSfsInvalidHandle);
    ASSERT_NE(b, kSfsInvalidHandle);
    // Case and a trailing backslash do not matter in the root. Had the path not matched, the error
    // would be kSfsErrNotMounted, as further down.
    EXPECT_FALSE(SFS_Unmount(L"\\CARD\\"));
    EXPECT_EQ(LastError(), kSfsErrExistOpenFiles);
    EXPECT_TRUE(SFS_Close(a));
    // Both handles are on the same entry, so this second refusal shows that handles are counted
    // one by one, not entries.
    EXPECT_FALSE(SFS_Unmount(L"\\card"));
    EXPECT_EQ(LastError(), kSfsErrExistOpenFiles);
    // The archive still reads while the refusal stands.
    EXPECT_EQ(ReadRest(b), data_);
    EXPECT_TRUE(SFS_Close(b));
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));

    // A successful unmount removes the root, so repeating it gives the same error as a root that
    // was never mounted.
    EXPECT_FALSE(SFS_Unmount(L"\\Card"));
    EXPECT_EQ(LastError(), kSfsErrNotMounted);
    EXPECT_FALSE(SFS_Unmount(L"\\Elsewhere"));
    EXPECT_EQ(LastError(), kSfsErrNotMounted);
}

// ---------------------------------------------------------------------------------------
// Seeking.

TEST_F(SfsHandlesTest, SeekStaysWithinTheEntry) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(SfsBlockCoding::DeflateDynamic), L"\\Card"));
    platform::Handle h = OpenRead(L"\\Card\\data.bin");
    const uint32_t size = static_cast<uint32_t>(data_.size());
    // The end itself is a valid position: 50000 is accepted, while 50001 is refused in the table
    // below.
    EXPECT_EQ(SFS_Seek(h, static_cast<int32_t>(size), nullptr, 0), size);
    ASSERT_EQ(SFS_Seek(h, 1000, nullptr, 0), 1000u);

    // Distances are chosen to miss the valid range 0 to 50000 by exactly one. From position 1000,
    // -1001 leads to -1 and 49001 leads to 50001; from the end, 1 leads to 50001 and -50001 leads
    // to -1. The last case has a valid distance but an unknown method.
    struct Bad {
        int32_t distance;
        uint32_t method;
    };
    for (const Bad& bad : {Bad{static_cast<int32_t>(size) + 1, 0}, Bad{-1, 0}, Bad{-1001, 1},
                           Bad{static_cast<int32_t>(size) - 999, 1}, Bad{1, 2}, Bad{-static_cast<int32_t>(size) - 1, 2},
                           Bad{0, 3}}) {
        SCOPED_TRACE(testing::Message() << bad.distance << " from " << bad.method);
        // Every round expects the same error code, so without clearing it a value left by the
        // round before could pass for a new one.
        ClearThreadErrorInfo();
        EXPECT_EQ(SFS_Seek(h, bad.distance, nullptr, bad.method), kSfsSeekFailed);
        EXPECT_EQ(LastError(), kSfsErrSeek);
        // A failed seek must leave the position alone. The cases relative to the current position
        // also rely on it still being 1000 in later rounds.
        EXPECT_EQ(Position(h), 1000u);
    }
    EXPECT_EQ(SFS_Seek(h, 500, nullptr, 1), 1500u);
    // Method 2 counts from the end, so -10 gives 49990, and going back by the full size in the
    // next call lands exactly on 0.
    EXPECT_EQ(SFS_Seek(h, -10, nullptr, 2), size - 10);
    EXPECT_EQ(SFS_Seek(h, -static_cast<int32_t>(size), nullptr, 2), 0u);
    // The high word is ignored.
    int32_t high = 5;
    // If the high word counted, the target would lie far beyond the 50000-byte entry and the seek
    // would fail instead of returning 7.
    EXPECT_EQ(SFS_Seek(h, 7, &high, 0), 7u);
    std::vector<uint8_t> piece(10);
    uint32_t got = 0;
    ASSERT_TRUE(SFS_Read(h, piece.data(), 10, &got, nullptr));
    // Bytes 7 to 16 of the decoded text are expected: positions count in the entry's own bytes,
    // not in the deflated ones of the file.
    EXPECT_EQ(piece, std::vector<uint8_t>(data_.begin() + 7, data_.begin() + 17));
    SFS_Close(h);
}

// ---------------------------------------------------------------------------------------
// Handles that are not handles.

TEST_F(SfsHandlesTest, NullInvalidUnknownAndClosedHandles) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    int notAHandle = 0;
    uint8_t buffer[8] = {};
    // Null, the invalid value, and the address of a local variable, which looks like a pointer but
    // was never returned by an open.
    for (platform::Handle h : {platform::Handle{nullptr}, kSfsInvalidHandle, platform::Handle{&notAHandle}}) {
        // A value no call would report, so the zero expected afterwards proves that the count is
        // reset even when the call fails.
        uint32_t count = 77;
        EXPECT_FALSE(SFS_Read(h, buffer, 8, &count, nullptr));
        EXPECT_EQ(LastError(), kSfsErrBadHandle);
        EXPECT_EQ(count, 0u);
        count = 77;
        EXPECT_FALSE(SFS_Write(h, buffer, 8, &count, nullptr));
        EXPECT_EQ(LastError(), kSfsErrBadHandle);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(SFS_Seek(h, 0, nullptr, 0), kSfsSeekFailed);
        EXPECT_EQ(LastError(), kSfsErrBadHandle);
    }
    EXPECT_FALSE(SFS_Close(nullptr));
    EXPECT_EQ(LastError(), kSfsErrBadHandle);
    EXPECT_FALSE(SFS_Close(kSfsInvalidHandle));

    platform::Handle h = OpenRead(L"\\Card\\data.bin");
    ASSERT_TRUE(SFS_Close(h));
    uint32_t count = 0;
    EXPECT_FALSE(SFS_Read(h, buffer, 8, &count, nullptr));
    EXPECT_EQ(LastError(), kSfsErrBadHandle);
    // A handle that is in no list is left alone.
    EXPECT_TRUE(SFS_Close(h));
    // The repeated close has not disturbed the mount's record of open handles, so unmounting
    // works.
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));
}

TEST_F(SfsHandlesTest, ReadNeedsReadAccessInTheHandle) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    // Opening with no access succeeds and gives a real handle. Reading and writing then fail with
    // kSfsErrBadAccess, not kSfsErrBadHandle.
    platform::Handle h = Open(L"\\Card\\data.bin", 0, platform::kShareRead);
    ASSERT_NE(h, kSfsInvalidHandle);
    uint8_t buffer[8];
    uint32_t count = 0;
    EXPECT_FALSE(SFS_Read(h, buffer, 8, &count, nullptr));
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
    EXPECT_FALSE(SFS_Write(h, buffer, 8, &count, nullptr));
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
    SFS_Close(h);
}

// ---------------------------------------------------------------------------------------
// Writing entries of raw archives.

TEST_F(SfsHandlesTest, WritesGoIntoTheArchiveFileAndStopAtTheEntryEnd) {
    SfsArchiveLayout layout;
    const auto original = MakeArchive(SfsBlockCoding::Raw, &layout);
    ASSERT_TRUE(WriteAndMount(kArchive, original, L"\\Card", kReadWrite));
    platform::Handle h = Open(L"\\Card\\data.bin", kReadWrite, platform::kShareRead);
    ASSERT_NE(h, kSfsInvalidHandle);

    // Across the boundary of blocks 0 and 1.
    const uint32_t at = kBlock - static_cast<uint32_t>(layout.dataOffsets[0]) - 3;
    // Seven bytes starting at 32765 of the archive's data: three fill the end of block 0 and four
    // begin block 1, so a single call has to update both blocks.
    const std::vector<uint8_t> patch = {'W', 'R', 'I', 'T', 'T', 'E', 'N'};
    ASSERT_EQ(SFS_Seek(h, static_cast<int32_t>(at), nullptr, 0), at);
    uint32_t count = 0;
    ASSERT_TRUE(SFS_Write(h, patch.data(), 7, &count, nullptr));
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(Position(h), at + 7);

    // At the end: three bytes fit, the entry does not grow.
    ASSERT_EQ(SFS_Seek(h, -3, nullptr, 2), data_.size() - 3);
    // Writing starts at 49997 with 7 bytes on offer. The call succeeds and reports 3, so callers
    // must look at the count and not only at the result.
    ASSERT_TRUE(SFS_Write(h, patch.data(), 7, &count, nullptr));
    EXPECT_EQ(count, 3u);
    ASSERT_TRUE(SFS_Write(h, patch.data(), 7, &count, nullptr));
    EXPECT_EQ(count, 0u);

    // Built from the same two patches in memory, then compared with the entry as read through the
    // handle that wrote it.
    std::vector<uint8_t> expected = data_;
    std::copy(patch.begin(), patch.end(), expected.begin() + at);
    std::copy(patch.begin(), patch.begin() + 3, expected.end() - 3);
    ASSERT_EQ(SFS_Seek(h, 0, nullptr, 0), 0u);
    EXPECT_EQ(ReadRest(h), expected);
    EXPECT_TRUE(SFS_Close(h));
    EXPECT_EQ(ReadFile(L"\\Card\\after.txt"), (std::vector<uint8_t>{'a', 'f', 't', 'e', 'r'}));

    // The archive file holds the new bytes and nothing else changed.
    ASSERT_TRUE(SFS_Unmount(L"\\Card"));
    std::vector<uint8_t> file = root_.ReadFile(kArchive);
    std::vector<uint8_t> expectedFile = original;
    // Each byte's offset is converted on its own, because the patch lies in two blocks and
    // neighbouring data bytes need not be neighbours in the file.
    for (size_t i = 0; i < 7; ++i) expectedFile[layout.RawFileOffset(layout.dataOffsets[0] + at + i)] = patch[i];
    for (size_t i = 0; i < 3; ++i) {
        expectedFile[layout.RawFileOffset(layout.dataOffsets[0] + data_.size() - 3 + i)] = patch[i];
    }
    EXPECT_EQ(file, expectedFile);
}

TEST_F(SfsHandlesTest, WholeBlockWritesNeedNoDecode) {
    // Entry aligned to block 1, two whole blocks long.
    const auto bytes = SfsSampleNoise(2 * kBlock, 8);
    SfsArchiveLayout layout;
    const auto archive = SfsArchiveWriter().AddFile("big", bytes).AlignEntriesToBlocks().Build(&layout);
    // With block 0 left to other data, the entry covers blocks 1 and 2 exactly. Were it not
    // aligned, the write would touch partial blocks and test another path.
    ASSERT_EQ(layout.dataOffsets[0], kBlock);
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card", kReadWrite));
    const auto replacement = SfsSampleText(2 * kBlock, 9);
    platform::Handle h = Open(L"\\Card\\big", kReadWrite, 0);
    uint32_t count = 0;
    ASSERT_TRUE(SFS_Write(h, replacement.data(), static_cast<uint32_t>(replacement.size()), &count, nullptr));
    EXPECT_EQ(count, replacement.size());
    SFS_Close(h);
    EXPECT_EQ(ReadFile(L"\\Card\\big"), replacement);
    ASSERT_TRUE(SFS_Unmount(L"\\Card"));
    // Reading through a fresh mount shows that the bytes reached the file and were not merely held
    // by the first mount.
    ASSERT_TRUE(MountAt(kArchive, L"\\Again"));
    EXPECT_EQ(ReadFile(L"\\Again\\big"), replacement);
}

TEST_F(SfsHandlesTest, WholeBlockWritesStopAtABlockPastTheFileEnd) {
    const auto bytes = SfsSampleNoise(2 * kBlock, 8);
    auto archive = SfsArchiveWriter().AddFile("big", bytes).AlignEntriesToBlocks().Build();
    // The last raw block now ends 1000 bytes beyond the file.
    archive.erase(archive.end() - 1000, archive.end());
    // The shortened archive still mounts. The missing bytes matter only once the last block is
    // touched.
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card", kReadWrite));
    const auto replacement = SfsSampleText(2 * kBlock, 9);
    platform::Handle h = Open(L"\\Card\\big", kReadWrite, 0);
    uint32_t count = 0;
    EXPECT_FALSE(SFS_Write(h, replacement.data(), static_cast<uint32_t>(replacement.size()), &count, nullptr));
    EXPECT_EQ(LastError(), kSfsErrWrite);
    // Failure with a count that is not zero: the first block was written before the second was
    // refused, and the count reports just that part.
    EXPECT_EQ(count, kBlock);
    SFS_Close(h);
    ASSERT_TRUE(SFS_Unmount(L"\\Card"));
    // The refused block must not lengthen the file, not even by the 1000 bytes that would complete
    // it.
    EXPECT_EQ(root_.ReadFile(kArchive).size(), archive.size());
}

TEST_F(SfsHandlesTest, CodedBlocksAreNotRewritten) {
    SfsArchiveLayout layout;
    const auto original = MakeArchive(SfsBlockCoding::Lzss, &layout);
    // Guards the premise: if the first block had been stored raw, the write below would be
    // accepted and the test would prove nothing.
    ASSERT_EQ(layout.codings[0], SfsBlockCoding::Lzss);
    ASSERT_TRUE(WriteAndMount(kArchive, original, L"\\Card", kReadWrite));
    platform::Handle h = Open(L"\\Card\\data.bin", kReadWrite, 0);
    const std::vector<uint8_t> patch(100, 'X');
    uint32_t count = 5;
    EXPECT_FALSE(SFS_Write(h, patch.data(), 100, &count, nullptr));
    EXPECT_EQ(LastError(), kSfsErrWrite);
    EXPECT_EQ(count, 0u);
    // The refused write moves nothing, so a caller can go on reading from the same place.
    EXPECT_EQ(Position(h), 0u);
    SFS_Close(h);
    EXPECT_EQ(ReadFile(L"\\Card\\data.bin"), data_);
    ASSERT_TRUE(SFS_Unmount(L"\\Card"));
    // Comparing the whole file shows that no byte was touched, which reading the entry alone would
    // not reveal for headers or other entries.
    EXPECT_EQ(root_.ReadFile(kArchive), original);
}

TEST_F(SfsHandlesTest, WritesNeedWriteAccessInTheHandle) {
    // The mount is writable and data.bin is not read-only, so only the handle's own read access
    // can cause the refusal.
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card", kReadWrite));
    platform::Handle h = OpenRead(L"\\Card\\data.bin");
    uint32_t count = 0;
    EXPECT_FALSE(SFS_Write(h, "x", 1, &count, nullptr));
    EXPECT_EQ(LastError(), kSfsErrBadAccess);
    SFS_Close(h);
}

// ---------------------------------------------------------------------------------------
// Plain files behind the same calls.

TEST_F(SfsHandlesTest, PathsOutsideEveryArchiveArePlainFiles) {
    ASSERT_TRUE(WriteAndMount(kArchive, MakeArchive(), L"\\Card"));
    // CreateAlways is refused for archive entries but works here, because notes.txt is under the
    // mount root without being an entry of the archive.
    platform::Handle w = Open(L"\\Card\\notes.txt", kReadWrite, 0, static_cast<uint32_t>(platform::Creation::CreateAlways));
    ASSERT_NE(w, kSfsInvalidHandle);
    uint32_t count = 0;
    ASSERT_TRUE(SFS_Write(w, "hello world", 11, &count, nullptr));
    EXPECT_EQ(count, 11u);
    // Plain files may be positioned beyond their end.
    EXPECT_EQ(SFS_Seek(w, 100, nullptr, 0), 100u);
    // The file is 11 bytes long, so 5 back from the end is 6. Seeking to 100 before that did not
    // lengthen it.
    EXPECT_EQ(SFS_Seek(w, -5, nullptr, 2), 6u);
    EXPECT_EQ(SFS_Seek(w, -10, nullptr, 0), kSfsSeekFailed);
    EXPECT_EQ(LastError(), kSfsErrSeek);
    char five[5] = {};
    // The failed seek left the position at 6, so this reads bytes 6 to 10, which are "world".
    ASSERT_TRUE(SFS_Read(w, five, 5, &count, nullptr));
    EXPECT_EQ(std::string(five, count), "world");
    // At the end a read succeeds and reports zero bytes. The end of the file is not an error.
    ASSERT_TRUE(SFS_Read(w, five, 5, &count, nullptr));
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(SFS_Close(w));

    platform::Handle r = OpenRead(L"\\CARD\\NOTES.TXT");
    ASSERT_NE(r, kSfsInvalidHandle);
    EXPECT_FALSE(SFS_Write(r, "x", 1, &count, nullptr));
    // A plain file opened for reading reports kSfsErrWrite here, whereas an archive entry reports
    // kSfsErrBadAccess for the same mistake.
    EXPECT_EQ(LastError(), kSfsErrWrite);
    EXPECT_TRUE(SFS_Close(r));
    // The archive's own mount needs no handle for them.
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));

    // The root is no longer mounted, so this is a plain open of a file that does not exist. A null
    // path ends in the same error.
    EXPECT_EQ(Open(L"\\Card\\missing.txt", kRead, 0), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrOpen);
    EXPECT_EQ(SFS_OpenFile(nullptr, kRead, 0, nullptr, kOpenExisting, 0, nullptr), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrOpen);
}

}  // namespace

}  // namespace sfs_handles_test
