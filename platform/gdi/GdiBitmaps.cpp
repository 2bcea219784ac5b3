// Bitmaps, DIB sections and blits.
#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gfx/Blitter.h"

namespace platform::gdi {
namespace {

constexpr uint32_t k565Masks[3] = {0xF800, 0x07E0, 0x001F};
constexpr uint32_t k555Masks[3] = {0x7C00, 0x03E0, 0x001F};
constexpr uint32_t k888Masks[3] = {0xFF0000, 0x00FF00, 0x0000FF};

bool SameMasks(const uint32_t* a, const uint32_t* b) { return std::memcmp(a, b, 3 * sizeof(uint32_t)) == 0; }

// Rows of any bitmap are padded to 4 bytes. 0 when the size is not allowed.
int64_t RowBytes(int64_t width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// Allocates zeroed pixels and the top-down view over them; false when too large.
bool AllocatePixels(BitmapObject& b, gfx::PixelFormat format, int32_t width, int32_t height, bool topDown) {
    const int bpp = gfx::BitsPerPixel(format);
    if (!gfx::IsBitmapSizeAllowed(width, height)) return false;
    const int64_t rowBytes = RowBytes(width, bpp);
    const int64_t total = rowBytes * height;
    b.storage.reset(new (std::nothrow) uint32_t[static_cast<size_t>((total + 3) / 4)]());
    if (!b.storage) return false;
    b.bits = reinterpret_cast<uint8_t*>(b.storage.get());
    b.rowBytes = static_cast<int32_t>(rowBytes);
    uint8_t* top = topDown ? b.bits : b.bits + (height - 1) * rowBytes;
    const int32_t stride = topDown ? b.rowBytes : -b.rowBytes;
    if (!b.surface.Borrow(format, width, height, top, stride)) return false;
    if (gfx::IsKitFormat(format)) b.kit = kit::KitBitmap::Borrow(format, width, height, top, stride);
    return true;
}

std::vector<RgbQuad> GreyTable(int entries) {
    std::vector<RgbQuad> t(static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        const auto v = static_cast<uint8_t>(i * 255 / (entries - 1));
        t[static_cast<size_t>(i)] = RgbQuad{v, v, v, 0};
    }
    return t;
}

// The format a section header describes; false for combinations we refuse.
bool SectionFormat(const BitmapInfoHeader& h, const uint8_t* after, gfx::PixelFormat& format, uint32_t masks[3]) {
    const bool fields = h.biCompression == kBiBitfields;
    if (h.biCompression != kBiRgb && !fields) return false;
    if (fields) std::memcpy(masks, after, 3 * sizeof(uint32_t));
    switch (h.biBitCount) {
        case 1: format = gfx::PixelFormat::Indexed1; return !fields;
        case 4: format = gfx::PixelFormat::Indexed4; return !fields;
        case 8: format = gfx::PixelFormat::Indexed8; return !fields;
        case 16:
            if (!fields || SameMasks(masks, k555Masks)) {
                format = gfx::PixelFormat::X1R5G5B5;
                std::memcpy(masks, k555Masks, sizeof(k555Masks));
                return true;
            }
            format = gfx::PixelFormat::RGB565;
            return SameMasks(masks, k565Masks);
        case 24: format = gfx::PixelFormat::RGB888; return !fields;
        case 32:
            format = gfx::PixelFormat::XRGB8888;
            if (!fields) std::memcpy(masks, k888Masks, sizeof(k888Masks));
            return SameMasks(masks, k888Masks);
        default: return false;
    }
}

}  // namespace

// The 1 x 1 monochrome bitmap every new memory DC starts with.
HBITMAP CreateDefaultBitmap() {
    static HBITMAP bitmap = [] {
        auto b = std::make_shared<BitmapObject>();
        b->stock = true;
        b->table = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
        if (!AllocatePixels(*b, gfx::PixelFormat::Indexed1, 1, 1, true)) return HBITMAP{};
        return Register(std::move(b));
    }();
    return bitmap;
}

HBITMAP CreateBitmap(int32_t width, int32_t height, uint32_t planes, uint32_t bitsPerPixel, const void* bits) {
    gfx::PixelFormat format;
    switch (bitsPerPixel) {
        case 1: format = gfx::PixelFormat::Indexed1; break;
        case 8: format = gfx::PixelFormat::Indexed8; break;
        case 16: format = gfx::PixelFormat::RGB565; break;
        case 24: format = gfx::PixelFormat::RGB888; break;
        case 32: format = gfx::PixelFormat::XRGB8888; break;
        default: return nullptr;
    }
    if (planes != 1 || width <= 0 || height <= 0) return nullptr;
    auto b = std::make_shared<BitmapObject>();
    if (bitsPerPixel == 1) b->table = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
    if (bitsPerPixel == 8) b->table = GreyTable(256);
    if (!AllocatePixels(*b, format, width, height, true)) return nullptr;
    if (bits) {
        // The caller's rows are padded to 2 bytes.
        const int64_t sourceRow = ((int64_t{width} * bitsPerPixel + 15) / 16) * 2;
        for (int32_t y = 0; y < height; ++y) {
            std::memcpy(b->surface.Row(y), static_cast<const uint8_t*>(bits) + y * sourceRow,
                        static_cast<size_t>(sourceRow));
        }
    }
    return Register(std::move(b));
}

HBITMAP CreateDIBSection(HDC dc, const BitmapInfo* info, uint32_t usage, void** bits, Handle section,
                         uint32_t offset) {
    if (bits) *bits = nullptr;
    if (TakeGdiFailure(GdiFault::CreateDIBSection)) return nullptr;
    if (!info || usage != kDibRgbColors || section || offset != 0) return nullptr;
    if (dc && !FindDc(dc)) return nullptr;
    const BitmapInfoHeader& h = info->bmiHeader;
    if (h.biSize < sizeof(BitmapInfoHeader) || h.biPlanes != 1) return nullptr;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return nullptr;
    const uint8_t* after = reinterpret_cast<const uint8_t*>(info) + h.biSize;
    gfx::PixelFormat format;
    uint32_t masks[3] = {};
    if (!SectionFormat(h, after, format, masks)) return nullptr;
    const bool topDown = h.biHeight < 0;
    const int32_t height = topDown ? -h.biHeight : h.biHeight;
    auto b = std::make_shared<BitmapObject>();
    if (h.biBitCount <= 8) {
        const uint32_t most = 1u << h.biBitCount;
        const uint32_t used = h.biClrUsed == 0 ? most : h.biClrUsed;
        if (used > most) return nullptr;
        b->table.resize(used);
        std::memcpy(b->table.data(), after, used * sizeof(RgbQuad));
    }
    if (!AllocatePixels(*b, format, h.biWidth, height, topDown)) return nullptr;
    b->section = true;
    b->header = h;
    b->header.biSize = sizeof(BitmapInfoHeader);
    b->header.biSizeImage = static_cast<uint32_t>(int64_t{b->rowBytes} * height);
    std::memcpy(b->masks, masks, sizeof(masks));
    if (bits) *bits = b->bits;
    return Register(std::move(b));
}

int GetObject(HGDIOBJ object, int size, void* out) {
    auto o = Find(object);
    if (!o) return 0;
    if (o->type == kObjFont) {
        if (!out) return sizeof(LogFont);
        if (size < static_cast<int>(sizeof(LogFont))) return 0;
        std::memcpy(out, &static_cast<FontObject&>(*o).log, sizeof(LogFont));
        return sizeof(LogFont);
    }
    if (o->type != kObjBitmap) return 0;
    const auto& b = static_cast<BitmapObject&>(*o);
    Bitmap bm;
    bm.bmWidth = b.surface.Width();
    bm.bmHeight = b.surface.Height();
    bm.bmWidthBytes = b.rowBytes;
    bm.bmBitsPixel = static_cast<uint16_t>(gfx::BitsPerPixel(b.surface.Format()));
    bm.bmBits = b.section ? b.bits : nullptr;
    if (b.section && (!out || size >= static_cast<int>(sizeof(DibSection)))) {
        if (!out) return sizeof(DibSection);
        DibSection ds;
        ds.dsBm = bm;
        ds.dsBmih = b.header;
        std::memcpy(ds.dsBitfields, b.masks, sizeof(b.masks));
        std::memcpy(out, &ds, sizeof(ds));
        return sizeof(DibSection);
    }
    if (!out) return sizeof(Bitmap);
    if (size < static_cast<int>(sizeof(Bitmap))) return 0;
    std::memcpy(out, &bm, sizeof(bm));
    return sizeof(Bitmap);
}

namespace {
uint32_t CopyTable(const std::vector<RgbQuad>& table, uint32_t start, uint32_t count, RgbQuad* out) {
    if (start >= table.size()) return 0;
    const uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(table.size()) - start);
    std::memcpy(out, table.data() + start, n * sizeof(RgbQuad));
    return n;
}
}  // namespace

uint32_t GetDIBColorTable(HDC dc, uint32_t start, uint32_t count, RgbQuad* out) {
    auto d = FindDc(dc);
    if (!d || !out) return 0;
    if (d->kind == DcKind::Window && d->window) {
        // The screen's palette, where it has one.
        std::lock_guard<std::mutex> lock(d->window->Mutex());
        return CopyTable(d->window->Palette(), start, count, out);
    }
    return d->bitmap ? CopyTable(d->bitmap->table, start, count, out) : 0;
}

kit::KitBitmap* GetDibKitBitmap(HBITMAP bitmap) {
    auto b = FindAs<BitmapObject>(bitmap, kObjBitmap);
    return b ? b->kit.get() : nullptr;
}

COLORREF SetPixel(HDC dc, int32_t x, int32_t y, COLORREF colour) {
    auto d = FindDc(dc);
    if (!d) return 0xFFFFFFFF;
    Canvas c(*d);
    if (!c.IsValid() || !c.Clip().Contains(x, y)) return 0xFFFFFFFF;
    const uint32_t native = c.Native(colour);
    c.Put(x, y, native);
    c.Touch(gfx::IntRect{x, y, x + 1, y + 1});
    return c.ColourOf(native);
}

COLORREF GetPixel(HDC dc, int32_t x, int32_t y) {
    auto d = FindDc(dc);
    if (!d) return 0xFFFFFFFF;
    Canvas c(*d);
    if (!c.IsValid() || !c.Surface().Bounds().Contains(x, y)) return 0xFFFFFFFF;
    return c.ColourOf(c.Get(x, y));
}

bool BitBlt(HDC dest, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy,
            uint32_t rop) {
    if (TakeGdiFailure(GdiFault::BitBlt)) return false;
    return StretchBlt(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

bool StretchBlt(HDC dest, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy,
                int32_t sourceWidth, int32_t sourceHeight, uint32_t rop) {
    auto d = FindDc(dest);
    auto s = FindDc(source);
    if (!d || !s || rop != kSrcCopy) return false;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return false;
    // Both window DCs show the same surface: one lock, and the source copied first.
    const bool shared = d->kind == DcKind::Window && s->kind == DcKind::Window;
    std::unique_ptr<Canvas> sourceCanvas;
    if (!shared) sourceCanvas = std::make_unique<Canvas>(*s);
    Canvas out(*d);
    const Canvas& in = shared ? out : *sourceCanvas;
    if (!out.IsValid() || !in.IsValid()) return false;
    const gfx::IntRect target = gfx::IntRect::FromSize(x, y, width, height);
    const gfx::IntRect from = gfx::IntRect::FromSize(sx, sy, sourceWidth, sourceHeight);
    const bool sameMemory = shared || in.Surface().Pixels() == out.Surface().Pixels();
    if (!sameMemory && gfx::IsKitFormat(in.Surface().Format()) && gfx::IsKitFormat(out.Surface().Format())) {
        gfx::BlitRequest request;
        request.source = from;
        request.destination = target;
        if (!gfx::Blitter::Blit(out.Surface(), out.Clip(), in.Surface(), request)) return false;
        out.Touch(target);
        return true;
    }
    // Any other pair goes through colours, from a copy of the source.
    const gfx::IntRect have = from.Intersect(in.Surface().Bounds());
    std::vector<COLORREF> colours(static_cast<size_t>(have.Width()) * have.Height());
    for (int32_t py = have.top; py < have.bottom; ++py) {
        for (int32_t px = have.left; px < have.right; ++px)
            colours[static_cast<size_t>(py - have.top) * have.Width() + (px - have.left)] = in.ColourOf(in.Get(px, py));
    }
    const gfx::IntRect area = target.Intersect(out.Clip());
    for (int32_t py = area.top; py < area.bottom; ++py) {
        const int32_t fy = sy + gfx::Blitter::StretchSource(py - y, sourceHeight, height);
        for (int32_t px = area.left; px < area.right; ++px) {
            const int32_t fx = sx + gfx::Blitter::StretchSource(px - x, sourceWidth, width);
            if (!have.Contains(fx, fy)) continue;
            out.Put(px, py, out.Native(colours[static_cast<size_t>(fy - have.top) * have.Width() + (fx - have.left)]));
        }
    }
    out.Touch(area);
    return true;
}

}  // namespace platform::gdi
