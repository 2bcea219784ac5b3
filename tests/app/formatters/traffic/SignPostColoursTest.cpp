/*
 * Checks that a sign colour is accepted only when its whole text is one hexadecimal number of at
 * most 32 bits, and that default colours apply without a settings store.
 */
#include "app/formatters/traffic/SignPostColours.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SignPostColoursTest, OnlyOneWholeHexadecimalNumberParses) {
    // One 0x prefix in either case is allowed, but digits must follow it. 100000000 needs 33 bits
    // and is refused.
    const struct {
        const wchar_t* text;
        bool parses;
        uint32_t value;
    } cases[] = {
        {L"FFCC00", true, 0xFFCC00}, {L"ffcc00", true, 0xFFCC00}, {L"0x1f", true, 0x1F},  {L"0X1F", true, 0x1F},
        {L"0", true, 0},             {L"FFFFFFFF", true, 0xFFFFFFFF},
        {L"", false, 0},             {L"0x", false, 0},           {L"12G", false, 0},     {L"G12", false, 0},
        {L"1 2", false, 0},          {L" 12", false, 0},          {L"12 ", false, 0},     {L"-1", false, 0},
        {L"+1", false, 0},           {L"100000000", false, 0},    {L"0x0x1", false, 0},
    };
    for (const auto& c : cases) {
        // A start value that no case expects shows that a failed parse leaves the output
        // untouched.
        uint32_t value = 77;
        EXPECT_EQ(ParseHexNumber(c.text, value), c.parses) << std::wstring(c.text).size();
        EXPECT_EQ(value, c.parses ? c.value : 77u);
    }
}

TEST(SignPostColoursTest, WithoutStoreTheDefaultsHold) {
    const SignPostColours colours = ReadSignPostColours(nullptr, 1, 0);
    EXPECT_EQ(colours.foreground, 0xFFFFFFu);
    EXPECT_EQ(colours.background, 0u);
}

}  // namespace
