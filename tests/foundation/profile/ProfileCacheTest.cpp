// Plain profile reads served from parsed files: the same answers as a scan of the file,
// and a file changed behind the cache's back is read anew.
#include "foundation/profile/ProfileCache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/files/TextFile.h"
#include "foundation/profile/Profile.h"
#include "foundation/profile/ProfileFile.h"
#include "foundation/profile/ProfileSyntax.h"
#include "platform/text/TextConvert.h"
#include "tests/foundation/profile/ProfileTestFixture.h"

namespace {

const std::wstring kIni = L"\\Card\\nav.ini";

// Joins seconds and nanoseconds into one number so that two file times compare with a single
// operator; 1 s and 5 ns give 1000000005. The 64-bit type is set before the multiplication, which
// would overflow 32 bits.
int64_t Ns(const struct timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// The file scanned line by line, as every read did before there was a cache.
class ScannedLines final : public ProfileLineSource {
public:
    // If the file does not open, file_ stays null and Rewind reports false.
    explicit ScannedLines(const std::wstring& path) : file_(TextFile::Open(path, TextFile::Mode::Read)) {}
    bool Rewind() override { return file_ && file_->Rewind(); }
    // Uses file_ without a check, so it may be called only after Rewind has returned true.
    bool NextLine(std::wstring& line) override { return file_->ReadLine(line, kProfileLineChars); }

private:
    std::unique_ptr<TextFile> file_;
};

class ProfileCacheTest : public ProfileFixture {
protected:
    std::wstring Read(const std::wstring& section, const std::wstring& key) {
        std::wstring value;
        ProfileGetString(value, section, key, kIni, L"<none>");
        return value;
    }
    // Moves the last-write time of "\\Card\\nav.ini" without changing its size or contents.
    void MoveTime(std::chrono::seconds by) {
        const std::string linux = root_.LinuxPath("Card/nav.ini");
        // The shift starts from the file's present time, so the result differs from it however
        // coarse the clock is.
        std::filesystem::last_write_time(linux, std::filesystem::last_write_time(linux) + by);
    }
};

TEST_F(ProfileCacheTest, AnswersAsAScanOfTheFileWould) {
    WriteText(kIni,
              "Top=1\r\n"
              "[ Gps ] x\r\n"
              "; Port=9\r\n"
              "  port =  4 \r\n"
              "PORT=5\r\n"
              "=empty key\r\n"
              "Only spaces=   \r\n"
              "noequals\r\n"
              "[broken\r\n"
              "after=broken header\r\n"
              "[GPS]\r\n"
              "late=1\r\n"
              "[]\r\n"
              "nameless=2\r\n"
              "[Long]\r\n" +
                  std::string(1023, 'x') + "Cut=7\r\n" + std::string(1020, 'y') + "\r\n[Tail]\r\nt=\xE9\r\n");
    const std::wstring sections[] = {L"gps", L"GPS", L"", L"Long", L"tail", L"Tail ", L"none", L"broken"};
    // Some of these are no ordinary keys: "noequals" and the 1020 y's are lines without an equals
    // sign, and ";" begins a comment. The scan supplies the expected answer for all 8 x 13 = 104
    // pairs, so odd cases need no table of results.
    const std::wstring keys[] = {L"Port", L"port", L"", L"Only spaces", L"noequals", L"after", L"late", L"Top",
                                 L"nameless", L"Cut", L"t", std::wstring(1020, L'y'), L";"};
    for (const std::wstring& section : sections) {
        for (const std::wstring& key : keys) {
            // A new source for each pair, so that no scan depends on where an earlier one stopped.
            ScannedLines lines(kIni);
            std::wstring scanned;
            const bool found = FindProfileValue(lines, section, key, scanned);
            std::wstring cached;
            const ProfileCache::Result result = ProfileCache::Instance().Find(kIni, section, key, cached);
            // The result must be exactly Found or Missing; any other answer from the cache fails
            // here too.
            ASSERT_EQ(result, found ? ProfileCache::Result::Found : ProfileCache::Result::Missing)
                << platform::WideToUtf8(section) << "/" << platform::WideToUtf8(key);
            if (found) {
                EXPECT_EQ(cached, scanned) << platform::WideToUtf8(key);
            }
        }
    }
    // Fixed answers beside the comparison, which would also pass if scan and cache were wrong in
    // the same way. The first port line wins, so 4 and not 5.
    EXPECT_EQ(Read(L"GPS", L"port"), L"4");
    // The 1023 x's fill one piece of the long line, so "Cut=7" begins the next piece and is read
    // as a line of its own.
    EXPECT_EQ(Read(L"Long", L"Cut"), L"7");
    EXPECT_EQ(Read(L"Tail", L"t"), L"\u00E9");
}

TEST_F(ProfileCacheTest, AFileChangedBehindItsBackIsReadAnew) {
    WriteText(kIni, "[S]\r\nk=1\r\n");
    EXPECT_EQ(Read(L"S", L"k"), L"1");
    // Another size.
    WriteText(kIni, "[S]\r\nk=22\r\n");
    EXPECT_EQ(Read(L"S", L"k"), L"22");
    // The same size, another last-write time.
    WriteText(kIni, "[S]\r\nk=33\r\n");
    // k=33 is as long as k=22, and two quick writes can get the same time stamp, so the time is
    // moved by hand.
    MoveTime(std::chrono::seconds(5));
    EXPECT_EQ(Read(L"S", L"k"), L"33");
    // Gone, and back.
    ASSERT_TRUE(platform::DeleteFile(kIni));
    // The value read before must not outlive its file.
    EXPECT_EQ(Read(L"S", L"k"), L"<none>");
    WriteText(kIni, "[S]\r\nk=4\r\n");
    EXPECT_EQ(Read(L"S", L"k"), L"4");
    // Our own writes are seen at once, whatever the size and time.
    ASSERT_TRUE(ProfileSetString(L"S", L"k", L"5", kIni));
    EXPECT_EQ(Read(L"S", L"k"), L"5");
    EXPECT_EQ(ProfileGetInt(L"S", L"k", kIni, -1), 5);
}

TEST_F(ProfileCacheTest, ARewriteKeepingSizeAndTimeIsReadAnew) {
    using namespace std::chrono_literals;
    const std::string linux = root_.LinuxPath("Card/nav.ini");
    // A rewrite in place keeps the file's inode and a rename brings in another one, so the two
    // rounds leave different traces.
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "rewritten in place" : "replaced by another file");
        WriteText(kIni, "[S]\r\nk=1\r\n");
        EXPECT_EQ(Read(L"S", L"k"), L"1");
        struct stat before {};
        ASSERT_EQ(::stat(linux.c_str(), &before), 0);
        if (inPlace) {
            // The kernel stamps change times from a coarse clock: let it pass the first write.
            const std::string scratch = root_.LinuxPath("Card/scratch");
            root_.WriteLinuxFile("Card/scratch", "");
            struct stat touched {};
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            // Touches a scratch file until its change time is later than that of nav.ini; from
            // then on a rewrite gets a change time of its own. The deadline keeps a clock that
            // stands still from hanging the test.
            do {
                ASSERT_EQ(::utimensat(AT_FDCWD, scratch.c_str(), nullptr, 0), 0);
                ASSERT_EQ(::stat(scratch.c_str(), &touched), 0);
            } while (Ns(touched.st_ctim) <= Ns(before.st_ctim) && std::chrono::steady_clock::now() < deadline);
            RewriteText(kIni, "[S]\r\nk=2\r\n");
        } else {
            WriteText(L"\\Card\\nav.new", "[S]\r\nk=2\r\n");
            std::filesystem::rename(root_.LinuxPath("Card/nav.new"), linux);
        }
        // utimensat takes the access time first and the modification time second.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        // Puts the old times back. The call itself sets the change time to now, and a program
        // cannot set that one back, so it still shows that the file was touched.
        ASSERT_EQ(::utimensat(AT_FDCWD, linux.c_str(), times, 0), 0);
        struct stat after {};
        ASSERT_EQ(::stat(linux.c_str(), &after), 0);
        // Size and modification time must really be equal here; otherwise the read below could
        // pass because of them.
        ASSERT_EQ(after.st_size, before.st_size);
        ASSERT_EQ(Ns(after.st_mtim), Ns(before.st_mtim));
        EXPECT_EQ(Read(L"S", L"k"), L"2");
    }
}

TEST_F(ProfileCacheTest, KeepsAFewFilesAndTellsDeviceRootsApart) {
    // Six files are more than the four that may be kept, and each is read right after it is
    // written.
    for (int n = 0; n < 6; ++n) {
        const std::wstring path = L"\\Card\\f" + std::to_wstring(n) + L".ini";
        WriteText(path, "[S]\r\nn=" + std::to_string(n) + "\r\n");
        EXPECT_EQ(ProfileGetInt(L"S", L"n", path, -1), n);
    }
    EXPECT_LE(ProfileCache::Instance().GetFileCount(), 4u);
    // f0 was read first, with five files after it. Whether or not it is still kept, the answer
    // must be the same.
    EXPECT_EQ(ProfileGetInt(L"S", L"n", L"\\Card\\f0.ini", -1), 0);

    // The same device path under another root is another file, even with equal size and time.
    WriteText(kIni, "[S]\r\nk=1\r\n");
    EXPECT_EQ(Read(L"S", L"k"), L"1");
    // While this second root exists, device paths lead into it, so kIni now names another file.
    // root_.LinuxPath still gives the path under the first root.
    TempDeviceRoot other;
    other.MakeDirectory(L"\\Card");
    other.WriteFile(kIni, std::string("[S]\r\nk=2\r\n"));
    // Copies the time of the first root's file. Both texts have the same length, so only the place
    // of the file differs.
    std::filesystem::last_write_time(other.LinuxPath("Card/nav.ini"),
                                     std::filesystem::last_write_time(root_.LinuxPath("Card/nav.ini")));
    EXPECT_EQ(Read(L"S", L"k"), L"2");
}

TEST_F(ProfileCacheTest, FilesTooLargeToKeepAreScannedPerCall) {
    // 1100 * 1024 = 1126400 semicolons. However the long line is cut, each piece starts with a
    // semicolon and counts as a comment, so [S] is the first header.
    WriteText(kIni, std::string(1100 * 1024, ';') + "\r\n[S]\r\nk=1\r\n");
    EXPECT_EQ(Read(L"S", L"k"), L"1");
    // The value was found, yet nothing was kept. The cache is shared by the whole process, so 0
    // also means that no file of an earlier test is left in it.
    EXPECT_EQ(ProfileCache::Instance().GetFileCount(), 0u);
    EXPECT_EQ(ProfileFile(kIni, L"s").GetInt(L"K", -1), 1);
}

}  // namespace
