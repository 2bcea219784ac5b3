// Mounting archives, finding entries, reading through the block pool, and what broken
// archives do.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "foundation/errors/ErrorComponents.h"
#include "foundation/sfs/SfsArchive.h"
#include "tests/foundation/sfs/SfsTestFixture.h"
#include "tests/support/writers/LzssEncoder.h"

namespace {

// Size of a decoded block. The data space is cut into pieces of this size whatever the entry
// limits, so an entry can start in the middle of a block and run over several.
constexpr uint32_t kBlock = 32768;
const std::wstring kArchive = L"\\Archives\\data.sfs";

class SfsArchiveTest : public SfsFixture {};

std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, size_t from, size_t count) {
    return std::vector<uint8_t>(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(from + count));
}

// Removing more than there is empties the vector, because the count is limited to its size.
void DropTail(std::vector<uint8_t>& bytes, size_t count) {
    bytes.erase(bytes.end() - static_cast<long>(std::min(count, bytes.size())), bytes.end());
}

std::string ToString(SfsBlockCoding c) {
    switch (c) {
    case SfsBlockCoding::Raw: return "Raw";
    case SfsBlockCoding::Lzss: return "Lzss";
    case SfsBlockCoding::Stored: return "Stored";
    case SfsBlockCoding::DeflateStored: return "DeflateStored";
    case SfsBlockCoding::DeflateFixed: return "DeflateFixed";
    case SfsBlockCoding::DeflateDynamic: return "DeflateDynamic";
    default: return "Custom";
    }
}

// ---------------------------------------------------------------------------------------
// Reading entries of every block coding and both versions.

struct CodingCase {
    uint32_t version;
    SfsBlockCoding coding;
};

class SfsCodingTest : public SfsFixture, public ::testing::WithParamInterface<CodingCase> {};

TEST_P(SfsCodingTest, EntriesReadAsTheirSourceInAnyLetterCase) {
    const auto [version, coding] = GetParam();
    // 81000 bytes from data-space offset 1024: three blocks, the last one short, so that
    // stored framings (which cannot shrink a whole block) are used for it.
    const std::vector<uint8_t> text = SfsSampleText(81000, 7);
    const std::vector<uint8_t> noise = SfsSampleNoise(5000, 3);
    SfsArchiveLayout layout;
    const auto archive =
        SfsArchiveWriter(version).AddFile("sub\\file.txt", text).AddFile("Other.bin", noise).SetCoding(coding).Build(&layout);
    // The writer may store a block in another way when the wanted coding does not fit it. Without
    // this check a case could pass without having touched its own decoder.
    ASSERT_NE(std::find(layout.codings.begin(), layout.codings.end(), coding), layout.codings.end())
        << "no block got the coding under test";
    // The mount point differs in case from the paths used below and ends in a separator, which
    // must make no difference.
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\CARD\\"));

    for (const wchar_t* path : {L"\\Card\\sub\\file.txt", L"\\CARD\\SUB\\FILE.TXT", L"\\card\\Sub\\fILE.Txt"}) {
        SCOPED_TRACE(std::string(path, path + wcslen(path)));
        EXPECT_EQ(ReadFile(path), text);
    }
    EXPECT_EQ(ReadFile(L"\\card\\other.BIN"), noise);

    platform::Handle h = OpenRead(L"\\Card\\sub\\file.txt");
    ASSERT_NE(h, kSfsInvalidHandle);
    // Data-space offset 32768 is file position 31744: 10 bytes of each block.
    const uint32_t crossAt = kBlock - static_cast<uint32_t>(layout.dataOffsets[0]) - 10;
    // With the text at data offset 1024 this is position 31734, so the 20 bytes are 10 from block
    // 0 and 10 from block 1.
    ASSERT_EQ(SFS_Seek(h, static_cast<int32_t>(crossAt), nullptr, 0), crossAt);
    std::vector<uint8_t> piece(20);
    uint32_t got = 0;
    ASSERT_TRUE(SFS_Read(h, piece.data(), 20, &got, nullptr));
    EXPECT_EQ(got, 20u);
    EXPECT_EQ(piece, Slice(text, crossAt, 20));

    // At the end: success with nothing read.
    ASSERT_EQ(SFS_Seek(h, 0, nullptr, 2), text.size());
    // The count starts at a wrong value, so the read has to set it to zero and not merely leave it
    // alone.
    got = 99;
    EXPECT_TRUE(SFS_Read(h, piece.data(), 20, &got, nullptr));
    EXPECT_EQ(got, 0u);
    EXPECT_TRUE(SFS_Close(h));
}

// Test names join version and coding, for example V300Lzss, which keeps them unique and free of
// characters that gtest does not accept.
INSTANTIATE_TEST_SUITE_P(
    AllCodings, SfsCodingTest,
    ::testing::Values(CodingCase{400, SfsBlockCoding::Raw}, CodingCase{400, SfsBlockCoding::Lzss},
                      CodingCase{400, SfsBlockCoding::Stored}, CodingCase{400, SfsBlockCoding::DeflateStored},
                      CodingCase{400, SfsBlockCoding::DeflateFixed}, CodingCase{400, SfsBlockCoding::DeflateDynamic},
                      CodingCase{300, SfsBlockCoding::Raw}, CodingCase{300, SfsBlockCoding::Lzss},
                      CodingCase{300, SfsBlockCoding::DeflateDynamic}),
    [](const auto& info) { return "V" + std::to_string(info.param.version) + ToString(info.param.coding); });

TEST_F(SfsArchiveTest, Version300And400ArchivesOfTheSameContentReadTheSame) {
    auto build = [](uint32_t version) {
        return SfsArchiveWriter(version)
            .AddFile("a.txt", SfsSampleText(70000, 1))
            .AddFile("Maps\\b.bin", SfsSampleNoise(3000, 2))
            .AddFile("c.txt", "")
            .SetCoding(SfsBlockCoding::DeflateDynamic)
            .Build();
    };
    // The two archives need separate mount points. Under a common one the later mount would answer
    // for both and the comparison would prove nothing.
    ASSERT_TRUE(WriteAndMount(L"\\v300.sfs", build(300), L"\\Old"));
    ASSERT_TRUE(WriteAndMount(L"\\v400.sfs", build(400), L"\\New"));
    for (const wchar_t* name : {L"a.txt", L"Maps\\b.bin", L"c.txt"}) {
        EXPECT_EQ(ReadFile(std::wstring(L"\\Old\\") + name), ReadFile(std::wstring(L"\\New\\") + name));
    }
    std::vector<std::string> oldNames;
    std::vector<std::string> newNames;
    // Names are asked for by the archive's path and not by its mount point, and this path too is
    // matched without regard to case.
    ASSERT_TRUE(SFS_GetFileNames(L"\\v300.sfs", oldNames));
    ASSERT_TRUE(SFS_GetFileNames(L"\\V400.SFS", newNames));
    // Equal lists also mean equal order, so both versions keep their directories sorted alike.
    EXPECT_EQ(oldNames, newNames);
    EXPECT_EQ(oldNames.size(), 3u);
}

// ---------------------------------------------------------------------------------------
// Several archives, plain files, mounting twice, unmounting.

TEST_F(SfsArchiveTest, NewerArchiveFirstThenOlderThenThePlainFile) {
    ASSERT_TRUE(WriteAndMount(L"\\old.sfs",
                              SfsArchiveWriter().AddFile("a.txt", "old a").AddFile("both.txt", "old both").Build(),
                              L"\\Card"));
    ASSERT_TRUE(WriteAndMount(L"\\new.sfs",
                              SfsArchiveWriter().AddFile("b.txt", "new b").AddFile("both.txt", "new both").Build(),
                              L"\\CARD\\"));
    // The plain file sits below the mount point but in neither archive, so it is reached after
    // both have been searched.
    Write(L"\\Card\\plain.txt", std::vector<uint8_t>{'p', 'l', 'a', 'i', 'n'});
    auto text = [](const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); };
    EXPECT_EQ(text(ReadFile(L"\\card\\A.TXT")), "old a");
    EXPECT_EQ(text(ReadFile(L"\\Card\\b.txt")), "new b");
    EXPECT_EQ(text(ReadFile(L"\\Card\\both.txt")), "new both");
    EXPECT_EQ(text(ReadFile(L"\\Card\\plain.txt")), "plain");

    EXPECT_EQ(OpenRead(L"\\Card\\nowhere.txt"), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrOpen);
    // The mount point alone names no entry.
    EXPECT_EQ(OpenRead(L"\\Card\\"), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrOpen);

    // Unmounting removes the newer archive first.
    ASSERT_TRUE(SFS_Unmount(L"\\card"));
    // One call removed one archive. The older one now answers for the shared name, and the name
    // that just the newer one held is gone.
    EXPECT_EQ(text(ReadFile(L"\\Card\\both.txt")), "old both");
    EXPECT_EQ(OpenRead(L"\\Card\\b.txt"), kSfsInvalidHandle);
}

TEST_F(SfsArchiveTest, MountingTheSameArchiveTwiceKeepsOneMount) {
    Write(L"\\Maps\\x.sfs", SfsArchiveWriter().AddFile("x.txt", "x").Build());
    ASSERT_TRUE(MountAt(L"\\Maps\\x.sfs", L"\\A"));
    // Archive paths compare without letter case; the second mount point is ignored.
    ASSERT_TRUE(MountAt(L"\\MAPS\\X.SFS", L"\\B"));
    EXPECT_EQ(OpenRead(L"\\B\\x.txt"), kSfsInvalidHandle);
    // Mounting twice did not add up: a single unmount ends the mount, and the next one finds
    // nothing.
    ASSERT_TRUE(SFS_Unmount(L"\\A"));
    EXPECT_FALSE(SFS_Unmount(L"\\A"));
    EXPECT_EQ(LastError(), kSfsErrNotMounted);
}

TEST_F(SfsArchiveTest, UnmountForgetsTheCachedBlocksOfTheArchive) {
    // The second mount record may well take the first one's memory: its blocks must not
    // come from the first archive.
    const auto first = SfsSampleText(20000, 1);
    // Both texts have the same length and lie at the same place in their archives, so a stale
    // block would be accepted without any error and show only as wrong bytes.
    const auto second = SfsSampleText(20000, 2);
    ASSERT_TRUE(WriteAndMount(L"\\1.sfs", SfsArchiveWriter().AddFile("f", first).Build(), L"\\M"));
    // This read puts the first archive's block into the pool; without it there would be nothing to
    // forget.
    EXPECT_EQ(ReadFile(L"\\M\\f"), first);
    ASSERT_TRUE(SFS_Unmount(L"\\M"));
    ASSERT_TRUE(WriteAndMount(L"\\2.sfs", SfsArchiveWriter().AddFile("f", second).Build(), L"\\M"));
    EXPECT_EQ(ReadFile(L"\\M\\f"), second);
}

TEST_F(SfsArchiveTest, LatinNamesAreFoundInAnyCaseAndListed) {
    const std::string name = "M\xFCller\\\xC9t\xE9.txt";  // Müller\Été.txt in Windows-1252
    ASSERT_TRUE(WriteAndMount(kArchive, SfsArchiveWriter().AddFile(name, "x").AddFile("z", "y").Build(), L"\\C"));
    EXPECT_EQ(ReadFile(L"\\C\\m\u00fcller\\\u00e9T\u00c9.TXT"), std::vector<uint8_t>{'x'});

    std::vector<std::wstring> names{L"kept"};
    ASSERT_TRUE(ListArchiveFileNames(kArchive.c_str(), names));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], L"kept");
    EXPECT_NE(std::find(names.begin(), names.end(), L"M\u00fcller\\\u00c9t\u00e9.txt"), names.end());
    // An archive that is not mounted gives false and leaves the caller's list as it was.
    EXPECT_FALSE(ListArchiveFileNames(L"\\not-mounted.sfs", names));
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(SfsArchiveTest, NamesAreListedInDirectoryOrder) {
    SfsArchiveLayout layout;
    const std::vector<std::string> added = {"one", "two", "three", "Sub\\four", "five"};
    SfsArchiveWriter writer;
    for (const auto& n : added) writer.AddFile(n, n);
    ASSERT_TRUE(WriteAndMount(kArchive, writer.Build(&layout), L"\\C"));
    std::vector<std::string> names;
    ASSERT_TRUE(SFS_GetFileNames(kArchive.c_str(), names));
    ASSERT_EQ(names.size(), added.size());
    // The directory has its own order, so the layout tells at which directory position each added
    // file ended up.
    for (size_t i = 0; i < added.size(); ++i) EXPECT_EQ(names[layout.directoryIndex[i]], added[i]);
}

// ---------------------------------------------------------------------------------------
// Archives refused at mount time.

std::vector<uint8_t> SmallArchive(uint32_t version = 400, SfsArchiveLayout* layout = nullptr) {
    // Two name records of 512 bytes come first, so a.txt covers data offsets 1024 to 41024. That
    // crosses 32768 and gives the archive two blocks, hence three offsets in its block table.
    return SfsArchiveWriter(version).AddFile("a.txt", SfsSampleText(40000)).AddFile("b.txt", "b").Build(layout);
}

// One way to break a good small archive, with the error that the mount must report. The change is
// made to the finished bytes, so it has to renew the header sum itself if it is aimed at a later
// check.
struct MountCase {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> corrupt;
    int error;
    uint32_t version = 400;
};

class SfsMountRefusedTest : public SfsFixture, public ::testing::WithParamInterface<MountCase> {};

TEST_P(SfsMountRefusedTest, FailsWithItsErrorAndLeavesNoTrace) {
    const MountCase& c = GetParam();
    std::vector<uint8_t> archive = SmallArchive(c.version);
    c.corrupt(archive);
    Write(kArchive, archive);
    EXPECT_FALSE(MountAt(kArchive, L"\\Card"));
    // A refused mount leaves a full error record on the calling thread: the code, the component,
    // the severity and the symbolic name of the code as its text.
    const IErrorInfo* info = GetThreadErrorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetCode(), c.error);
    EXPECT_EQ(info->GetComponent(), errc::kSfsArchives);
    EXPECT_EQ(info->GetSeverity(), 2);
    EXPECT_STREQ(info->GetDescription(), SFS_GetErrorName(c.error));
    EXPECT_EQ(info->GetLine(), -1);

    // The refused archive must not linger as a half-made mount: no entry opens through it, and its
    // mount point is unknown to unmount.
    EXPECT_EQ(OpenRead(L"\\Card\\a.txt"), kSfsInvalidHandle);
    EXPECT_EQ(LastError(), kSfsErrOpen);
    EXPECT_FALSE(SFS_Unmount(L"\\Card"));
    EXPECT_EQ(LastError(), kSfsErrNotMounted);
}

// Makes the header consistent again after a change. Otherwise the mount would stop at the sum and
// never reach the field under test.
const auto Sum = [](std::vector<uint8_t>& a) { SfsArchiveWriter::FixHeaderSum(a); };

// The same field lies at different places in the two versions: the entry count is at 38 in version
// 400 and at 0 in version 300, the data size at 12 and at 16. The version is looked at before the
// sum, so Version0 gets its error without a renewed sum. A file too short for a header counts as
// an unknown version, while tables that do not fit in the file are read errors.
INSTANTIATE_TEST_SUITE_P(
    BrokenHeadersAndTables, SfsMountRefusedTest,
    ::testing::Values(
        MountCase{"SumOffByOne400", [](auto& a) { a[30] += 1; }, kSfsErrBadHeader},
        MountCase{"SumOffByOne300", [](auto& a) { a[30] -= 1; }, kSfsErrBadHeader, 300},
        // Version 400 compares all 64 bits of the sum.
        MountCase{"SumHighWord400", [](auto& a) { a[34] = 1; }, kSfsErrBadHeader},
        MountCase{"HeaderByteChanged", [](auto& a) { a[100] = 7; }, kSfsErrBadHeader},
        MountCase{"TagChanged", [](auto& a) { a[23] += 1; Sum(a); }, kSfsErrBadHeader},
        // The tag as stored without its addend.
        MountCase{"TagWithoutAddend", [](auto& a) { a[22] -= 0x20; a[23] -= 0x20; a[24] -= 0x20; a[25] -= 0x20; Sum(a); },
                  kSfsErrBadHeader},
        MountCase{"Version500", [](auto& a) { PutU32(a, 26, 500); Sum(a); }, kSfsErrUnknownVersion},
        MountCase{"Version0", [](auto& a) { PutU32(a, 26, 0); }, kSfsErrUnknownVersion},
        MountCase{"ShorterThanHeader", [](auto& a) { a.resize(100); }, kSfsErrUnknownVersion},
        MountCase{"EmptyFile", [](auto& a) { a.clear(); }, kSfsErrUnknownVersion},
        MountCase{"DirectoryBeyondFile", [](auto& a) { PutU32(a, 0, static_cast<uint32_t>(a.size())); Sum(a); }, kSfsErrIo},
        MountCase{"EntryCountBeyondFile", [](auto& a) { PutU32(a, 38, 0x10000000); Sum(a); }, kSfsErrIo},
        MountCase{"EntryCountBeyondFile300", [](auto& a) { PutU32(a, 0, 0xFFFFFFFF); Sum(a); }, kSfsErrIo, 300},
        MountCase{"BlockTableBeyondFile", [](auto& a) { PutU32(a, 4, 0xFFFFFFF0); Sum(a); }, kSfsErrIo},
        // A data space of 2^60 bytes would need a block table of 2^47 offsets.
        MountCase{"HugeDataSpace", [](auto& a) { PutU64(a, 12, uint64_t{1} << 60); Sum(a); }, kSfsErrIo},
        MountCase{"HugeDataSpace300", [](auto& a) { PutU32(a, 16, 0xFFFFFFFF); Sum(a); }, kSfsErrIo, 300},
        // Mount point "\CARD\" (6) plus a longest name of 255 exceeds 260.
        MountCase{"NamesTooLongForTheMountPoint", [](auto& a) { a[20] = 255; a[21] = 0; Sum(a); }, kSfsErrBigSizePath}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SfsArchiveTest, LongestNameUpToTheLimitMounts) {
    std::vector<uint8_t> archive = SmallArchive();
    archive[20] = 254;  // "\CARD\" is 6 characters: 260 in all
    // The length is a header field covered by the sum. The archive's real names stay short, so the
    // limit is checked on the claimed length.
    SfsArchiveWriter::FixHeaderSum(archive);
    EXPECT_TRUE(WriteAndMount(kArchive, archive, L"\\Card"));
}

TEST_F(SfsArchiveTest, MissingArchiveFails) {
    EXPECT_FALSE(MountAt(L"\\nothing.sfs", L"\\Card"));
    EXPECT_EQ(LastError(), kSfsErrFileNotFound);
    // A null archive path is reported like a file that is not there.
    EXPECT_FALSE(SFS_Mount(nullptr, L"\\Card", platform::kGenericRead, platform::kShareRead, 0));
    EXPECT_EQ(LastError(), kSfsErrFileNotFound);
}

// The start-up check: what a mount accepts and a later read would fail on is refused at once.
TEST_F(SfsArchiveTest, CheckArchiveRefusesCutAndDamagedArchives) {
    SfsArchiveLayout layout;
    const std::vector<uint8_t> good = SmallArchive(400, &layout);
    // The table holds one offset more than there are blocks, and the last one marks the end of the
    // data.
    const uint32_t dataEnd = layout.blockTable.back();
    // End of whichever table lies further back, at two directory entries or four bytes per block
    // offset. The cut below must not reach into the tables, because that gives a different error,
    // as the cut to the header shows.
    const uint32_t tablesEnd = std::max<uint32_t>(
        layout.directoryOffset + static_cast<uint32_t>(2 * layout.entrySize),
        layout.blockTableOffset + static_cast<uint32_t>(4 * layout.blockTable.size()));
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        int error;  // 0: the check passes
    };
    const Case cases[] = {
        {"whole", [](std::vector<uint8_t>&) {}, 0},
        {"cut in the last block", [&](std::vector<uint8_t>& a) { a.resize(std::max(dataEnd - 1, tablesEnd)); },
         kSfsErrCorruptedHeader},
        {"cut to the header", [](std::vector<uint8_t>& a) { a.resize(136); }, kSfsErrIo},
        {"blocks out of order", [&](std::vector<uint8_t>& a) { PutU32(a, layout.blockTableOffset + 4, 0); },
         kSfsErrCorruptedHeader},
        {"entry past the data", [&](std::vector<uint8_t>& a) { PutU32(a, layout.EntryFileOffset(0) + 12, 0x7FFFFFFF); },
         kSfsErrCorruptedHeader},
        {"bad header sum", [](std::vector<uint8_t>& a) { a[31] ^= 1; }, kSfsErrBadHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so damage does not add up.
        std::vector<uint8_t> archive = good;
        c.damage(archive);
        Write(L"\\checked.sfs", archive);
        EXPECT_EQ(SFS_CheckArchive(L"\\checked.sfs"), c.error == 0);
        if (c.error != 0) {
            EXPECT_EQ(LastError(), c.error);
        }
    }
    EXPECT_FALSE(SFS_CheckArchive(L"\\missing.sfs"));
    EXPECT_EQ(LastError(), kSfsErrFileNotFound);
}

TEST_F(SfsArchiveTest, IsArchiveRunsTheHeaderChecks) {
    Write(L"\\good.sfs", SmallArchive());
    Write(L"\\good300.sfs", SmallArchive(300));
    std::vector<uint8_t> bad = SmallArchive();
    bad[31] ^= 1;
    Write(L"\\badsum.sfs", bad);
    // The sum is still wrong from the line before, yet the version error is expected, which fixes
    // the order of the two checks.
    PutU32(bad, 26, 500);
    Write(L"\\v500.sfs", bad);
    EXPECT_TRUE(SFS_IsArchive(L"\\good.sfs"));
    EXPECT_TRUE(SFS_IsArchive(L"\\GOOD300.SFS"));
    EXPECT_FALSE(SFS_IsArchive(L"\\badsum.sfs"));
    EXPECT_EQ(LastError(), kSfsErrBadHeader);
    EXPECT_FALSE(SFS_IsArchive(L"\\v500.sfs"));
    EXPECT_EQ(LastError(), kSfsErrUnknownVersion);
    EXPECT_FALSE(SFS_IsArchive(L"\\missing.sfs"));
    EXPECT_EQ(LastError(), kSfsErrFileNotFound);
    // The file was closed again: it can be replaced.
    Write(L"\\good.sfs", bad);
}

TEST(SfsErrorNames, EveryCodeHasItsName) {
    EXPECT_STREQ(SFS_GetErrorName(-1), L"SFS_ERR_SmallMem");
    EXPECT_STREQ(SFS_GetErrorName(-7), L"SFS_ERR_IO");
    EXPECT_STREQ(SFS_GetErrorName(-14), L"SFS_ERR_BadHeader");
    EXPECT_STREQ(SFS_GetErrorName(-19), L"SFS_ERR_NotMounted");
    // Codes run from -1 down to -19. Zero, the first code below that range, a positive one and a
    // far one all get the general name instead of reading outside the names.
    for (int code : {0, -20, 1, -1000}) EXPECT_STREQ(SFS_GetErrorName(code), L"SFS_ERR_Unknown");
}

// ---------------------------------------------------------------------------------------
// Archives that mount but whose data is broken: reads fail cleanly, never past a buffer.

struct ReadCase {
    const char* name;
    // Corrupts the archive of entries "a.txt" (40000 text bytes) and "b.txt" ("b").
    std::function<void(std::vector<uint8_t>&, const SfsArchiveLayout&)> corrupt;
    // Raw suits the cases that damage offsets or the file length; the deflate cases need a coded
    // block to spoil.
    SfsBlockCoding coding = SfsBlockCoding::Raw;
    uint32_t expectedCount = 0;  // bytes of a.txt delivered before the failure
};

class SfsBrokenDataTest : public SfsFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SfsBrokenDataTest, ReadFailsAfterTheGoodPieces) {
    const ReadCase& c = GetParam();
    const auto text = SfsSampleText(40000);
    SfsArchiveLayout layout;
    auto archive = SfsArchiveWriter().AddFile("a.txt", text).AddFile("b.txt", "b").SetCoding(c.coding).Build(&layout);
    c.corrupt(archive, layout);
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card"));

    platform::Handle h = OpenRead(L"\\Card\\a.txt");
    ASSERT_NE(h, kSfsInvalidHandle);
    // Twice the size of the text, because one case makes the entry claim 70000 bytes. The read
    // then has room to deliver 64512 of them before it fails.
    std::vector<uint8_t> buffer(2 * text.size());
    // The start value shows that a failed read still reports its count.
    uint32_t got = 12345;
    EXPECT_FALSE(SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr));
    EXPECT_EQ(LastError(), kSfsErrRead);
    EXPECT_EQ(got, c.expectedCount);
    // The file position has moved by exactly the bytes delivered, so a caller can go on from there
    // after a failure.
    EXPECT_EQ(SFS_Seek(h, 0, nullptr, 1), c.expectedCount);
    // An entry with an enlarged size can deliver more bytes than the source text has, and there is
    // nothing to compare the rest with.
    const size_t compared = std::min<size_t>(got, text.size());
    buffer.resize(compared);
    EXPECT_EQ(buffer, Slice(text, 0, compared));
    EXPECT_TRUE(SFS_Close(h));
}

// a.txt starts at data-space offset 1024: 31744 bytes of it lie in block 0.
constexpr uint32_t kInBlock0 = kBlock - 1024;

std::vector<uint8_t> OversizedLzss() {
    // 2200 references of 18 bytes each decode to 39600 bytes.
    std::vector<LzssItem> items(2200, LzssItem{false, 0, 0, 18});
    // The leading byte is part of the block and stands before the LZSS stream. With it the block
    // is taken for LZSS, so the failure comes from the oversized output.
    std::vector<uint8_t> block{1};
    const auto coded = LzssWriteItems(items);
    block.insert(block.end(), coded.begin(), coded.end());
    return block;
}

// In an entry record the size is at byte 12 and the data offset at byte 24; block table offsets
// are four bytes each. Damage to block 1 lets the 31744 bytes of block 0 through, and damage to
// block 0 lets nothing through. In BlockOfLengthZero block 0 grows to the end of block 1, but a
// raw block gives no more than its first 32768 bytes, so block 0 still reads correctly.
INSTANTIATE_TEST_SUITE_P(
    CorruptedArchives, SfsBrokenDataTest,
    ::testing::Values(
        // a.txt claims more bytes than the data space holds: block 2 is beyond the table.
        ReadCase{"EntryBeyondTheBlockTable",
                 [](auto& a, const auto& l) { PutU32(a, l.EntryFileOffset(0) + 12, 70000); }, SfsBlockCoding::Raw,
                 2 * kBlock - 1024},
        // Its offset wraps around the 64-bit data space.
        ReadCase{"EntryOffsetWraps",
                 [](auto& a, const auto& l) { PutU64(a, l.EntryFileOffset(0) + 24, ~uint64_t{0} - 100); }},
        // The archive file ends inside the last raw block.
        ReadCase{"BlockPastTheFileEnd", [](auto& a, const auto&) { DropTail(a, 1000); }, SfsBlockCoding::Raw,
                 kInBlock0},
        ReadCase{"BlockStartsPastTheFileEnd",
                 [](auto& a, const auto& l) {
                     // Both offsets move, which keeps them in order and leaves block 0 a plausible
                     // length of 49990. The table itself looks fine, and just the read from the
                     // file can notice that nothing is there.
                     PutU32(a, l.blockTableOffset + 0, static_cast<uint32_t>(a.size()) + 10);
                     PutU32(a, l.blockTableOffset + 4, static_cast<uint32_t>(a.size()) + 50000);
                 },
                 SfsBlockCoding::Raw, 0},
        ReadCase{"BlockTableGoesBackwards",
                 [](auto& a, const auto& l) { PutU32(a, l.blockTableOffset + 8, l.blockTable[1] - 1); },
                 SfsBlockCoding::Raw, kInBlock0},
        ReadCase{"BlockOfLengthZero",
                 [](auto& a, const auto& l) { PutU32(a, l.blockTableOffset + 4, l.blockTable[2]); },
                 SfsBlockCoding::Raw, kInBlock0},
        ReadCase{"UnknownMethod",
                 [](auto& a, const auto& l) { a[l.blockTable[1] + 1] = 5; },
                 SfsBlockCoding::DeflateDynamic, kInBlock0},
        ReadCase{"InvalidDeflate",
                 [](auto& a, const auto& l) { std::fill(a.begin() + l.blockTable[1] + 3, a.begin() + l.blockTable[2], 0xFF); },
                 SfsBlockCoding::DeflateDynamic, kInBlock0},
        ReadCase{"TruncatedDeflate",
                 [](auto& a, const auto& l) { PutU32(a, l.blockTableOffset + 8, l.blockTable[1] + 40); },
                 SfsBlockCoding::DeflateDynamic, kInBlock0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SfsArchiveTest, AnEntryWhoseBytesWouldWrapAroundReadsNothing) {
    const auto text = SfsSampleText(40000);
    SfsArchiveLayout layout;
    auto archive = SfsArchiveWriter().AddFile("a.txt", text).AddFile("b.txt", "b").Build(&layout);
    // b claims to start 1024 bytes before the end of the 64-bit data space, so that its
    // position 2048 would wrap around onto a.txt's bytes.
    PutU64(archive, layout.EntryFileOffset(1) + 24, ~uint64_t{0} - 1023);
    // The size has to grow as well, or position 2048 would lie past the end of a one-byte entry
    // and the read would not reach the offset sum.
    PutU32(archive, layout.EntryFileOffset(1) + 12, 4096);
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card"));
    platform::Handle h = OpenRead(L"\\Card\\b.txt");
    // The start is 2^64 - 1024, so adding 2048 would give 1024, the place where a.txt begins. An
    // unchecked sum would deliver a's text as b's.
    ASSERT_EQ(SFS_Seek(h, 2048, nullptr, 0), 2048u);
    std::vector<uint8_t> buffer(100);
    uint32_t got = 0;
    EXPECT_FALSE(SFS_Read(h, buffer.data(), 100, &got, nullptr));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(LastError(), kSfsErrRead);
    SFS_Close(h);
}

TEST_F(SfsArchiveTest, LzssOutputBeyondOneBlockIsRefused) {
    const auto text = SfsSampleText(40000);
    // The oversized stream replaces block 1, so block 0 shows that reading worked up to the bad
    // block.
    auto archive =
        SfsArchiveWriter().AddFile("a.txt", text).AddFile("b.txt", "b").SetBlockBytes(1, OversizedLzss()).Build();
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card"));
    platform::Handle h = OpenRead(L"\\Card\\a.txt");
    std::vector<uint8_t> buffer(text.size());
    uint32_t got = 0;
    EXPECT_FALSE(SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr));
    EXPECT_EQ(got, kInBlock0);
    EXPECT_EQ(LastError(), kSfsErrRead);
    SFS_Close(h);
}

TEST_F(SfsArchiveTest, AStoredBlockLongerThanOneBlockGivesItsFirst32768Bytes) {
    const auto text = SfsSampleText(40000);
    SfsArchiveLayout layout;
    // Block 1 stored with 40000 bytes: text from data offset 32768 on, then filler.
    std::vector<uint8_t> block1 = Slice(text, kInBlock0, text.size() - kInBlock0);
    // The text fills the first 8256 bytes of the block. The rest is filler, of which nothing may
    // reach the entry, not even from the part beyond 32768.
    block1.resize(40000, 0xEE);
    auto archive = SfsArchiveWriter().AddFile("a.txt", text).AddFile("b.txt", "b").SetBlockBytes(1, block1).Build(&layout);
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card"));
    EXPECT_EQ(ReadFile(L"\\Card\\a.txt"), text);
}

TEST_F(SfsArchiveTest, NameRecordsOutsideTheDataOrWithoutTerminator) {
    SfsArchiveLayout layout;
    // A name record has 512 bytes with the name from byte 4 on, so b's record starts at data
    // offset 512 and has room for 508 name bytes. Overwriting all of them removes the terminator
    // and stops exactly at the record's end.
    auto archive = SfsArchiveWriter().AddFile("a.txt", "a").AddFile("b.txt", "b").Build(&layout);
    // b's record filled to its end: the name stops with the record.
    std::fill_n(archive.begin() + layout.RawFileOffset(512 + 4), 508, 'N');
    Write(L"\\unterminated.sfs", archive);
    // a's record index points far beyond the data space.
    PutU32(archive, layout.EntryFileOffset(0) + 8, 0x00FFFFFF);
    // This archive carries both kinds of damage, as it is built from the bytes of the first.
    Write(L"\\outside.sfs", archive);
    ASSERT_TRUE(MountAt(L"\\unterminated.sfs", L"\\U"));
    ASSERT_TRUE(MountAt(L"\\outside.sfs", L"\\O"));

    std::vector<std::string> names;
    ASSERT_TRUE(SFS_GetFileNames(L"\\unterminated.sfs", names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[layout.directoryIndex[0]], "a.txt");
    EXPECT_EQ(names[layout.directoryIndex[1]], std::string(508, 'N'));

    // One bad record makes the whole listing fail, and the names found before it are not handed
    // over: the list still holds just what it held before.
    names = {"kept"};
    EXPECT_FALSE(SFS_GetFileNames(L"\\outside.sfs", names));
    EXPECT_EQ(LastError(), kSfsErrIo);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    // The entries themselves still read.
    EXPECT_EQ(ReadFile(L"\\O\\a.txt"), std::vector<uint8_t>{'a'});
}

TEST_F(SfsArchiveTest, AFailedBlockIsReadAgainNextTime) {
    const auto text = SfsSampleText(40000);
    SfsArchiveLayout layout;
    const auto good = SfsArchiveWriter().AddFile("a.txt", text).SetCoding(SfsBlockCoding::DeflateDynamic).Build(&layout);
    auto bad = good;
    // Second byte of block 1, so block 0 reads well and the failure falls in the middle of the
    // entry.
    bad[layout.blockTable[1] + 1] = 5;  // unknown method
    Write(kArchive, bad);
    ASSERT_TRUE(MountAt(kArchive, L"\\Card"));
    platform::Handle h = OpenRead(L"\\Card\\a.txt");
    std::vector<uint8_t> buffer(text.size());
    uint32_t got = 0;
    ASSERT_FALSE(SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr));

    // The bytes on the card heal (same file, rewritten in place).
    root_.WriteLinuxFile("Archives/data.sfs", std::string(good.begin(), good.end()));
    // The read goes on at the file position the failed one left, 31744, and fetches the other 8256
    // bytes. This works only if the failed block was not kept in the pool. The count serves as
    // buffer offset and remaining size before the call overwrites it.
    ASSERT_TRUE(SFS_Read(h, buffer.data() + got, static_cast<uint32_t>(buffer.size()) - got, &got, nullptr));
    EXPECT_EQ(buffer, text);
    SFS_Close(h);
}

TEST_F(SfsArchiveTest, ReadErrorCallbackHearsOfBlocksPastTheFileEnd) {
    const auto text = SfsSampleText(40000);
    SfsArchiveLayout layout;
    auto archive = SfsArchiveWriter().AddFile("a.txt", text).AddFile("b.txt", "b").Build(&layout);
    // Taken from the layout because the callback's code is built from the block's place in the
    // archive file.
    const uint32_t block1At = layout.blockTable[1];
    // Block 1 (raw) now ends 1000 bytes beyond the file.
    DropTail(archive, 1000);
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\Card"));

    struct Heard {
        std::vector<uint32_t> codes;
    } heard;
    SFS_SetReadErrorCallback(
        [](void* context, uint32_t code) {
            // The context pointer comes back unchanged with each call, which lets a callback
            // without captures collect its codes.
            static_cast<Heard*>(context)->codes.push_back(code);
            return 0;
        },
        &heard);
    platform::Handle h = OpenRead(L"\\Card\\a.txt");
    std::vector<uint8_t> buffer(text.size());
    uint32_t got = 0;
    EXPECT_FALSE(SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr));
    EXPECT_EQ(got, kInBlock0);
    // Offset * 4 + 2: fewer bytes arrived than asked.
    EXPECT_EQ(heard.codes, std::vector<uint32_t>{block1At * 4 + 2});
    SFS_Close(h);
}

TEST_F(SfsArchiveTest, ReadErrorCallbackMayReadArchivesOnItsThreadAndOthers) {
    using namespace std::chrono_literals;
    auto broken = SfsArchiveWriter().AddFile("a.txt", SfsSampleText(40000)).Build();
    DropTail(broken, 1000);
    ASSERT_TRUE(WriteAndMount(kArchive, broken, L"\\Card"));
    ASSERT_TRUE(WriteAndMount(L"\\good.sfs", SfsArchiveWriter().AddFile("g.txt", "good").Build(), L"\\Good"));
    const std::vector<uint8_t> good{'g', 'o', 'o', 'd'};

    // Filled by the callback and checked after the read. It counts the calls, keeps what was read
    // on the same thread, and holds the promise and the thread for the read made elsewhere.
    struct Heard {
        int calls = 0;
        std::vector<uint8_t> here;
        std::promise<std::vector<uint8_t>> elsewhere;
        bool elsewhereInTime = false;
        std::thread reader;
    } heard;
    SFS_SetReadErrorCallback(
        [](void* context, uint32_t) {
            Heard& h = *static_cast<Heard*>(context);
            // The nested reads and the thread are for the first call alone, as a promise can hand
            // out its future just once.
            if (h.calls++ > 0) return 0;
            // A read from inside the callback would hang here if the failing read still held a
            // lock that reading needs and that cannot be taken twice.
            h.here = ReadFile(L"\\Good\\g.txt");
            // Another thread reads while this call waits for it.
            std::future<std::vector<uint8_t>> done = h.elsewhere.get_future();
            h.reader = std::thread([&h] { h.elsewhere.set_value(ReadFile(L"\\Good\\g.txt")); });
            // Waiting inside the callback is the point: if the failing read kept such a lock, the
            // other thread could not finish until the callback returned. The time limit turns that
            // deadlock into a failed check.
            h.elsewhereInTime = done.wait_for(5s) == std::future_status::ready;
            if (h.elsewhereInTime) {
                EXPECT_EQ(done.get(), (std::vector<uint8_t>{'g', 'o', 'o', 'd'}));
            }
            return 0;
        },
        &heard);
    platform::Handle h = OpenRead(L"\\Card\\a.txt");
    std::vector<uint8_t> buffer(40000);
    uint32_t got = 0;
    EXPECT_FALSE(SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr));
    // After a timeout the thread may still be running. It has to be joined before the struct goes,
    // because destroying a joinable thread ends the program.
    if (heard.reader.joinable()) heard.reader.join();
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.here, good);
    EXPECT_TRUE(heard.elsewhereInTime);
    EXPECT_EQ(LastError(), kSfsErrRead);  // the failed read's own error, after the callback
    EXPECT_TRUE(SFS_Close(h));
    // The callback's context is a local of this test, so it is taken back before that local ends.
    SFS_SetReadErrorCallback(nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------
// Block pool sizes and read modes.

TEST_F(SfsArchiveTest, ReadsStayRightWithOneBlockOrManyInThePool) {
    const auto a = SfsSampleText(200000, 1);
    const auto b = SfsSampleNoise(70000, 2);
    ASSERT_TRUE(WriteAndMount(L"\\a.sfs", SfsArchiveWriter().AddFile("a", a).SetCoding(SfsBlockCoding::Lzss).Build(), L"\\A"));
    ASSERT_TRUE(WriteAndMount(L"\\b.sfs", SfsArchiveWriter().AddFile("b", b).Build(), L"\\B"));
    // Budgets are in bytes. Both 0 and 40000 leave room for no more than one whole block, 262144
    // is worth eight and 1 << 20 is worth 32. The entries cover at least seven and three blocks,
    // so the eight-block pool has to give up blocks as well.
    for (uint32_t budget : {0u, 40000u, 1u << 20, 262144u}) {
        SCOPED_TRACE(budget);
        // The size changes between rounds while blocks of the previous round may still be in the
        // pool, and the archives stay mounted.
        SFS_SetCacheSize(kSfsDecodedBlockPool, budget);
        platform::Handle ha = OpenRead(L"\\A\\a");
        platform::Handle hb = OpenRead(L"\\B\\b");
        // Alternating pieces of both archives make every block fight for the pool.
        std::vector<uint8_t> gotA;
        std::vector<uint8_t> gotB;
        // The piece sizes do not divide the block size, so reads keep crossing block borders at
        // changing places. Both archives share this buffer, so each piece is copied out before the
        // next read.
        std::vector<uint8_t> piece(7001);
        for (;;) {
            uint32_t na = 0;
            uint32_t nb = 0;
            ASSERT_TRUE(SFS_Read(ha, piece.data(), 7001, &na, nullptr));
            gotA.insert(gotA.end(), piece.begin(), piece.begin() + na);
            ASSERT_TRUE(SFS_Read(hb, piece.data(), 3001, &nb, nullptr));
            gotB.insert(gotB.end(), piece.begin(), piece.begin() + nb);
            // The entries end at different times: a takes 29 reads with data and b takes 24. The
            // shorter one goes on giving successful empty reads until both are done.
            if (na == 0 && nb == 0) break;
        }
        EXPECT_EQ(gotA, a);
        EXPECT_EQ(gotB, b);
        SFS_Close(ha);
        SFS_Close(hb);
    }
}

class SfsReadModeTest : public SfsFixture, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SfsReadModeTest, EveryReadModeGivesTheSameBytes) {
    const auto text = SfsSampleText(100000, 5);
    const auto noise = SfsSampleNoise(50000, 6);
    // Block 1 is raw and the others are deflated, so a single entry takes a read mode through both
    // ways of fetching a block.
    const auto archive = SfsArchiveWriter()
                             .AddFile("t", text)
                             .AddFile("n", noise)
                             .SetCoding(SfsBlockCoding::DeflateFixed)
                             .SetBlockCoding(1, SfsBlockCoding::Raw)
                             .Build();
    ASSERT_TRUE(WriteAndMount(kArchive, archive, L"\\M", platform::kGenericRead, GetParam()));
    EXPECT_EQ(ReadFile(L"\\M\\t"), text);
    EXPECT_EQ(ReadFile(L"\\M\\n"), noise);
    // Mode 2 goes through the raw-block pool once it has blocks.
    SFS_SetCacheSize(kSfsRawBlockPool, 65536);
    // With the decoded pool at its smallest, blocks have to be fetched again, and those reads meet
    // the raw pool.
    SFS_SetCacheSize(kSfsDecodedBlockPool, 0);
    EXPECT_EQ(ReadFile(L"\\M\\n"), noise);
    EXPECT_EQ(ReadFile(L"\\M\\t"), text);
    // Taking the raw pool away after use must not leave reads depending on blocks it held.
    SFS_SetCacheSize(kSfsRawBlockPool, 0);
    EXPECT_EQ(ReadFile(L"\\M\\t"), text);
}

INSTANTIATE_TEST_SUITE_P(Modes, SfsReadModeTest, ::testing::Values(0u, 1u, 2u, 3u, 7u));

TEST_F(SfsArchiveTest, HandlesAreUsedFromSeveralThreads) {
    const auto text = SfsSampleText(150000, 9);
    ASSERT_TRUE(WriteAndMount(kArchive, SfsArchiveWriter().AddFile("t", text).SetCoding(SfsBlockCoding::DeflateDynamic).Build(),
                              L"\\M"));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread has a handle of its own, and so its own file position, while the mounted
        // archive and the block pool are shared by all four.
        threads.emplace_back([&, t] {
            platform::Handle h = OpenRead(L"\\M\\t");
            std::vector<uint8_t> piece(5000);
            // Starts are 9000 bytes apart and steps are 23000, so the first thread reads at 0,
            // 23000 and so on up to 138000. The threads meet in the same blocks at about the same
            // time, and the condition keeps each piece inside the text.
            for (uint32_t at = static_cast<uint32_t>(t) * 9000; at + 5000 <= text.size(); at += 23000) {
                uint32_t got = 0;
                SFS_Seek(h, static_cast<int32_t>(at), nullptr, 0);
                if (!SFS_Read(h, piece.data(), 5000, &got, nullptr) || got != 5000 ||
                    !std::equal(piece.begin(), piece.end(), text.begin() + at)) {
                    // Threads just count mismatches, and the one check is made on the test's own
                    // thread.
                    ++wrong;
                }
            }
            SFS_Close(h);
        });
    }
    // The threads use the text and the counter by reference, so they must have ended before the
    // result is read and the locals go.
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
