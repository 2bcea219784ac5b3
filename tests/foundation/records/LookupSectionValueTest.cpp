/*
 * Runs LookupSectionValue over a table of texts split by "~" and compares the answer with the
 * stored value or with the default "dflt".
 */
#include "foundation/records/LookupSectionValue.h"

#include <gtest/gtest.h>

namespace {

// In the second row id=5 is passed over because it belongs to section Other; the later " id\t= 12
// \r\n" matches once the blanks around key and value are trimmed, giving "12". An entry counts
// only when a separator closes it, and an empty section name turns the section filter off, so that
// even "section" can be looked up as a key.
TEST(LookupSectionValueTest, Cases) {
    const struct {
        const wchar_t* text;
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* expected;
    } cases[] = {
        {L"section=ExtPoi~id = 12~", L"ExtPoi", L"id", L"12"},
        {L"section=Other~id=5~section=ExtPoi~ id\t= 12 \r\n~", L"ExtPoi", L"id", L"12"},
        {L"section=Other~id=5~", L"ExtPoi", L"id", L"dflt"},                       // another section's key
        {L"section=ExtPoi~name=x~section=Next~id=12~", L"ExtPoi", L"id", L"dflt"},  // section ended first
        {L"section=ExtPoi~id=12", L"ExtPoi", L"id", L"dflt"},                       // no closing separator
        {L"section=ExtPoi~ID=12~", L"ExtPoi", L"id", L"dflt"},                      // keys compare exactly
        {L"section=extpoi~id=12~", L"ExtPoi", L"id", L"dflt"},                      // names too
        {L"a=1~section=X~id=7~", L"", L"id", L"7"},                                 // no section: anywhere
        {L"section=X~id=7~", L"", L"section", L"X"},
        {L"noequals~=v~id=3~", L"", L"", L""},                                      // entry without "="
        {L"", L"", L"id", L"dflt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LookupSectionValue(c.text, c.section, c.key, L"dflt", L'~'), c.expected) << c.text;
    }
}

}  // namespace
