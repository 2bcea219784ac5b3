#pragma once
// The device's drawing interface, one function per call. Handles are checked against the
// registry of live objects: a null, deleted or wrong-kind handle is refused (null, 0 or
// false as the call answers failure). Drawing goes through the raster core onto the
// pixels of the main window (GetDC), of a memory DC's bitmap or of a DIB section.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gdi/GdiTypes.h"
#include "platform/windows/Window.h"

namespace kit {
class KitBitmap;
}
namespace platform::text {
class FontEngine;
}

namespace platform::gdi {

// The font engine new fonts open with (the fixed-cell engine until one is set).
void SetFontEngine(std::shared_ptr<platform::text::FontEngine> engine);
std::shared_ptr<platform::text::FontEngine> GetFontEngine();

// Device contexts.
HDC GetDC(WindowHandle window);  // null window: the screen
int ReleaseDC(WindowHandle window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);

// Objects.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HFONT CreateFontIndirectW(const LogFont* font);
HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HBITMAP CreateBitmap(int32_t width, int32_t height, uint32_t planes, uint32_t bitsPerPixel, const void* bits);
HBITMAP CreateDIBSection(HDC dc, const BitmapInfo* info, uint32_t usage, void** bits, Handle section,
                         uint32_t offset);
HGDIOBJ GetStockObject(int index);
// Returns the object selected before (null on failure). Regions select as the clip and
// answer the region kind as their handle value.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int SelectClipRgn(HDC dc, HRGN region);  // null region: no clip
// False for unknown handles and objects selected into a DC; stock objects stay.
bool DeleteObject(HGDIOBJ object);
// Bytes written; BITMAP, or DIBSECTION for a section when the buffer is large enough;
// LogFont for fonts. With a null buffer, the size it needs.
int GetObject(HGDIOBJ object, int size, void* out);
uint32_t GetObjectType(HGDIOBJ object);  // 0 for no live object; DCs as handles too
uint32_t GetObjectType(HDC dc);
HGDIOBJ GetCurrentObject(HDC dc, uint32_t type);
uint32_t GetDIBColorTable(HDC dc, uint32_t start, uint32_t count, RgbQuad* out);

// Painting a window's update rectangle: a DC of the window clipped to it, the rectangle
// validated.
struct PaintStruct {
    HDC hdc = nullptr;
    bool fErase = false;
    Rect rcPaint;
};
HDC BeginPaint(WindowHandle window, PaintStruct* paint);
bool EndPaint(WindowHandle window, const PaintStruct* paint);

// Drawing.
bool Polyline(HDC dc, const Point* points, int count);
bool Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool RoundRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
int FillRect(HDC dc, const Rect* rect, HBRUSH brush);
bool BitBlt(HDC dest, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy,
            uint32_t rop);
bool StretchBlt(HDC dest, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy,
                int32_t sourceWidth, int32_t sourceHeight, uint32_t rop);
COLORREF SetPixel(HDC dc, int32_t x, int32_t y, COLORREF colour);
COLORREF GetPixel(HDC dc, int32_t x, int32_t y);  // 0xFFFFFFFF outside

// Text.
int SetBkMode(HDC dc, int mode);  // the previous mode, 0 on failure
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);  // 0xFFFFFFFF on failure
COLORREF SetBkColor(HDC dc, COLORREF colour);
bool ExtTextOut(HDC dc, int32_t x, int32_t y, uint32_t options, const Rect* rect, const char16_t* text,
                uint32_t count, const int32_t* dx);
int DrawTextW(HDC dc, const char16_t* text, int count, Rect* rect, uint32_t format);
// Our addition: a text with a one-pixel halo, the pixels of eight ExtTextOut calls in the
// halo colour at the offsets (-1,-1), (-1,0), (-1,1), (0,-1), (0,1), (1,-1), (1,0), (1,1) and
// one at (x, y) in the text colour; the text colour stays. A transparent RGB565 target is
// painted in one pass.
bool HaloTextOut(HDC dc, int32_t x, int32_t y, const char16_t* text, uint32_t count, COLORREF halo);
bool GetTextExtentExPoint(HDC dc, const char16_t* text, int count, int maxExtent, int* fit, int* extents,
                          Size* size);
bool GetTextMetricsW(HDC dc, TextMetricW* out);

// Our additions: the kit bitmap over a section's pixels (kit formats only), and the live
// objects per kind for leak checks.
kit::KitBitmap* GetDibKitBitmap(HBITMAP bitmap);
struct GdiCounts {
    int dcs = 0;
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
    int bitmaps = 0;
    int regions = 0;
    bool operator==(const GdiCounts&) const = default;
};
GdiCounts LiveGdiObjects();  // stock objects not counted

// Tests: the next call of the named function fails as on a device short of memory
// (null or false), once per injection.
enum class GdiFault { CreateCompatibleDC, CreateDIBSection, SelectObject, BitBlt };
void InjectGdiFailure(GdiFault call);
void ClearGdiFailures();

}  // namespace platform::gdi
