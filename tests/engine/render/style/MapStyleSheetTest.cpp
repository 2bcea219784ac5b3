// The style sheet: tables built from style files, look-ups, scale rules, highlight styles,
// ramps and the background.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/StyleFile.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/support/MemoryDataFile.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/MplWriter.h"

namespace {

using namespace testsupport;

// A line record with a detail limit of 1 and no inner line unless the test sets innerWidth. The
// display limit is open because the scale rules depend on it.
MplLineRecord SheetLine(uint16_t id, uint32_t colour, float display = 100.0f) {
    MplLineRecord r;
    r.id = id;
    r.colour = colour;
    r.width = 4;
    r.detailLimit = 1.0f;
    r.displayLimit = display;
    return r;
}

// One sheet per test, loaded as often as the test likes. Loading again over a filled sheet is how
// the tests see what is replaced and what stays.
class MapStyleSheetTest : public ::testing::Test {
protected:
    // The sheet built from the file the writer makes of mpl.
    void LoadSheet(const MplFile& mpl) {
        StyleFile style;
        MemoryDataFile file(WriteMpl(mpl));
        // A failed ASSERT ends this helper but not the calling test.
        ASSERT_TRUE(style.Read(file));
        sheet.LoadFrom(style);
    }

    // Bound before the sheet is built and released after it, because members are destroyed in
    // reverse order.
    rendertest::ScreenBinding screen;
    MapStyleSheet sheet;
};

TEST_F(MapStyleSheetTest, EmptyListFindsNothingAndResolvesTheDefault) {
    MplFile mpl;
    mpl.lines.defaultRecord.colour = 0x00AA00;
    LoadSheet(mpl);
    const StyleTable<LineStyle>& lines = *sheet.LineStyles();
    // The smallest id above the largest makes an empty range, so no id can fall inside it.
    EXPECT_EQ(lines.minId, 0xFFFFFFFFu);
    EXPECT_EQ(lines.maxId, 0u);
    for (uint32_t id : {0u, 1010u, 0xFFFFu}) {
        // The two look-ups differ outside the range: Find answers null, Resolve the default entry.
        // Callers of Find must check for null, callers of Resolve need not.
        EXPECT_EQ(sheet.FindLineStyle(id), nullptr);
        EXPECT_EQ(&lines.Resolve(id), &lines.defaultEntry);
    }
    EXPECT_EQ(lines.Resolve(1010).GetColour(), 0x00AA00u);
}

TEST_F(MapStyleSheetTest, LaterRecordOfAClassWinsAndGapsAreTheDefault) {
    MplFile mpl;
    // The ids run from 1010 to 1030 with 1010 given twice, so the table has both a duplicate and
    // gaps.
    mpl.lines.records = {SheetLine(1010, 1), SheetLine(1030, 2), SheetLine(1010, 3)};
    // Just 1030 gets an inner line, so HasInner must tell the two classes apart.
    mpl.lines.records[1].innerWidth = 2;
    mpl.areas.records.resize(1);
    mpl.areas.records[0].id = 2130;
    mpl.areas.records[0].colour = 0x445566;
    mpl.backgroundColour = 0x112233;
    LoadSheet(mpl);
    ASSERT_NE(sheet.FindLineStyle(1010), nullptr);
    EXPECT_EQ(sheet.FindLineStyle(1010)->GetColour(), 3u);
    EXPECT_EQ(sheet.FindLineStyle(1010)->GetWidth(), 4);
    EXPECT_TRUE(sheet.FindLineStyle(1030)->HasInner());
    EXPECT_FALSE(sheet.FindLineStyle(1010)->HasInner());
    // 1020 lies between the smallest and the largest id, so Find gives the default entry here and
    // not null.
    EXPECT_EQ(sheet.FindLineStyle(1020), &sheet.LineStyles()->defaultEntry);
    EXPECT_EQ(sheet.LineStyles()->entries.size(), 4u);  // three and the spare
    EXPECT_EQ(sheet.FindAreaStyle(2130)->GetColour(), 0x445566u);
    // The file has no icon records, so the same id finds nothing in that table.
    EXPECT_EQ(sheet.FindIconStyle(1010), nullptr);
    EXPECT_EQ(sheet.GetBackgroundColour(), 0x112233u);
}

TEST_F(MapStyleSheetTest, TextStylesBecomeFonts) {
    MplFile mpl;
    mpl.texts.records.resize(2);
    mpl.texts.records[0].id = 10;
    mpl.texts.records[0].size = 12.0f;
    mpl.texts.records[0].styleBits = 1;
    mpl.texts.records[0].faceName = u"Tahoma";
    mpl.texts.records[0].count = 12;
    mpl.texts.records[0].textColour = 0x0000FF;
    mpl.texts.records[1].id = 11;
    mpl.texts.records[1].size = -12.0f;
    mpl.texts.records[1].styleBits = 2;
    // A size from the file far beyond the int range saturates.
    mpl.texts.records.resize(3);
    mpl.texts.records[2].id = 12;
    mpl.texts.records[2].size = -1.7e38f;
    LoadSheet(mpl);
    ASSERT_NE(sheet.FindTextStyle(12), nullptr);
    // Converting a float outside the int range is undefined in C++, so the value has to be clamped
    // before the cast.
    EXPECT_EQ(sheet.FindTextStyle(12)->font.lfHeight, INT32_MIN);
    const TextStyle* big = sheet.FindTextStyle(10);
    ASSERT_NE(big, nullptr);
    // A positive size does not become a height: 12 gives 0, while -12 below is carried over as
    // -12.
    EXPECT_EQ(big->font.lfHeight, 0);
    // Style bit 1 makes the font bold, 700 instead of 400, and bit 2 makes it italic. Each record
    // sets one bit, so a mix-up of the two would show.
    EXPECT_EQ(big->font.lfWeight, 700);
    EXPECT_EQ(big->font.lfItalic, 0);
    // Building a string compares the characters up to the terminator and not the address of the
    // array.
    EXPECT_EQ(std::u16string(big->font.lfFaceName), u"Tahoma");
    EXPECT_EQ(big->textColour, 0x0000FFu);
    // The record sets no halo colour, so this is the writer's default coming through.
    EXPECT_EQ(big->haloColour, 0xFFFFFFu);
    const TextStyle* small = sheet.FindTextStyle(11);
    EXPECT_EQ(small->font.lfHeight, -12);
    EXPECT_EQ(small->font.lfWeight, 400);
    EXPECT_EQ(small->font.lfItalic, 1);
}

TEST_F(MapStyleSheetTest, RampsStayWhenTheNewFileLacksTheirClass) {
    MplFile with;
    with.lines.records = {SheetLine(1100, 0x0000FF), SheetLine(1400, 0x00FF00)};
    with.areas.records.resize(1);
    with.areas.records[0].id = 2130;
    LoadSheet(with);
    // Remembered so that the later load can be checked to keep this very texture and not an equal
    // new one.
    const kit::KitTexture* route = sheet.Ramp1100();
    ASSERT_NE(route, nullptr);
    ASSERT_NE(sheet.Ramp1400(), nullptr);
    EXPECT_TRUE(sheet.RouteWithoutInner());

    MplFile without;
    without.lines.records = {SheetLine(1010, 0)};
    LoadSheet(without);
    // The new file has no class 1100, so the ramp and the flag about its inner line stay from the
    // earlier load, although the line style itself is gone.
    EXPECT_EQ(sheet.Ramp1100(), route);
    EXPECT_TRUE(sheet.RouteWithoutInner());
    EXPECT_EQ(sheet.FindLineStyle(1100), nullptr);

    with.lines.records[0].innerWidth = 2;
    LoadSheet(with);
    // The flag follows the file again as soon as class 1100 is back, now with an inner width of 2.
    EXPECT_FALSE(sheet.RouteWithoutInner());
}

TEST_F(MapStyleSheetTest, FailedLoadKeepsTheSheet) {
    TempDeviceRoot root;
    MplFile mpl;
    mpl.lines.records = {SheetLine(1010, 7)};
    mpl.backgroundColour = 0x010203;
    const std::vector<uint8_t> bytes = WriteMpl(mpl);
    root.WriteFile(L"\\Good.mpl", bytes);
    // The same file without its last three bytes, so reading starts well and fails late.
    root.WriteFile(L"\\Cut.mpl", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3));
    ASSERT_TRUE(sheet.Load(L"\\Good.mpl"));
    const ILineStyle* before = sheet.FindLineStyle(1010);
    // Cleared first, so that the error found below must come from the failing load.
    ClearThreadErrorInfo();
    EXPECT_FALSE(sheet.Load(L"\\Cut.mpl"));
    ASSERT_NE(GetThreadErrorInfo(), nullptr);
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 8);
    // The same address, not just equal values: the old table was never taken apart, and pointers
    // that callers hold stay good.
    EXPECT_EQ(sheet.FindLineStyle(1010), before);
    EXPECT_EQ(sheet.GetBackgroundColour(), 0x010203u);
    EXPECT_FALSE(sheet.Load(L"\\Missing.mpl"));
    EXPECT_EQ(sheet.FindLineStyle(1010), before);
}

TEST_F(MapStyleSheetTest, HighlightsMoveTheClassAndKeepTheirOwnStyles) {
    MplFile mpl;
    mpl.lines.records = {SheetLine(1010, 5), SheetLine(1800, 6)};
    mpl.areas.records.resize(1);
    mpl.areas.records[0].id = 2100;
    LoadSheet(mpl);

    // The code is passed by reference and moves to the next full thousand: 1170 / 1000 + 1 = 2,
    // which gives 2000. From 2000 the same step leads to 3000.
    uint16_t code = 1170;
    ASSERT_TRUE(sheet.AddHighlightStyle(code, 'l', 255, 16));
    EXPECT_EQ(code, 2000);
    // The element moves on; both its classes keep their entries.
    uint16_t again = code;
    ASSERT_TRUE(sheet.AddHighlightStyle(again, 'n', 0x0080FF, 10));
    EXPECT_EQ(again, 3000);
    // Both ids lie above 1800, the largest in the file, so the table had to grow to take them.
    const ILineStyle* first = sheet.FindLineStyle(2000);
    const ILineStyle* second = sheet.FindLineStyle(3000);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The colour and width passed in go to the inner line. The line itself is left black and 1
    // wide.
    EXPECT_EQ(first->GetInnerColour(), 255u);
    EXPECT_EQ(first->GetInnerWidth(), 16);
    EXPECT_TRUE(first->HasInner());
    EXPECT_EQ(first->GetWidth(), 1);
    EXPECT_EQ(first->GetColour(), 0u);
    EXPECT_EQ(second->GetInnerColour(), 0x0080FFu);
    EXPECT_EQ(second->GetInnerWidth(), 10);

    // 1400 moves to 2000 again: the existing highlight entry is restyled in place.
    uint16_t water = 1400;
    ASSERT_TRUE(sheet.AddHighlightStyle(water, 'm', 0x00FF00, 6));
    // Two elements can share a highlight class, and the last call sets its look for both. The
    // entry keeps its address, so the pointer taken earlier sees the new colour.
    EXPECT_EQ(sheet.FindLineStyle(2000), first);
    EXPECT_EQ(first->GetInnerColour(), 0x00FF00u);

    // Inside the range without a record: its own entry, the default entry untouched.
    MplFile wide;
    // Lines now span 1010 to 5000 and areas 1000 to 9000, so 2000 is a gap in both tables and
    // resolves to the shared default entry.
    wide.lines.records = {SheetLine(1010, 5), SheetLine(5000, 6)};
    wide.areas.records.resize(2);
    wide.areas.records[0].id = 1000;
    wide.areas.records[1].id = 9000;
    LoadSheet(wide);
    uint16_t inside = 1500;
    ASSERT_TRUE(sheet.AddHighlightStyle(inside, 'l', 255, 16));
    const StyleTable<LineStyle>& lines = *sheet.LineStyles();
    // Restyling the default entry itself would change every other gap as well. 3000 is checked
    // below as such a gap.
    EXPECT_NE(sheet.FindLineStyle(2000), &lines.defaultEntry);
    EXPECT_EQ(sheet.FindLineStyle(2000)->GetInnerColour(), 255u);
    EXPECT_FALSE(lines.defaultEntry.HasInner());
    EXPECT_EQ(sheet.FindLineStyle(3000), &lines.defaultEntry);
    uint16_t area = 1999;
    ASSERT_TRUE(sheet.AddHighlightStyle(area, 'y', 0x0000FF, 0));
    // For the area kind the colour becomes the fill colour. 1999 moves to 2000 just as 1500 does.
    EXPECT_EQ(sheet.FindAreaStyle(2000)->GetColour(), 0x0000FFu);
    EXPECT_EQ(sheet.AreaStyles()->defaultEntry.GetColour(), 0u);

    uint16_t point = 1170;
    // An unknown kind is refused, but the code has already moved by then. A caller that gets false
    // still holds the new class.
    EXPECT_FALSE(sheet.AddHighlightStyle(point, 'x', 255, 16));
    EXPECT_EQ(point, 2000);

    // The next load drops them.
    LoadSheet(mpl);
    // The file's ids end at 1800, so 2000 is outside the range again and gives null, not the
    // default.
    EXPECT_EQ(sheet.FindLineStyle(2000), nullptr);

    // A table without records takes the highlight class as its only one.
    LoadSheet(MplFile{});
    uint16_t alone = 1170;
    ASSERT_TRUE(sheet.AddHighlightStyle(alone, 'l', 255, 16));
    ASSERT_NE(sheet.FindLineStyle(2000), nullptr);
    EXPECT_EQ(sheet.FindLineStyle(2000)->GetInnerColour(), 255u);
    // The range starts and ends at 2000, so even the id next to it is outside.
    EXPECT_EQ(sheet.FindLineStyle(1999), nullptr);
}

TEST_F(MapStyleSheetTest, LabelAndLimitRules) {
    MplFile mpl;
    MplIconRecord icon;
    icon.id = 1040;
    icon.detailLimit = 3.0f;
    icon.displayLimit = 8.0f;
    mpl.icons.records = {icon};
    mpl.lines.records = {SheetLine(1020, 0, 1000.0f), SheetLine(1040, 0, 1.0f), SheetLine(1100, 0, 50.0f)};
    LoadSheet(mpl);
    // The map entry of 1040 (display limit 8) answers for label classes 49 and 10.
    EXPECT_TRUE(sheet.IsLineLabelShown(1040, 3.0f, 49));
    EXPECT_TRUE(sheet.IsLineLabelShown(1040, 3.0f, 10));
    // Scale 2 is below the icon's detail limit of 3, and at 3 the label is shown.
    EXPECT_FALSE(sheet.IsLineLabelShown(1040, 2.0f, 49));
    EXPECT_FALSE(sheet.IsLineLabelShown(1100, 3.0f, 49));
    // Label class 17 goes by the line record, whose display limit of 1 is below scale 3.
    EXPECT_FALSE(sheet.IsLineLabelShown(1040, 3.0f, 17));
    struct Case {
        float scale;
        bool shown;
    };
    // The upper edge is half the display limit, 1000 / 2 = 500, and is itself excluded. The lower
    // edge lies above 2.
    for (const Case c : {Case{2.0f, false}, Case{2.5f, true}, Case{499.0f, true}, Case{500.0f, false}})
        EXPECT_EQ(sheet.IsLineLabelShown(1020, c.scale, 17), c.shown) << c.scale;
    EXPECT_TRUE(sheet.IsLabelShown(1100, 49.0f));
    // Shown means strictly below the limit and beyond means strictly above it. At exactly 50
    // neither holds, so one is not the negation of the other.
    EXPECT_FALSE(sheet.IsLabelShown(1100, 50.0f));
    EXPECT_FALSE(sheet.IsBeyondLimit(1100, 50.0f));
    EXPECT_TRUE(sheet.IsBeyondLimit(1100, 50.5f));
    // Beyond the array: the zero default entry.
    EXPECT_FALSE(sheet.IsLabelShown(60000, 0.0f));
    // With limits of zero, scale 0 is not below the limit and 0.5 is above it, so an unknown class
    // counts as hidden.
    EXPECT_TRUE(sheet.IsBeyondLimit(60000, 0.5f));
    EXPECT_EQ(sheet.GetVisibilityTable().maxDisplayLimit, 1000.0f);
}

TEST_F(MapStyleSheetTest, FillBackgroundPaintsTheViewRectangle) {
    MplFile mpl;
    mpl.backgroundColour = 0x0000FF;  // red, in 0x00BBGGRR
    LoadSheet(mpl);
    auto bitmap = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, 16, 16);
    ASSERT_TRUE(bitmap);
    // Blue everywhere first, so that a fill reaching past the rectangle would overwrite it and be
    // seen.
    bitmap->Pixels().Fill(gfx::IntRect{0, 0, 16, 16}, 0x001F);
    kit::KitTarget target(*bitmap);
    sheet.FillBackground(target, gfx::IntRect{2, 3, 10, 12});
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Right and bottom are exclusive: columns 2 to 9 and rows 3 to 11 turn red.
            const bool inside = x >= 2 && x < 10 && y >= 3 && y < 12;
            ASSERT_EQ(bitmap->Pixels().GetPixel(x, y), inside ? 0xF800u : 0x001Fu) << x << "," << y;
        }
    }
}

TEST_F(MapStyleSheetTest, SheetsShareOneStyleBitmapUntilTheLastGoes) {
    // The fixture's sheet holds it.
    IBitmapContextFPtr shared = MapStyleSheet::SharedStyleBitmap();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->GetWidth(), 32);
    {
        MapStyleSheetPtr other = CreateMapStyleSheet();
        ASSERT_TRUE(other);
        // A second sheet joins the existing bitmap instead of making its own.
        EXPECT_EQ(MapStyleSheet::SharedStyleBitmap().Get(), shared.Get());
    }
    // The other sheet is gone, but the fixture's sheet still keeps the bitmap alive.
    EXPECT_EQ(MapStyleSheet::SharedStyleBitmap().Get(), shared.Get());
    shared = nullptr;
}

// Written without the fixture, whose own sheet would keep the bitmap alive and hide the release.
TEST(MapStyleSheetLifetimeTest, TheLastSheetReleasesTheStyleBitmap) {
    rendertest::ScreenBinding screen;
    {
        MapStyleSheetPtr sheet = CreateMapStyleSheet();
        // The reference is a temporary that ends with this statement, so the sheet alone holds the
        // bitmap when the block closes.
        ASSERT_TRUE(MapStyleSheet::SharedStyleBitmap());
    }
    EXPECT_FALSE(MapStyleSheet::SharedStyleBitmap());
}

}  // namespace
