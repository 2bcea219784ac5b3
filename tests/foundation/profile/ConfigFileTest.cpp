// The kept-open configuration file: line reading, lookups and the section cache.
#include "foundation/profile/ConfigFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/foundation/profile/ProfileTestFixture.h"

namespace {

const std::wstring kPlain = L"\\Card\\conf.ini";
const std::wstring kEntry = L"\\Card\\Pack\\conf.ini";

class ConfigFileTest : public ProfileFixture {
protected:
    // The same text as a plain file and as an archive entry.
    void WriteBoth(const std::string& text) {
        WriteText(kPlain, text);
        // ASSERT_TRUE returns from this helper alone: after a failed mount the calling test is
        // marked failed but still runs on.
        ASSERT_TRUE(WriteAndMount(L"\\Card\\Pack\\pack.sfs", SfsArchiveWriter().AddFile("conf.ini", text).Build(),
                                  L"\\Card\\Pack"));
    }
    // Reads from the current position until ReadLine returns null. Each line is copied before the
    // next call overwrites the shared buffer, and the copy ends at the first zero character.
    // Afterwards the file stands at its end, so a second listing needs a new ConfigFile.
    static std::vector<std::wstring> Lines(ConfigFile& file, size_t capacity, bool byteMode = false) {
        std::vector<wchar_t> buffer(capacity);
        std::vector<std::wstring> lines;
        while (const wchar_t* line = file.ReadLine(buffer.data(), capacity, byteMode)) lines.emplace_back(line);
        return lines;
    }
};

TEST_F(ConfigFileTest, LookupsFollowTheLineGrammar) {
    WriteBoth(
        "early=before any header\r\n"
        "[gps] comment after the bracket\r\n"
        ";port=9\r\n"
        "\t Port \t= 4 ; not a comment\t\r\n"
        "no equals sign\r\n"
        "portx=5\r\n"
        "[empty]\r\n"
        "[next]\r\n"
        "a=1\r\n");
    for (bool archive : {false, true}) {
        ConfigFile file(archive ? kEntry : kPlain, archive, false);
        ASSERT_TRUE(file.IsOpen()) << archive;
        EXPECT_EQ(file.IsArchiveFile(), archive);
        std::wstring value = L"stale";
        // The section is passed with its brackets, and case is ignored in both names. The
        // commented-out port=9 is passed over, spaces and tabs around key and value are trimmed,
        // and a semicolon inside a value belongs to the value.
        EXPECT_TRUE(file.GetValue(L"[GPS]", L"PORT", value)) << archive;
        EXPECT_EQ(value, L"4 ; not a comment");
        // A key before any header is never found; a missing key clears the output.
        EXPECT_FALSE(file.GetValue(L"[gps]", L"early", value));
        EXPECT_EQ(value, L"");
        // The beginning of a key is no match: "por" must not find "Port".
        EXPECT_FALSE(file.GetValue(L"[gps]", L"por", value));
        // A section followed directly by another header holds nothing.
        EXPECT_FALSE(file.GetValue(L"[empty]", L"a", value));
        EXPECT_TRUE(file.GetValue(L"[Next]", L"A", value));
        EXPECT_EQ(value, L"1");
    }
}

TEST_F(ConfigFileTest, LongLinesComeBackInPieces) {
    const std::string line(3000, 'x');
    WriteBoth(line + "\r\nend\r\n");
    for (bool archive : {false, true}) {
        ConfigFile file(archive ? kEntry : kPlain, archive, false);
        // The first piece takes 2047 characters, leaving one place for the terminating zero. The
        // other 3000 - 2047 = 953 follow in a second piece, which alone carries the line feed, so
        // a caller can tell from its absence that a line goes on.
        const std::vector<std::wstring> lines = Lines(file, ConfigFile::kLineChars);
        ASSERT_EQ(lines.size(), 3u) << archive;
        EXPECT_EQ(lines[0], std::wstring(2047, L'x'));
        EXPECT_EQ(lines[1], std::wstring(953, L'x') + L"\n");
        EXPECT_EQ(lines[2], L"end\n");
    }
}

TEST_F(ConfigFileTest, AnArchiveEntrysLastLineNeedsALineFeed) {
    WriteBoth("[s]\r\na=1\r\nb=2");
    ConfigFile entry(kEntry, true, false);
    EXPECT_EQ(Lines(entry, 64), (std::vector<std::wstring>{L"[s]\n", L"a=1\n"}));
    std::wstring value;
    // Lines has already read the entry to its end, so this passes only if a lookup does not begin
    // where the last read stopped.
    EXPECT_TRUE(entry.GetValue(L"[s]", L"a", value));
    // Lookups keep the same rule as ReadLine: b=2 has no line feed, so in an archive entry its key
    // is not found either.
    EXPECT_FALSE(entry.GetValue(L"[s]", L"b", value));
    // A plain file's last line is returned as the C runtime returns it.
    ConfigFile plain(kPlain, false, false);
    EXPECT_EQ(Lines(plain, 64), (std::vector<std::wstring>{L"[s]\n", L"a=1\n", L"b=2"}));
    EXPECT_TRUE(plain.GetValue(L"[s]", L"b", value));

    // Tiny buffers: nothing to return but the empty text.
    wchar_t one[1] = {L'?'};
    // With one place there is room for the terminating zero alone. The buffer itself comes back,
    // not null, and the question mark must have been overwritten.
    EXPECT_EQ(entry.ReadLine(one, 1, false), one);
    EXPECT_EQ(one[0], 0);
    // Without room even for the zero, nothing may be written and the result is null.
    EXPECT_EQ(entry.ReadLine(one, 0, false), nullptr);
}

TEST_F(ConfigFileTest, BytesAreCodePageCharactersOrWidenedUnchanged) {
    // The length is given because the text holds a zero byte. Without it the string would end
    // after "b"; the ten bytes count each escape as one.
    WriteBoth(std::string("a\x80\xe9\r\nb\0c\r\n", 10));
    for (bool archive : {false, true}) {
        // The euro sign in the code page; in byte mode the byte itself. A zero byte ends
        // the line.
        ConfigFile converting(archive ? kEntry : kPlain, archive, false);
        EXPECT_EQ(Lines(converting, 64, false).at(0), L"a\u20ac\u00e9\n") << archive;
        // A second object is needed because Lines has read the first one to its end.
        ConfigFile bytes(archive ? kEntry : kPlain, archive, false);
        std::vector<std::wstring> raw = Lines(bytes, 64, true);
        EXPECT_EQ(raw.at(0), L"a\u0080\u00e9\n") << archive;
        // Lines also copies up to the zero, so the "c" and the line feed behind it do not appear.
        EXPECT_EQ(raw.at(1), L"b") << archive;
    }
}

TEST_F(ConfigFileTest, PlainValuesAreCachedPerSection) {
    WriteText(kPlain, "[s]\r\nk=old\r\n");
    ConfigFile file(kPlain, false, false);
    std::wstring value;
    ASSERT_TRUE(file.GetValue(L"[s]", L"k", value));
    // The text changes while the file is still open. The next lookup must give the remembered
    // "old" although it spells section and key in another case; a fresh read would give "new".
    RewriteText(kPlain, "[s]\r\nk=new\r\nj=2\r\n");
    EXPECT_TRUE(file.GetValue(L"[S]", L"K", value));
    EXPECT_EQ(value, L"old");
    // A key not cached yet is read from the file.
    EXPECT_TRUE(file.GetValue(L"[s]", L"j", value));
    EXPECT_EQ(value, L"2");
}

TEST_F(ConfigFileTest, APreloadedSectionAnswersMissesFromMemory) {
    WriteText(kPlain, "; c\r\n  [Sec]  \r\n\r\n a = 1 \r\n;x=2\r\nnoequals\r\n[Other]\r\nb=2\r\n");
    ConfigFile file(kPlain, false, false);
    // Reads the whole section into memory now. The header is found although it is indented and
    // written in another case.
    file.PreloadSection(L"[sec]", false);
    // A section the file lacks is remembered as well: the lookup of m below fails although the
    // rewritten file then has that section.
    file.PreloadSection(L"[missing]", false);
    RewriteText(kPlain, "[Sec]\r\na=9\r\nlate=3\r\n[missing]\r\nm=1\r\n");
    std::wstring value;
    EXPECT_TRUE(file.GetValue(L"[sec]", L"a", value));
    EXPECT_EQ(value, L"1");
    // After a preload a miss is final. "late" is in the file by now, but the file is not asked,
    // unlike in the test above, where a section with single cached values still lets other keys
    // through.
    EXPECT_FALSE(file.GetValue(L"[sec]", L"late", value));
    EXPECT_FALSE(file.GetValue(L"[missing]", L"m", value));
}

TEST_F(ConfigFileTest, UsesCountOpensAndReleases) {
    EXPECT_FALSE(ConfigFile(L"\\Card\\none.ini", false, false).IsOpen());
    EXPECT_FALSE(ConfigFile(L"\\Card\\none.ini", true, false).IsOpen());
    {
        // With true as the last argument a missing file is created; the two calls above pass false
        // and stay closed.
        ConfigFile created(L"\\Card\\new.ini", false, true);
        EXPECT_TRUE(created.IsOpen());
        std::wstring value;
        EXPECT_FALSE(created.GetValue(L"[s]", L"k", value));
    }
    // Read after the block has destroyed the object. The failed lookup has left the new file
    // empty.
    EXPECT_EQ(ReadText(L"\\Card\\new.ini"), "");

    WriteText(kPlain, "[s]\r\nk=1\r\n");
    ConfigFile file(kPlain, false, false);
    // The open made by the constructor counts as the first use, so it needs a Release of its own.
    EXPECT_EQ(file.GetUseCount(), 1);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.GetUseCount(), 2);
    file.Release(false);
    EXPECT_TRUE(file.IsOpen());
    file.Release(false);
    EXPECT_FALSE(file.IsOpen());
    std::wstring value;
    EXPECT_FALSE(file.GetValue(L"[s]", L"k", value));
    // A Release too many leaves the count at 0; below zero, the next Open would not bring it back
    // to 1.
    file.Release(false);
    EXPECT_EQ(file.GetUseCount(), 0);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Open());
    // Passing true drops both uses at once, where false would leave one and keep the file open.
    file.Release(true);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetUseCount(), 0);
}

}  // namespace
