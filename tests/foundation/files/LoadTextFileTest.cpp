// Whole text files from disk or from a mounted archive, decoded by their byte-order mark.
#include "foundation/files/LoadTextFile.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sfs/SfsArchiveMount.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

namespace {

TEST(LoadTextFileDecodeTest, ByMarkAndDefault) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        bool utf8Default;
        std::wstring text;
    };
    const Case cases[] = {
        {"", false, L""},
        {"\xEF\xBB\xBF", false, L""},                       // only the mark
        {"\xEF\xBB\xBF" "a\xC3\xA9\xE2\x82\xAC", false, L"a\u00e9\u20ac"},
        {"a\xC3\xA9", true, L"a\u00e9"},
        {"\x80" "abc", true, L""},                           // continuation byte in lead position
        {"a\xFE", true, L""},
        {"a\xF0\x9F\x98\x80" "b", true, L"ab"},              // four-byte sequences are skipped
        {"ab\0cd"s, true, L"ab"},
        {"\xFF\xFE" "a\0b\0\0\0c\0"s, false, L"ab"},
        {"\xFE\xFF\0a\0b"s, false, L"ab"},
        {"\xFF\xFE" "a\0b"s, false, L"\u00ff\u00fea"},  // odd length: code page
        {"M\xFCller", false, L"M\u00fcller"},
        {"caf\xC3\xA9", false, L"caf\u00c3\u00a9"},          // no mark, no default: code page
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeTextBytes(c.bytes, c.utf8Default), c.text) << c.bytes;
    }
}

class LoadTextFileTest : public SfsFixture {};

TEST_F(LoadTextFileTest, PlainFileBeforeArchiveEntry) {
    Write(L"\\Card\\Data\\pack.sfs",
          SfsArchiveWriter().AddFile("both.txt", "from archive").AddFile("only.txt", "archive only").Build());
    Write(L"\\Card\\Data\\both.txt", std::vector<uint8_t>{'d', 'i', 's', 'k'});
    EXPECT_EQ(LoadTextFile(L"\\Card\\Data\\only.txt", false), L"");  // nothing mounted yet
    SfsArchiveMount mount(L"\\Card\\Data\\pack.sfs");
    ASSERT_TRUE(mount.IsMounted(L""));
    EXPECT_EQ(LoadTextFile(L"\\Card\\Data\\both.txt", false), L"disk");
    EXPECT_EQ(LoadTextFile(L"\\Card\\Data\\only.txt", false), L"archive only");
    EXPECT_EQ(LoadTextFile(L"\\Card\\Data\\missing.txt", false), L"");
}

}  // namespace
