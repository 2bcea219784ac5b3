/*
 * Checks how one line of a profile file becomes a key and a value, how keys are compared and how
 * an entry turns back into text.
 */
#include "foundation/profile/KeyValueEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SplitCase {
    const wchar_t* line;
    const wchar_t* key;
    const wchar_t* value;
};

TEST(KeyValueEntryTest, SplitsAtTheFirstEqualsAndTrims) {
    // The first equals sign divides the line, so "a = b = c" gives the value "b = c". Without one,
    // both parts are empty and the text is in neither.
    const SplitCase cases[] = {
        {L"Volume=  80\r\n", L"Volume", L"80"},
        {L"a = b = c", L"a", L"b = c"},
        {L"\t key\t=\tvalue \t\r\n", L"key", L"value"},
        {L"no equals here", L"", L""},
        {L"=only value", L"", L"only value"},
        {L"key=", L"key", L""},
        {L"key= \r\n\t", L"key", L""},
    };
    for (const SplitCase& c : cases) {
        const KeyValueEntry entry{std::wstring(c.line)};
        EXPECT_EQ(entry.GetKey(), c.key) << c.line;
        EXPECT_EQ(entry.GetValue(), c.value) << c.line;
        EXPECT_FALSE(entry.IsChanged());
        EXPECT_FALSE(entry.IsRemoved());
    }
}

TEST(KeyValueEntryTest, KeysCompareIgnoringCaseAtEqualLength) {
    const KeyValueEntry entry{std::wstring(L"Volume=80")};
    EXPECT_TRUE(entry.KeyEquals(L"VOLUME"));
    // A shared beginning is not enough, whether the key asked for is longer or shorter.
    EXPECT_FALSE(entry.KeyEquals(L"Volume2"));
    EXPECT_FALSE(entry.KeyEquals(L"Vol"));
    // An entry without a key matches nothing, not even the empty text.
    const KeyValueEntry keyless{std::wstring(L"no equals")};
    EXPECT_FALSE(keyless.KeyEquals(L""));
}

TEST(KeyValueEntryTest, WritesKeySpacedEqualsValueAndLineFeed) {
    KeyValueEntry entry{std::wstring(L"x=1")};
    EXPECT_EQ(entry.ToText(), L"x = 1\n");
    entry.SetValue(L"2");
    EXPECT_TRUE(entry.IsChanged());
    EXPECT_EQ(entry.ToText(), L"x = 2\n");
    // The last argument marks the entry as changed from the start, while one parsed from a line
    // begins unchanged.
    const KeyValueEntry made(L"k", L"v", true);
    EXPECT_TRUE(made.IsChanged());
    EXPECT_EQ(made.ToText(), L"k = v\n");
}

}  // namespace
