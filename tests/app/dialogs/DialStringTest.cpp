/*
 * Runs one table of phone numbers through the wide and the narrow form of ToDialString, which must
 * agree on each row, and checks that accepted results also pass the link's own validation.
 */
#include "app/dialogs/DialString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/bluetooth/LinkInput.h"

namespace {

struct DialCase {
    const wchar_t* number;
    const wchar_t* dial;  // null: refused
};

// Spaces, hyphens, brackets, slashes and dots are dropped, and a plus may only lead. The limit of
// 32 counts what remains: 32 digits in groups of four pass, though they are 39 characters long
// with spaces, while 33 digits are refused.
const DialCase kCases[] = {
    {L"+49 (30) 555-011", L"+4930555011"},
    {L"030/555.011", L"030555011"},
    {L"*31#0301234", L"*31#0301234"},
    {L"0301234p12w3", L"0301234p12w3"},
    {L"12345678901234567890123456789012", L"12345678901234567890123456789012"},
    {L"1234 5678 9012 3456 7890 1234 5678 9012", L"12345678901234567890123456789012"},
    // Link commands, letters, control characters and everything else outside the rule.
    {L"030;ATH\r", nullptr},
    {L"030 FLORIST", nullptr},
    {L"030\n555", nullptr},
    {L"030\t555", nullptr},
    {L"0301234P1", nullptr},
    {L"030\u00e9", nullptr},
    {L"", nullptr},
    {L" -./()", nullptr},
    {L"+", nullptr},
    {L"+ ( )", nullptr},
    {L"++4930", nullptr},
    {L"030+49", nullptr},
    {L"123456789012345678901234567890123", nullptr},
    {L"1234567890123456789012345678901234567890", nullptr},
};

TEST(DialStringTest, KeepsDialCharactersAndRefusesTheRest) {
    for (const DialCase& c : kCases) {
        const std::optional<std::wstring> wide = ToDialString(std::wstring_view(c.number));
        // Cuts each character to a byte. The accented letter becomes 0xE9, still outside ASCII, so
        // both forms refuse it.
        const std::string narrowNumber(c.number, c.number + std::wstring_view(c.number).size());
        const std::optional<std::string> narrow = ToDialString(std::string_view(narrowNumber));
        if (c.dial == nullptr) {
            EXPECT_FALSE(wide.has_value()) << narrowNumber;
            EXPECT_FALSE(narrow.has_value()) << narrowNumber;
            continue;
        }
        ASSERT_TRUE(wide.has_value()) << narrowNumber;
        EXPECT_EQ(*wide, c.dial);
        ASSERT_TRUE(narrow.has_value()) << narrowNumber;
        EXPECT_EQ(*narrow, std::string(c.dial, c.dial + wide->size()));
        // What it lets through the link takes too.
        EXPECT_TRUE(platform::IsValidDialString(*narrow)) << *narrow;
    }
}

// A byte of a wide character cut to 8 bits must not turn into a dial character.
TEST(DialStringTest, WideCharactersOutsideAsciiAreRefused) {
    // The low byte of 0x130 is 0x30, the digit 0, so a check made after narrowing would accept
    // this number.
    const std::wstring number = std::wstring(L"030") + wchar_t(0x130) + L"1";
    EXPECT_FALSE(ToDialString(std::wstring_view(number)).has_value());
}

}  // namespace
