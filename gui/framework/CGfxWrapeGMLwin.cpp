/*
 * Adds a GDI side to the kit wrapper: one DIB section is both the bitmap in a memory DC and the
 * kit's drawing surface, so GDI text and kit graphics land in the same pixels. CreateScreen builds
 * the section and the DC and hands the pixels to AdoptScreen; Refresh copies the invalidated area
 * to the window. The DC's first pen, brush, font and bitmap are remembered, because they have to
 * be selected back before the wrapper's own objects are deleted. SetFont creates a GDI font on
 * first use and keeps it for later calls.
 */
#include "gui/framework/CGfxWrapeGMLwin.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "platform/gdi/Gdi.h"
#include "platform/kit/KitBitmap.h"
#include "platform/time/Clock.h"

namespace gdi = platform::gdi;

namespace {

constexpr uint32_t kGfxWrapeGMLwinHeaderSize = 40;
// Red, green and blue in that order: 5, 6 and 5 bits at 16 bits per pixel, 8 bits each at 32.
constexpr uint32_t kMasks16[3] = {0xF800, 0x07E0, 0x001F};
constexpr uint32_t kMasks32[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
// Both formats switch prefixes off, so an & is measured and drawn as a character instead of
// underlining the next one.
constexpr uint32_t kMeasureFormat = gdi::kDtCalcRect | gdi::kDtNoPrefix;  // 0x0C00
constexpr uint32_t kDrawFormat = gdi::kDtNoPrefix;                         // 0x0800
constexpr int32_t kBoldWeight = 700;
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kStyleItalic = 1;
constexpr int32_t kStyleUnderline = 2;
constexpr int32_t kStyleBold = 4;
constexpr uint8_t kDefaultCharSet = 1;
constexpr uint8_t kClearTypeQuality = 5;

CGUIException WinFail(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }
void WinLog(const CGUIString& message) { (void)CGUITrace::GetInstance().LogError("ERROR: ", message); }

// GUI text (UTF-8) as the 16-bit units GDI takes.
std::u16string ToUnits(const CGUIString& text) {
    std::u16string units;
    for (wchar_t c : GUIStringToWString(text)) units += static_cast<char16_t>(c);
    return units;
}

// Null means a string without a buffer. It differs from an empty one, for which GetTextDimensions
// still reports a line height.
bool IsNull(const CGUIString& text) { return text.GetCapacity() == 0; }

}  // namespace

void CGUISleep(uint32_t milliseconds) { platform::Sleep(milliseconds); }

CGfxWrapeGMLwin::CGfxWrapeGMLwin(platform::WindowHandle window) : window_(window) {}

bool CGfxWrapeGMLwin::CreateInstance(platform::WindowHandle window) {
    return Install(std::unique_ptr<CGfxWrap>(new CGfxWrapeGMLwin(window)));
}

CGfxWrapeGMLwin::~CGfxWrapeGMLwin() {
    // The kit must let go of the section's pixels before the section goes.
    DestroyScreen();
    // A GDI object must not be deleted while a DC has it selected. The first font therefore goes
    // back before the loop deletes the wrapper's fonts; pen, brush and bitmap follow in the same
    // way, and the memory DC is deleted after them because each of these steps selects into it.
    if (memoryDc_ && initialFont_) (void)gdi::SelectObject(memoryDc_, initialFont_);
    for (int32_t id = -1; id < kFontTableSize - 1; ++id) UnloadFont(id);
    if (memoryDc_) ReleaseDrawingEnviroment();
    if (memoryDc_ && initialBitmap_) (void)gdi::SelectObject(memoryDc_, initialBitmap_);
    if (dib_) (void)gdi::DeleteObject(dib_);
    if (memoryDc_ && !gdi::DeleteDC(memoryDc_)) {
        WinLog(
            "CGfxWrapeGMLwin::~CGfxWrapeGMLwin: The DC can not be deleted. There are some resources that may be not "
            "released.");
    }
    if (windowDc_) (void)gdi::ReleaseDC(window_, windowDc_);
}

// Builds the header and the colour masks in one zeroed block. More than 8 bits per pixel requires
// BI_BITFIELDS and a depth of 16 or 32, while 8 or fewer requires BI_RGB; other combinations
// throw.
std::vector<uint8_t> CGfxWrapeGMLwin::CreateBitmapInfoHeader(uint32_t bitsPerPixel, uint32_t compression,
                                                             int32_t width, int32_t height) {
    std::vector<uint8_t> block;
    try {
        block.assign(kHeaderBlockSize, 0);
    } catch (const std::bad_alloc&) {
        throw WinFail("CGfxWrapeGMLwin::CreateBitmapInfoHeader: Could not allocate memory.\n");
    }
    gdi::BitmapInfoHeader header;
    header.biSize = kGfxWrapeGMLwinHeaderSize;
    header.biWidth = width;
    header.biHeight = -height;  // top-down rows
    header.biPlanes = 1;
    header.biBitCount = static_cast<uint16_t>(bitsPerPixel);
    const uint32_t* masks = nullptr;
    if (bitsPerPixel > 8) {
        if (compression != gdi::kBiBitfields) {
            throw WinFail("CGfxWrapeGMLwin::CreateBitmapInfoHeader: Unknown compression type.\n");
        }
        if (bitsPerPixel == 16) {
            masks = kMasks16;
        } else if (bitsPerPixel == 32) {
            masks = kMasks32;
        } else {
            throw WinFail("CGfxWrapeGMLwin::CreateBitmapInfoHeader: Unsupported bitmap depth.\n");
        }
        header.biCompression = gdi::kBiBitfields;
    } else {
        if (compression != gdi::kBiRgb) {
            throw WinFail("CGfxWrapeGMLwin::CreateBitmapInfoHeader: dwCompression != BI_RGB.\n");
        }
        header.biCompression = gdi::kBiRgb;  // the colour table stays zero
    }
    std::memcpy(block.data(), &header, sizeof header);
    // The masks start at byte 40, right behind the header, and take 12 bytes, so the block has to
    // hold at least 52.
    if (masks) std::memcpy(block.data() + kGfxWrapeGMLwinHeaderSize, masks, 3 * sizeof(uint32_t));
    return block;
}

void CGfxWrapeGMLwin::CreateMemoryDC(int32_t width, int32_t height) {
    const int bitsPerPixel = gdi::GetDeviceCaps(windowDc_, gdi::kBitsPixel);
    // The section takes over the window's colour depth. BI_BITFIELDS is requested whatever that
    // depth is, so a display with 24 bits, or with 8 or fewer, ends in an exception.
    const std::vector<uint8_t> header =
        CreateBitmapInfoHeader(static_cast<uint32_t>(bitsPerPixel), gdi::kBiBitfields, width, height);
    // GDI allocates the pixels and stores their address in dibPixels_. They belong to the section
    // and disappear when dib_ is deleted.
    dib_ = gdi::CreateDIBSection(nullptr, reinterpret_cast<const gdi::BitmapInfo*>(header.data()),
                                 gdi::kDibRgbColors, &dibPixels_, nullptr, 0);
    if (!dib_) throw WinFail("CGfxWrapeGMLwin::CreateMemoryDC: Could not create DIBSection.\n");
    memoryDc_ = gdi::CreateCompatibleDC(windowDc_);
    if (!memoryDc_) throw WinFail("CGfxWrapeGMLwin::CreateMemoryDC: Could not create CompatibleDC.\n");
    // The bitmap the new DC came with is kept for the destructor to select back.
    initialBitmap_ = gdi::SelectObject(memoryDc_, dib_);
    if (!initialBitmap_) throw WinFail("CGfxWrapeGMLwin::CreateMemoryDC: SelectObject returned NULL.\n");
    // Width 0 gives a pen one pixel wide. Since initialPen_ is set here, the first
    // UpdateDrawingEnvironment treats this pen as the wrapper's own and deletes it.
    pen_ = gdi::CreatePen(gdi::kPsSolid, 0, gdi::Rgb(255, 255, 255));
    initialPen_ = gdi::SelectObject(memoryDc_, pen_);
}

// The requested size is ignored in favour of what the window's DC reports. A later call returns
// true and keeps the existing surface.
bool CGfxWrapeGMLwin::CreateScreen(int32_t, int32_t) {
    if (memoryDc_) return true;  // one memory surface per wrapper
    windowDc_ = gdi::GetDC(window_);
    if (!windowDc_) throw WinFail("CGfxWrapeGMLwin::CreateScreen: Could not create eGML screen.\n");
    // The window's client area is what its DC covers.
    const int32_t width = gdi::GetDeviceCaps(windowDc_, gdi::kHorzRes);
    const int32_t height = gdi::GetDeviceCaps(windowDc_, gdi::kVertRes);
    CreateMemoryDC(width, height);
    kit::KitBitmap* pixels = gdi::GetDibKitBitmap(dib_);
    if (!pixels) throw WinFail("CGfxWrapeGMLwin::CreateScreen: Could not create eGML screen.\n");
    // No owned screen is passed because the pixels are the section's: DestroyScreen then drops its
    // pointer to them without freeing them.
    AdoptScreen(nullptr, *pixels, width, height);
    colour_ = gdi::Rgb(255, 255, 255);
    return true;
}

bool CGfxWrapeGMLwin::Refresh() {
    const CGUIRect area = GetInvalidatedRect();
    // Differs from the base class, which returns true when nothing is invalidated.
    if (!area.IsValid()) return false;
    if (!memoryDc_) return true;
    // A negative start is cut to 0 and the far edge then serves as the size: -10 to 50 copies 50
    // pixels from 0, while 10 to 50 copies 40 from 10.
    const int32_t x1 = area.GetX1() >> 16, y1 = area.GetY1() >> 16;
    const int32_t x2 = area.GetX2() >> 16, y2 = area.GetY2() >> 16;
    // The kit gives up its lock while GDI reads the pixels, and takes it again after the copy so
    // that drawing can go on.
    UnlockScreen();
    (void)gdi::BitBlt(windowDc_, std::max(x1, 0), std::max(y1, 0), x1 < 0 ? x2 : x2 - x1, y1 < 0 ? y2 : y2 - y1,
                      memoryDc_, std::max(x1, 0), std::max(y1, 0), gdi::kSrcCopy);
    LockScreen();
    return true;
}

void CGfxWrapeGMLwin::SetForegroundColor(const uint8_t& red, const uint8_t& green, const uint8_t& blue) {
    // The base sets the kit's colour; the value kept here is GDI's, with red in the low byte:
    // (255, 128, 0) becomes 0x0080FF.
    CGfxWrapeGML::SetForegroundColor(red, green, blue);
    colour_ = gdi::Rgb(red, green, blue);
    UpdateDrawingEnvironment();
}

void CGfxWrapeGMLwin::UpdateDrawingEnvironment() {
    // Before CreateScreen there is no DC to select into; the colour alone is kept.
    if (!memoryDc_) return;
    gdi::HPEN pen = gdi::CreatePen(gdi::kPsSolid, GetLineWidth() >> 16, colour_);
    gdi::HBRUSH brush = gdi::CreateSolidBrush(colour_);
    (void)gdi::SetBkMode(memoryDc_, gdi::kTransparent);
    (void)gdi::SetTextColor(memoryDc_, colour_);
    // Selecting the new pen frees the old one for deletion. The old one is the wrapper's own
    // unless no initial pen was recorded yet, and in that case it is saved instead of deleted.
    gdi::HGDIOBJ oldPen = gdi::SelectObject(memoryDc_, pen);
    if (!initialPen_) {
        initialPen_ = oldPen;
    } else if (oldPen) {
        (void)gdi::DeleteObject(oldPen);
    }
    pen_ = pen;
    gdi::HGDIOBJ oldBrush = gdi::SelectObject(memoryDc_, brush);
    // CreateMemoryDC selects no brush, so the first call saves the DC's own brush here. From the
    // second call on, the old brush is the one made by the call before.
    if (!initialBrush_) {
        initialBrush_ = oldBrush;
    } else if (oldBrush) {
        (void)gdi::DeleteObject(oldBrush);
    }
    brush_ = brush;
}

// Selects the initial object back and deletes the wrapper's; an unexpected object coming
// back is logged and deleted too.
void CGfxWrapeGMLwin::ReleaseSelected(gdi::HGDIOBJ initial, gdi::HGDIOBJ& current, const char* message) {
    if (initial) {
        gdi::HGDIOBJ returned = gdi::SelectObject(memoryDc_, initial);
        // The DC should hand back just the object the wrapper selected last; a different one means
        // that something else was selected in between.
        if (returned != current) {
            WinLog(message);
            if (returned) (void)gdi::DeleteObject(returned);
        }
    }
    if (current) (void)gdi::DeleteObject(current);
    // This is a reference to the member, so pen_ or brush_ itself is cleared and keeps no deleted
    // handle.
    current = nullptr;
}

void CGfxWrapeGMLwin::ReleaseDrawingEnviroment() {
    ReleaseSelected(initialPen_, pen_,
                    "CGfxWrapeGMLwin::ReleaseDrawingEnviroment: Something wrong with the pen releasing. There may be "
                    "some leaks.\n");
    ReleaseSelected(initialBrush_, brush_,
                    "CGfxWrapeGMLwin::ReleaseDrawingEnviroment: Something wrong with the brush releasing. There may be "
                    "some leaks.\n");
}

void CGfxWrapeGMLwin::Text(const int32_t& x, const int32_t& y, const CGUIString& text) {
    // Font ID 0 counts as no font here, so nothing is drawn until SetFont has chosen another.
    if (IsNull(text) || GetCurrentFont() == 0 || !memoryDc_) return;
    (void)gdi::SetBkMode(memoryDc_, gdi::kTransparent);
    const std::u16string units = ToUnits(text);
    const uint32_t byteLength = static_cast<uint32_t>(units.size() * sizeof(char16_t));
    // The capacity is in bytes, with 2 for the terminator: "abc" needs 6 + 2 = 8 bytes, or four
    // units. The buffer grows when a text does not fit and is reused for shorter ones.
    if (textCapacity_ < byteLength + 2) {
        textCapacity_ = byteLength + 2;
        textBuffer_.assign(textCapacity_ / sizeof(char16_t), u'\0');
    }
    std::copy(units.begin(), units.end(), textBuffer_.begin());
    textBuffer_[units.size()] = u'\0';
    // Starts with no extent at the text position. The first DrawTextW only measures and widens the
    // rectangle; without it the second call would clip the text to an empty area.
    gdi::Rect rect{x >> 16, y >> 16, 0, 0};
    const int count = static_cast<int>(byteLength / 2);
    (void)gdi::DrawTextW(memoryDc_, textBuffer_.data(), count, &rect, kMeasureFormat);
    (void)gdi::DrawTextW(memoryDc_, textBuffer_.data(), count, &rect, kDrawFormat);
}

void CGfxWrapeGMLwin::GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height) {
    if (IsNull(text)) {
        width = 0;
        height = 0;
        return;
    }
    const bool empty = text.IsEmpty();
    const std::u16string units = empty ? std::u16string(u"I") : ToUnits(text);
    gdi::Rect rect{};
    if (memoryDc_) {
        (void)gdi::DrawTextW(memoryDc_, units.c_str(), static_cast<int>(units.size()), &rect, kMeasureFormat);
    }
    width = empty ? 0 : (rect.right - rect.left) << 16;
    height = (rect.bottom - rect.top) << 16;
    // Without a DC, or when measuring gives no height, the registered size of the current font
    // stands in, or 0 if that font has no path.
    if (height <= 0) height = GetFontPath(GetCurrentFont()) ? GetFontSize(GetCurrentFont()) << 16 : 0;
}

int32_t CGfxWrapeGMLwin::GetVerticalTextOffset(const int32_t& alignment) {
    // The metrics are those of the font last selected by SetFont. An internal leading of 3 pixels
    // is 196608: alignment 0 moves the text up by all of it (-196608), alignment 1 by half
    // (-98304), and other values not at all.
    const int64_t leading = int64_t{metrics_.tmInternalLeading} << 16;
    if (alignment == 0) return static_cast<int32_t>(-leading);
    if (alignment == 1) return static_cast<int32_t>((leading << 16) / -(int64_t{2} << 16));
    return 0;
}

void CGfxWrapeGMLwin::SetCliprect(const CGUIRect& rect) {
    CGfxWrapeGML::SetCliprect(rect);
    if (!memoryDc_) return;
    const CGUIRect clip = GetCliprect();
    gdi::HRGN region = nullptr;
    if (clip.IsValid()) {
        // GDI regions exclude their right and bottom edges, so no pixel is taken off here as it is
        // for the kit's clip.
        const int64_t right = std::min<int64_t>(clip.GetX2(), int64_t{GetScreenWidth()} << 16) >> 16;
        const int64_t bottom = std::min<int64_t>(clip.GetY2(), int64_t{GetScreenHeight()} << 16) >> 16;
        region = gdi::CreateRectRgn(clip.GetX1() >> 16, clip.GetY1() >> 16, static_cast<int32_t>(right),
                                    static_cast<int32_t>(bottom));
    } else {
        // One pixel in the corner, in line with the base class. A null region would instead remove
        // the clipping altogether.
        region = gdi::CreateRectRgn(0, 0, 1, 1);
    }
    // SelectClipRgn works on a copy, so the region is still owned here and has to be deleted
    // straight away.
    if (!region) throw WinFail("CGfxWrapeGMLwin::SetCliprect: Could not CreateRectRgn.\n");
    (void)gdi::SelectClipRgn(memoryDc_, region);
    if (!gdi::DeleteObject(region)) throw WinFail("CGfxWrapeGMLwin::SetCliprect: Could not DeleteObject.\n");
}

gdi::HFONT CGfxWrapeGMLwin::GdiFont(int32_t fontId) const {
    // Font IDs start at -1, which is index 0. An ID outside the table gives null, so UnloadFont
    // does nothing for it.
    if (fontId < -1 || fontId >= kFontTableSize - 1) return nullptr;
    return gdiFonts_[static_cast<size_t>(fontId + 1)];
}

void CGfxWrapeGMLwin::SetFont(const int32_t& fontId) {
    CGfxWrap::SetFont(fontId);
    // A reference to the slot, so the handle that LoadFont stores there is seen by the checks
    // below.
    gdi::HFONT& font = gdiFonts_[static_cast<size_t>(fontId + 1)];
    if (!font) {
        const char* path = GetFontPath(fontId);
        if (!path) throw WinFail("CGfxWrapeGMLwin::SetFont: Font " + CGUIString(fontId) + " not registered.\n");
        try {
            LoadFont(fontId);
        } catch (...) {
            throw WinFail("CGfxWrapeGMLwin::SetFont Could not load font " + CGUIString(fontId) + "'" + CGUIString(path) +
                       "'.\n");
        }
    }
    // Without a DC the font is created but not selected; SetFont has to be called again once the
    // screen exists.
    if (!memoryDc_ || !font) return;
    gdi::HGDIOBJ previous = gdi::SelectObject(memoryDc_, font);
    // Only the first selection returns the DC's original font. Later ones return a font of the
    // wrapper's, which must not replace it.
    if (!initialFont_) initialFont_ = previous;
    (void)gdi::GetTextMetricsW(memoryDc_, &metrics_);
}

void CGfxWrapeGMLwin::LoadFont(const int32_t& fontId) {
    if (GdiFont(fontId)) return;
    const char* pathText = GetFontPath(fontId);  // throws for an ID outside the table
    if (!pathText) return;
    const std::string path(pathText);
    // As an unsigned number a negative size becomes huge, so the single upper check below refuses
    // it as well.
    const uint32_t size = static_cast<uint32_t>(GetFontSize(fontId));
    const int32_t style = GetFontStyle(fontId);
    if (size > kMaxFontSize) {
        throw WinFail("CGfxWrapeGMLwin::LoadFont: Font " + CGUIString(fontId) + " '" + CGUIString(path.c_str()) +
                   "': Size " + CGUIString(static_cast<int>(size)) + " out of range.\n");
    }
    gdi::LogFont log;
    // A negative height asks GDI for the character height without internal leading; a positive one
    // would mean the cell height.
    log.lfHeight = -static_cast<int32_t>(size);
    log.lfWeight = (style & kStyleBold) ? kBoldWeight : kNormalWeight;
    log.lfItalic = (style & kStyleItalic) ? 1 : 0;
    log.lfUnderline = static_cast<uint8_t>(style & kStyleUnderline);
    log.lfCharSet = kDefaultCharSet;
    log.lfQuality = kClearTypeQuality;
    // The registered path names the face, as Latin-1.
    const size_t length = std::min(path.size(), kMaxFaceLength);
    // The cast to unsigned char prevents sign extension: byte 0xE9 becomes U+00E9, not U+FFE9.
    for (size_t i = 0; i < length; ++i) log.lfFaceName[i] = static_cast<unsigned char>(path[i]);
    if (path.size() > kMaxFaceLength) {
        WinLog("CGfxWrapeGMLwin::LoadFont: Truncated to " + CGUIString(path.substr(0, kMaxFaceLength).c_str()) + "\n");
    }
    gdi::HFONT font = gdi::CreateFontIndirectW(&log);
    if (!font) {
        throw WinFail("CGfxWrapeGMLwin::LoadFont: CreateFont failed for font " + CGUIString(fontId) + "'" +
                   CGUIString(path.c_str()) + "'.\n");
    }
    gdiFonts_[static_cast<size_t>(fontId + 1)] = font;
}

void CGfxWrapeGMLwin::UnloadFont(const int32_t& fontId) {
    gdi::HFONT font = GdiFont(fontId);
    if (!font) return;
    if (font == initialFont_) {
        WinLog(
            "CGfxWrapeGMLwin::UnloadFont: The original windows font must be different from the font you have "
            "created, something must be wrong.\n");
    }
    // Takes the font out of the DC before it is deleted. The DC then keeps its original font until
    // SetFont selects another one.
    if (memoryDc_ && initialFont_) (void)gdi::SelectObject(memoryDc_, initialFont_);
    (void)gdi::DeleteObject(font);
    // With the slot cleared, the next SetFont for this ID creates the font again.
    gdiFonts_[static_cast<size_t>(fontId + 1)] = nullptr;
}
