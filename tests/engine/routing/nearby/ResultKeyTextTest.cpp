/*
 * Tests the key text of single results: splitting it at delimiters, reading name, information text
 * and position from it, and writing it back. Reading goes from left to right, with each step
 * returning the position where the next one goes on, or null when it cannot. PlainKind covers the
 * basic key, PositionedKind the two coordinates that follow it.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/KeyText.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"

namespace {

using resultkinds::NameOf;
using resultkinds::PlainKind;
using resultkinds::PositionedKind;

// A returned position as text, "(null)" for none.
std::wstring RestOf(const wchar_t* at) { return at != nullptr ? std::wstring(at) : L"(null)"; }

struct ExtractCase {
    const wchar_t* text;
    wchar_t open;
    wchar_t close;
    const wchar_t* out;
    int at;  // position returned, -1 for null
};

// The position returned is that of the closing delimiter, not past it, so the same bar can open
// the next field: |a|b gives a and position 2. With no closing delimiter the rest of the text is
// taken and null returned, and an opening delimiter of 0 means that the field starts at once.
TEST(ResultKeyTextTest, ExtractDelimitedReadsBetweenTheDelimiters) {
    const ExtractCase cases[] = {
        {nullptr, L'|', L'|', L"", -1},    {L"|", L'|', L'|', L"", -1},     {L"|a|b", L'|', L'|', L"a", 2},
        {L"||", L'|', L'|', L"", 1},       {L"|abc", L'|', L'|', L"abc", -1}, {L"abc", L'|', L'|', L"", -1},
        {L"ab|c", 0, L'|', L"ab", 2},      {L"abc", 0, L'|', L"abc", -1},
    };
    for (const ExtractCase& c : cases) {
        // Starts filled, since a failed read has to empty it rather than leave the old text.
        std::wstring out = L"old";
        const wchar_t* at = ExtractDelimited(c.text, out, c.open, c.close);
        EXPECT_EQ(out, c.out) << (c.text ? c.text : L"(null)");
        EXPECT_EQ(at == nullptr ? -1 : static_cast<int>(at - c.text), c.at) << (c.text ? c.text : L"(null)");
    }
}

struct KeyCase {
    const wchar_t* text;
    const wchar_t* name;
    const wchar_t* info;
    const wchar_t* rest;  // what the returned position points at, null for null
};

// A name counts only when a second bar ends it, so |Ulm gives nothing, while the information text
// may run to the end of the key. The old values have to go even when the text cannot be read.
TEST(ResultKeyTextTest, BaseKeyReadsNameAndInfoText) {
    const KeyCase cases[] = {
        {L"|Oberbayern|", L"Oberbayern", L"", nullptr},
        {L"|Ulm|89073", L"Ulm", L"89073", nullptr},
        {L"|Ulm|89073|9", L"Ulm", L"89073", L"|9"},
        {L"|Bayern||9", L"Bayern", L"", L"|9"},
        {L"Ulm|x", L"", L"", nullptr},
        {L"|Ulm", L"", L"", nullptr},
        {L"||", L"", L"", nullptr},
        {L"", L"", L"", nullptr},
    };
    for (const KeyCase& c : cases) {
        PlainKind r(1);
        r.SetName(L"before");
        r.SetInfoText(L"before");
        const wchar_t* rest = r.ParseKey(c.text);
        EXPECT_EQ(r.Name(), c.name) << c.text;
        EXPECT_EQ(r.InfoText(), c.info) << c.text;
        EXPECT_EQ(RestOf(rest), RestOf(c.rest)) << c.text;
    }
}

TEST(ResultKeyTextTest, KeyTextWritesKindNameAndInfo) {
    PlainKind r(2);
    r.SetName(L"Bayern");
    std::wstring key;
    r.GetKey(key);
    EXPECT_EQ(key, L"[2]|Bayern|");
    r.SetInfoText(L"BY");
    // The key still holds the first text here and must be replaced, not added to.
    r.GetKey(key);
    EXPECT_EQ(key, L"[2]|Bayern|BY");
}

TEST(ResultKeyTextTest, DelimitersInTextsAreStoredReplacedAndReadBackAlike) {
    PlainKind r(6);
    r.SetName(L"A|B[C]");
    r.SetInfoText(L"x|[y");
    std::wstring key;
    r.GetKey(key);
    // A bar would end the field and an opening bracket would start the next key in a chain, so
    // both are replaced; the closing bracket stays.
    EXPECT_EQ(key, L"[6]|A/B(C]|x/(y");
    // The name in memory is untouched.
    EXPECT_EQ(r.Name(), L"A|B[C]");
    PlainKind back(6);
    // Skips [6], as ParseKey expects the text from the first bar on.
    EXPECT_EQ(back.ParseKey(key.c_str() + 3), nullptr);
    EXPECT_EQ(back.Name(), L"A/B(C]");
    EXPECT_EQ(back.InfoText(), L"x/(y");
}

TEST(ResultKeyTextTest, PositionIsStoredOnlyWhenBothCoordinatesAreNonZero) {
    PositionedKind r(10);
    r.SetPosition(9.5f, 48.25f);
    std::wstring key;
    r.GetKey(key);
    EXPECT_EQ(key, L"[10]||" L"|9.50000|48.25000");
    r.SetPosition(0.0f, 5.0f);
    EXPECT_FALSE(r.GetAttributes()->Has(ResultAttributes::kPosition));
    // A single zero drops the other coordinate as well, so the 5 is not written either.
    r.GetKey(key);
    EXPECT_EQ(key, L"[10]|||0.00000|0.00000");
    const GeoPoint p = r.GetPosition();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
}

TEST(ResultKeyTextTest, PositionedPartIsAtMost24Characters) {
    PositionedKind r(10);
    r.SetName(L"Far");
    // Written out, numbers this long would take far more than 24 characters, so the size shows
    // that the part is cut.
    r.SetPosition(-1.0e30f, 3.0e30f);
    std::wstring key;
    r.GetKey(key);
    const std::wstring base = L"[10]|Far|";
    ASSERT_EQ(key.compare(0, base.size(), base), 0);
    EXPECT_EQ(key.size() - base.size(), 24u);
}

struct PositionCase {
    const wchar_t* text;
    bool stored;
    GeoPoint point;
    const wchar_t* rest;
};

TEST(ResultKeyTextTest, PositionedKeyReadsBothCoordinates) {
    const PositionCase cases[] = {
        {L"|Ulm||9.99|48.4", true, {9.99f, 48.4f}, nullptr},
        {L"|Ulm||9.5|48.25|tail", true, {9.5f, 48.25f}, L"|tail"},
        {L"|Ulm||-0.5|-33.75", true, {-0.5f, -33.75f}, nullptr},
        {L"|Ulm||0|48.4", false, {}, nullptr},
        {L"|Ulm||9.99", false, {}, nullptr},
        {L"|Ulm|||48.4", false, {}, nullptr},
        {L"|Ulm||9.99|", false, {}, nullptr},
        {L"|Ulm||abc|def", false, {}, nullptr},
        {L"|Ulm||1e50|2", false, {}, nullptr},
        {L"|Ulm||nan|inf", false, {}, nullptr},
        // Off the earth: such a position would not survive the key text's 24 characters.
        {L"|Ulm||1e14|2", false, {}, nullptr},
        {L"|Ulm||180|-90", true, {180.0f, -90.0f}, nullptr},
        {L"|Ulm||9.99|90.5", false, {}, nullptr},
    };
    for (const PositionCase& c : cases) {
        PositionedKind r(10);
        const wchar_t* rest = r.ParseKey(c.text);
        // The name does not depend on the position, so it has to be there even when the
        // coordinates are refused.
        EXPECT_EQ(r.Name(), L"Ulm") << c.text;
        EXPECT_EQ(r.GetAttributes()->Has(ResultAttributes::kPosition), c.stored) << c.text;
        const GeoPoint p = r.GetPosition();
        EXPECT_FLOAT_EQ(p.x, c.point.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.point.y) << c.text;
        EXPECT_EQ(RestOf(rest), RestOf(c.rest)) << c.text;
    }
}

TEST(ResultKeyTextTest, KindCodeReadsLikeTheDeviceAndSaturates) {
    EXPECT_EQ(ReadKindCode(L"15"), 15);
    EXPECT_EQ(ReadKindCode(L"abc"), 0);
    EXPECT_EQ(ReadKindCode(L"7x"), 7);
    EXPECT_EQ(ReadKindCode(L"-1"), -1);
    // Too many digits stop at the limits of int instead of wrapping round to a kind that might
    // exist.
    EXPECT_EQ(ReadKindCode(L"99999999999999999999"), 2147483647);
    // The lowest int is written as a difference because 2147483648 itself does not fit into an
    // int.
    EXPECT_EQ(ReadKindCode(L"-99999999999999999999"), -2147483647 - 1);
}

}  // namespace
