/*
 * Table test of FindPhoneEntry, which searches text of key=value entries separated by '|' and
 * returns the value of the last entry whose key is exactly "phone".
 */
#include "app/formatters/base/PhoneEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(PhoneEntryTest, TheLastPhoneEntryGivesTheNumber) {
    const struct {
        const wchar_t* text;
        const wchar_t* number;
    } cases[] = {
        {L"phone=", L""},
        {L"x=1|phone=0123", L"0123"},
        {L"phone=1|phone=", L""},
        {L"phone=1|x=2", L"1"},
        {L"", L""},
        {L"|phone=5|", L"5"},
        {L"Phone=7|tel=8|xphone=9", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(FindPhoneEntry(c.text), c.number) << c.text;
}

}  // namespace
