/*
 * Follows GDI handles from creation through selection and restoring to deletion, and checks what
 * they answer afterwards. SelectObject returns the object it replaces, and that return value is
 * what the tests use to put a DC back in order. A selected pen cannot be deleted, so each sequence
 * selects the old object back first. The last test runs a whole label-painting sequence and
 * compares live object counts around it.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

using namespace platform::gdi;
using gditest::TestCanvas;

TEST(GdiObjects, SelectReturnsPreviousAndSelectedObjectsStay) {
    TestCanvas canvas(4, 4);
    HPEN red = CreatePen(kPsSolid, 1, Rgb(255, 0, 0));
    HPEN blue = CreatePen(kPsSolid, 2, Rgb(0, 0, 255));
    HGDIOBJ original = SelectObject(canvas.dc, red);
    EXPECT_EQ(original, GetStockObject(kBlackPen));
    // Getting red back means it has left the DC, which is why red can be deleted below while blue
    // cannot.
    EXPECT_EQ(SelectObject(canvas.dc, blue), red);
    EXPECT_FALSE(DeleteObject(blue));  // still selected
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_FALSE(DeleteObject(red));   // gone
    // A stale handle is refused with null and changes nothing: the next line still finds blue
    // selected.
    EXPECT_EQ(SelectObject(canvas.dc, red), nullptr);
    EXPECT_EQ(SelectObject(canvas.dc, original), blue);
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_EQ(GetCurrentObject(canvas.dc, kObjBitmap), canvas.bitmap);
}

TEST(GdiObjects, StockObjectsSurviveDeletion) {
    for (int index : {kWhiteBrush, kBlackBrush, kNullBrush, kWhitePen, kBlackPen, kNullPen, kSystemFont}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        // Deleting a stock object reports success but has no effect; the same handle comes back
        // and still has a type.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_EQ(GetStockObject(index), stock);
        EXPECT_NE(GetObjectType(stock), 0u) << index;
    }
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(GdiObjects, TypeQueryAndStaleHandles) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 16, nullptr);
    LogFont log;
    log.lfHeight = -13;
    HFONT font = CreateFontIndirectW(&log);
    EXPECT_EQ(GetObjectType(memory), kObjMemDc);
    EXPECT_EQ(GetObjectType(bitmap), kObjBitmap);
    EXPECT_EQ(GetObjectType(font), kObjFont);
    EXPECT_EQ(GetObjectType(GetStockObject(kBlackPen)), kObjPen);
    EXPECT_EQ(GetObjectType(HGDIOBJ{}), 0u);

    // A bitmap lives in one DC at a time; a DC's bitmap answers as current.
    HDC other = CreateCompatibleDC(memory);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Refused because memory still holds the bitmap; the check after it shows that memory did not
    // lose it.
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);
    EXPECT_EQ(GetCurrentObject(memory, kObjBitmap), bitmap);
    // Releases the bitmap before its DC goes, so that it outlives memory and can be deleted on its
    // own below.
    SelectObject(memory, old);

    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteDC(memory));
    EXPECT_EQ(GetObjectType(memory), 0u);
    // The bitmap is still valid here, so the null comes from the dead DC; with other and font
    // further down it is the reverse.
    EXPECT_EQ(SelectObject(memory, bitmap), nullptr);
    EXPECT_EQ(SetBkMode(memory, kTransparent), 0);
    EXPECT_EQ(SelectObject(other, font), nullptr);
    LogFont back;
    EXPECT_EQ(GetObject(font, sizeof(back), &back), 0);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(other));
}

// The label painter's sequence: transparent text with a halo and a boxed shield, every
// object selected back and deleted.
TEST(GdiObjects, LabelPaintLeavesNoObjectBehind) {
    const GdiCounts before = LiveGdiObjects();
    {
        // Lives in an inner block so that its DC and bitmap are gone before the final count.
        TestCanvas canvas(64, 32);
        LogFont log;
        log.lfHeight = -13;
        // In tenths of a degree: 200 turns the text 20 degrees counter-clockwise.
        log.lfEscapement = 200;
        HFONT font = CreateFontIndirectW(&log);
        SetBkMode(canvas.dc, kTransparent);
        HGDIOBJ oldPen = SelectObject(canvas.dc, GetStockObject(kWhitePen));
        HGDIOBJ oldFont = SelectObject(canvas.dc, font);
        SetTextColor(canvas.dc, 0xDCDCDC);
        // The 3 x 3 offsets without the middle give eight halo runs; the text itself is drawn
        // after them so that it lies on top.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) ExtTextOut(canvas.dc, 10 + dx, 10 + dy, 0, nullptr, u"A1", 2, nullptr);
        SetTextColor(canvas.dc, 0x3C3C3C);
        ExtTextOut(canvas.dc, 10, 10, 0, nullptr, u"A1", 2, nullptr);
        HBRUSH brush = CreateSolidBrush(Rgb(0, 0, 200));
        HPEN pen = CreatePen(kPsSolid, 1, Rgb(255, 255, 255));
        HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
        // Returns the stock white pen selected earlier, so the pen is restored in two steps:
        // boxPen now, oldPen at the end.
        HGDIOBJ boxPen = SelectObject(canvas.dc, pen);
        RoundRect(canvas.dc, 2, 2, 30, 20, 5, 5);
        Rect r{2, 2, 30, 20};
        DrawTextW(canvas.dc, u"E45", 3, &r, kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix);
        SelectObject(canvas.dc, oldBrush);
        SelectObject(canvas.dc, boxPen);
        // Succeeds only because boxPen has taken the pen's place in the DC.
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        SelectObject(canvas.dc, oldFont);
        EXPECT_TRUE(DeleteObject(font));
        SelectObject(canvas.dc, oldPen);
        EXPECT_GT(canvas.Count(), 0);
    }
    EXPECT_EQ(LiveGdiObjects(), before);
}
