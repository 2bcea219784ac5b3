/*
 * Plain data shared with the drawing interface: opaque handles, records whose field order and
 * widths matter, and constants; the one computation is the colour packer. The object handles are
 * aliases of one pointer type, so the compiler accepts a pen where a brush is meant, while HDC is
 * a distinct type. A DibSection nests both a Bitmap and a BitmapInfoHeader, so a section's pixel
 * geometry is held twice and the two must agree.
 */
#pragma once
// The records, handles and numbers of the device's drawing interface, as our code uses
// them. Layouts that callers copy or size (LogFont, the bitmap headers) keep the device's
// byte sizes.
#include <cstdint>

#include "platform/Handle.h"

namespace platform::gdi {

struct GdiObjectTag;
struct DcTag;
using HGDIOBJ = GdiObjectTag*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;
using HDC = DcTag*;
using COLORREF = uint32_t;  // 0x00BBGGRR

constexpr COLORREF Rgb(uint8_t r, uint8_t g, uint8_t b) {
    // Red lands in the lowest byte: Rgb(0x12, 0x34, 0x56) gives 0x00563412.
    return COLORREF{r} | (COLORREF{g} << 8) | (COLORREF{b} << 16);
}

// By GDI convention right and bottom lie just outside, so the width is right - left.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};
struct Point {
    int32_t x = 0, y = 0;
};
struct Size {
    int32_t cx = 0, cy = 0;
    bool operator==(const Size&) const = default;
};

constexpr int kLfFaceSize = 32;
struct LogFont {
    // Negative asks for a character height, positive for a cell height that includes internal
    // leading.
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char16_t lfFaceName[kLfFaceSize] = {};
};
// Five 4-byte fields, eight single bytes and 32 two-byte characters: 20 + 8 + 64, with no padding.
static_assert(sizeof(LogFont) == 92);

struct TextMetricW {
    int32_t tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
    int32_t tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0, tmOverhang = 0;
    int32_t tmDigitizedAspectX = 0, tmDigitizedAspectY = 0;
    char16_t tmFirstChar = 0, tmLastChar = 0, tmDefaultChar = 0, tmBreakChar = 0;
    uint8_t tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0, tmPitchAndFamily = 0, tmCharSet = 0;
};

struct BitmapInfoHeader {
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0;  // negative: top-down rows
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

// Blue comes first in memory, the reverse of COLORREF, so the two cannot be copied into each other
// unchanged.
struct RgbQuad {
    uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
    bool operator==(const RgbQuad&) const = default;
};

// The header, then three 32-bit masks (bit fields) or the colour table.
struct BitmapInfo {
    BitmapInfoHeader bmiHeader;
    // Only the first entry is declared. sizeof(BitmapInfo) is 44, but three masks need 40 + 12 =
    // 52 bytes, so a larger buffer must back the record.
    RgbQuad bmiColors[1];
};

struct Bitmap {
    int32_t bmType = 0;
    int32_t bmWidth = 0;
    int32_t bmHeight = 0;
    // A 16-bit section 3 pixels wide uses 6 bytes of a row, padded to 8.
    int32_t bmWidthBytes = 0;  // padded to 4 bytes for sections
    uint16_t bmPlanes = 1;
    uint16_t bmBitsPixel = 0;
    void* bmBits = nullptr;
};

struct DibSection {
    Bitmap dsBm;
    BitmapInfoHeader dsBmih;
    uint32_t dsBitfields[3] = {};
    Handle dshSection = nullptr;
    uint32_t dsOffset = 0;
};

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kDibRgbColors = 0;

// Object types.
constexpr uint32_t kObjPen = 1;
constexpr uint32_t kObjBrush = 2;
constexpr uint32_t kObjDc = 3;
constexpr uint32_t kObjFont = 6;
constexpr uint32_t kObjBitmap = 7;
constexpr uint32_t kObjRegion = 8;
// Memory contexts report their own type, so a test for kObjDc alone misses them.
constexpr uint32_t kObjMemDc = 10;

// Stock objects.
constexpr int kWhiteBrush = 0;
constexpr int kLtGrayBrush = 1;
constexpr int kGrayBrush = 2;
constexpr int kDkGrayBrush = 3;
constexpr int kBlackBrush = 4;
constexpr int kNullBrush = 5;
constexpr int kWhitePen = 6;
constexpr int kBlackPen = 7;
constexpr int kNullPen = 8;
constexpr int kSystemFont = 13;

// Pen styles.
constexpr int kPsSolid = 0;
constexpr int kPsNull = 5;

// Device capabilities.
constexpr int kHorzRes = 8;
constexpr int kVertRes = 10;
constexpr int kBitsPixel = 12;
constexpr int kPlanes = 14;
constexpr int kLogPixelsX = 88;
constexpr int kLogPixelsY = 90;

// Background modes.
constexpr int kTransparent = 1;
constexpr int kOpaque = 2;

// Raster operation.
constexpr uint32_t kSrcCopy = 0x00CC0020;

// Region answers.
constexpr int kRegionError = 0;
// An empty region is a valid answer, distinct from the zero that reports failure.
constexpr int kNullRegion = 1;
constexpr int kSimpleRegion = 2;

// DrawTextW formats.
constexpr uint32_t kDtLeft = 0x0000;
constexpr uint32_t kDtCenter = 0x0001;
constexpr uint32_t kDtRight = 0x0002;
// Vertical centring and bottom alignment take effect only together with kDtSingleLine.
constexpr uint32_t kDtVCenter = 0x0004;
constexpr uint32_t kDtBottom = 0x0008;
constexpr uint32_t kDtSingleLine = 0x0020;
constexpr uint32_t kDtNoClip = 0x0100;
// Measures the text and adjusts the rectangle instead of drawing.
constexpr uint32_t kDtCalcRect = 0x0400;
constexpr uint32_t kDtNoPrefix = 0x0800;

constexpr uint8_t kNonAntialiasedQuality = 3;

}  // namespace platform::gdi
