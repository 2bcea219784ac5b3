/*
 * Exercises two functions that fill arguments into percent tokens of wide strings.
 * SubstitutePlaceholder gives one argument to the first string token and cuts the result to 256
 * characters, while SubstitutePlaceholders hands out a list from left to right and leaves the
 * length to its caller. Both turn a double percent into a single one and copy sequences they do
 * not know as written. The tests are plain calls on literals and share no state, so they can run
 * in any order.
 */
#include "app/formatters/input/NotFoundText.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

TEST(NotFoundTextTest, OnlyTheFirstPlaceholderTakesTheArgument) {
    const struct {
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"No %s found", L"No Main St Springfield found"},
        {L"No %ls found", L"No Main St Springfield found"},
        {L"No %S found", L"No Main St Springfield found"},
        {L"%s %s %n %d", L"Main St Springfield %s %n %d"},
        {L"100%% %s", L"100% Main St Springfield"},
        {L"%d%x%p %s", L"%d%x%p Main St Springfield"},
        {L"Nothing found", L"Nothing found"},
        {L"", L""},
        // A lone percent sign at the end, and one before an "l" that is no "%ls".
        {L"%s %", L"Main St Springfield %"},
        {L"%l %lx %s", L"%l %lx Main St Springfield"},
        {L"%", L"%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        EXPECT_EQ(SubstitutePlaceholder(c.text, L"Main St Springfield"), c.expected);
    }
}

TEST(NotFoundTextTest, TheResultIsCutTo256Characters) {
    // The limit counts characters written, not read: the token is two characters long, yet its
    // argument alone overruns the limit.
    EXPECT_EQ(SubstitutePlaceholder(L"%s", std::wstring(300, L'x')), std::wstring(256, L'x'));
    EXPECT_EQ(SubstitutePlaceholder(std::wstring(300, L'a') + L"%s", L"b"), std::wstring(256, L'a'));
    // 200 percent signs are 100 pairs, and a pair writes one sign, so the result ends at 100 and
    // is not cut.
    EXPECT_EQ(SubstitutePlaceholder(std::wstring(200, L'%'), L"b"), std::wstring(100, L'%'));
}

TEST(NotFoundTextTest, ConversionsOfAnyCountStayInsideTheStrings) {
    // Every conversion a language file could hold, many times over: nothing is read from
    // or written to outside the two strings (the sanitizer build watches).
    std::wstring hostile;
    // A round writes about 18 characters, so 200 rounds would give some 3600 and the limit is
    // reached early.
    for (int i = 0; i < 200; ++i) hostile += L"%s%n%ls%S%d%p%x%c%%";
    const std::wstring out = SubstitutePlaceholder(hostile, L"Ulm");
    EXPECT_EQ(out.size(), kNotFoundTextLimit);
    EXPECT_EQ(out.substr(0, 8), L"Ulm%n%ls");
    // An empty argument still uses up its token; the token does not stay in the text.
    EXPECT_EQ(SubstitutePlaceholder(L"%s", L""), L"");
}

}  // namespace

namespace {

TEST(PlaceholdersTest, TokensTakeTheArgumentsInOrderAndNothingElseIsRead) {
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> arguments;
        const wchar_t* expected;
    } cases[] = {
        {L"%s routes", {L"3"}, L"3 routes"},
        {L"No tokens at all", {L"3"}, L"No tokens at all"},
        {L"%s of %d, %i and %ls %S", {L"a", L"b", L"c", L"d", L"e"}, L"a of b, c and d e"},
        // Tokens beyond the arguments and every other sequence stay as written.
        {L"%s %n %s %ls", {L"3"}, L"3 %n %s %ls"},
        {L"%d%x%p", {}, L"%d%x%p"},
        {L"100%", {L"3"}, L"100%"},
        {L"%%d", {L"3"}, L"%d"},
        {L"%%%s", {L"3"}, L"%3"},
        {L"trailing %", {}, L"trailing %"},
        {L"%l %lx %s", {L"x"}, L"%l %lx x"},
        {L"Delete this route?", {}, L"Delete this route?"},
        {L"\u00c4nderung %s \u20ac", {L"\u00fc\u00df"}, L"\u00c4nderung \u00fc\u00df \u20ac"},
        {L"", {L"3"}, L""},
    };
    for (const auto& c : cases) {
        // The narrowed text is only a label for a failing row. The euro sign does not fit a char,
        // but the comparison below works on the wide strings.
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        EXPECT_EQ(SubstitutePlaceholders(c.text, c.arguments), c.expected);
    }
}

TEST(PlaceholdersTest, TheCallerCutsTheResult) {
    EXPECT_EQ(SubstitutePlaceholders(L"%s", {std::wstring(300, L'x')}).size(), 300u);
    std::wstring hostile;
    // With a single argument only the very first token is replaced; the later %ls, %S and %d are
    // tokens too, but stay as written once the list is used up.
    for (int i = 0; i < 100; ++i) hostile += L"%s%n%ls%S%d%i%p%%";
    EXPECT_EQ(SubstitutePlaceholders(hostile, {L"3"}).substr(0, 10), L"3%n%ls%S%d");
}

}  // namespace
