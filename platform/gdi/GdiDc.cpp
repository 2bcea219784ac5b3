// Device contexts, object creation, selection and deletion.
#include <array>
#include <cstring>

#include "platform/display/DisplayConfig.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObjects.h"

namespace platform::gdi {

HBITMAP CreateDefaultBitmap();  // GdiBitmaps.cpp

namespace {

constexpr int kStockCount = 14;

std::array<HGDIOBJ, kStockCount>& StockTable() {
    static std::array<HGDIOBJ, kStockCount> table{};
    return table;
}

HGDIOBJ MakeStock(int index) {
    std::shared_ptr<GdiObject> o;
    auto brush = [](COLORREF c, bool hollow) {
        auto b = std::make_shared<BrushObject>();
        b->colour = c;
        b->hollow = hollow;
        return b;
    };
    auto pen = [](COLORREF c, int style) {
        auto p = std::make_shared<PenObject>();
        p->colour = c;
        p->style = style;
        return p;
    };
    switch (index) {
        case kWhiteBrush: o = brush(0xFFFFFF, false); break;
        case kLtGrayBrush: o = brush(0xC0C0C0, false); break;
        case kGrayBrush: o = brush(0x808080, false); break;
        case kDkGrayBrush: o = brush(0x404040, false); break;
        case kBlackBrush: o = brush(0, false); break;
        case kNullBrush: o = brush(0, true); break;
        case kWhitePen: o = pen(0xFFFFFF, kPsSolid); break;
        case kBlackPen: o = pen(0, kPsSolid); break;
        case kNullPen: o = pen(0, kPsNull); break;
        case kSystemFont: {
            auto f = std::make_shared<FontObject>();
            f->log.lfHeight = -12;
            f->log.lfWeight = 400;
            o = f;
            break;
        }
        default: return nullptr;
    }
    o->stock = true;
    return Register(std::move(o));
}

template <typename T>
void Hold(std::shared_ptr<T>& slot, HGDIOBJ& slotHandle, std::shared_ptr<T> object, HGDIOBJ handle) {
    if (slot) --slot->selections;
    slot = std::move(object);
    slotHandle = handle;
    if (slot) ++slot->selections;
}

HDC NewDc(DcKind kind, std::shared_ptr<display::WindowSurface> window) {
    auto dc = std::make_shared<DcObject>(kind);
    dc->window = std::move(window);
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    const HGDIOBJ pen = GetStockObject(kBlackPen), brush = GetStockObject(kWhiteBrush),
                  font = GetStockObject(kSystemFont);
    Hold(dc->pen, dc->penHandle, FindAs<PenObject>(pen, kObjPen), pen);
    Hold(dc->brush, dc->brushHandle, FindAs<BrushObject>(brush, kObjBrush), brush);
    Hold(dc->font, dc->fontHandle, FindAs<FontObject>(font, kObjFont), font);
    if (kind == DcKind::Memory) {
        const HGDIOBJ bitmap = CreateDefaultBitmap();
        Hold(dc->bitmap, dc->bitmapHandle, FindAs<BitmapObject>(bitmap, kObjBitmap), bitmap);
    }
    return reinterpret_cast<HDC>(Register(dc));
}

void ReleaseSelections(DcObject& dc) {
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    Hold(dc.pen, dc.penHandle, std::shared_ptr<PenObject>(), nullptr);
    Hold(dc.brush, dc.brushHandle, std::shared_ptr<BrushObject>(), nullptr);
    Hold(dc.font, dc.fontHandle, std::shared_ptr<FontObject>(), nullptr);
    Hold(dc.bitmap, dc.bitmapHandle, std::shared_ptr<BitmapObject>(), nullptr);
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= kStockCount) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    HGDIOBJ& slot = StockTable()[static_cast<size_t>(index)];
    if (!slot) slot = MakeStock(index);
    return slot;
}

HDC GetDC(WindowHandle window) {
    auto surface = display::WindowSurface::ForWindow(window);
    if (!surface) return nullptr;
    return NewDc(DcKind::Window, std::move(surface));
}

int ReleaseDC(WindowHandle, HDC dc) {
    auto d = FindDc(dc);
    if (!d || d->kind != DcKind::Window) return 0;
    ReleaseSelections(*d);
    return Unregister(dc) ? 1 : 0;
}

HDC BeginPaint(WindowHandle window, PaintStruct* paint) {
    if (!paint) return nullptr;
    UpdateRect update;
    const bool pending = GetUpdateRect(window, &update);
    if (!ValidateRect(window, nullptr)) return nullptr;
    HDC dc = GetDC(window);
    *paint = PaintStruct{};
    if (!dc) return nullptr;
    auto d = FindDc(dc);
    gfx::IntRect area = d->window->Pixels().Bounds();
    if (pending) area = area.Intersect(gfx::IntRect{update.left, update.top, update.right, update.bottom});
    else area = gfx::IntRect{};
    d->clip = area;
    paint->hdc = dc;
    paint->fErase = pending && update.erase;
    paint->rcPaint = Rect{area.left, area.top, area.right, area.bottom};
    return dc;
}

bool EndPaint(WindowHandle window, const PaintStruct* paint) {
    return paint && ReleaseDC(window, paint->hdc) == 1;
}

HDC CreateCompatibleDC(HDC dc) {
    if (TakeGdiFailure(GdiFault::CreateCompatibleDC)) return nullptr;
    if (dc && !FindDc(dc)) return nullptr;
    return NewDc(DcKind::Memory, nullptr);
}

bool DeleteDC(HDC dc) {
    auto d = FindDc(dc);
    if (!d) return false;
    ReleaseSelections(*d);
    return Unregister(dc);
}

int GetDeviceCaps(HDC dc, int index) {
    auto d = FindDc(dc);
    if (!d) return 0;
    const display::DisplayConfig config = display::CurrentDisplayConfig();
    switch (index) {
        case kBitsPixel:
            if (d->kind == DcKind::Window && d->window) return gfx::BitsPerPixel(d->window->Pixels().Format());
            return config.bitsPerPixel;
        case kPlanes: return 1;
        case kHorzRes: return d->window ? d->window->Width() : config.width;
        case kVertRes: return d->window ? d->window->Height() : config.height;
        case kLogPixelsX:
        case kLogPixelsY: return config.logPixels;
        default: return 0;
    }
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style != kPsSolid && style != kPsNull) return nullptr;
    auto p = std::make_shared<PenObject>();
    p->style = style;
    p->width = width < 1 ? 1 : width;
    p->colour = colour & 0xFFFFFF;
    return Register(std::move(p));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto b = std::make_shared<BrushObject>();
    b->colour = colour & 0xFFFFFF;
    return Register(std::move(b));
}

HFONT CreateFontIndirectW(const LogFont* font) {
    if (!font) return nullptr;
    auto f = std::make_shared<FontObject>();
    f->log = *font;
    return Register(std::move(f));
}

HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    auto r = std::make_shared<RegionObject>();
    r->rect = gfx::IntRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return Register(std::move(r));
}

int SelectClipRgn(HDC dc, HRGN region) {
    auto d = FindDc(dc);
    if (!d) return kRegionError;
    if (!region) {
        d->clip.reset();
        return kSimpleRegion;
    }
    auto r = FindAs<RegionObject>(region, kObjRegion);
    if (!r) return kRegionError;
    d->clip = r->rect;  // the DC keeps a copy; the region may be deleted
    return r->rect.IsEmpty() ? kNullRegion : kSimpleRegion;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (TakeGdiFailure(GdiFault::SelectObject)) return nullptr;
    auto d = FindDc(dc);
    auto o = Find(object);
    if (!d || !o) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    HGDIOBJ previous = nullptr;
    switch (o->type) {
        case kObjPen:
            previous = d->penHandle;
            Hold(d->pen, d->penHandle, std::static_pointer_cast<PenObject>(o), object);
            return previous;
        case kObjBrush:
            previous = d->brushHandle;
            Hold(d->brush, d->brushHandle, std::static_pointer_cast<BrushObject>(o), object);
            return previous;
        case kObjFont:
            previous = d->fontHandle;
            Hold(d->font, d->fontHandle, std::static_pointer_cast<FontObject>(o), object);
            return previous;
        case kObjBitmap: {
            // A bitmap lives in one memory DC at a time.
            if (d->kind != DcKind::Memory) return nullptr;
            if (object == d->bitmapHandle) return object;
            if (o->selections > 0 && !o->stock) return nullptr;
            previous = d->bitmapHandle;
            Hold(d->bitmap, d->bitmapHandle, std::static_pointer_cast<BitmapObject>(o), object);
            return previous;
        }
        case kObjRegion:
            return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(SelectClipRgn(dc, object)));
        default: return nullptr;
    }
}

bool DeleteObject(HGDIOBJ object) {
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    auto o = Find(object);
    if (!o || o->type == kObjDc || o->type == kObjMemDc) return false;
    if (o->stock) return true;
    if (o->selections > 0) return false;
    return Unregister(object);
}

uint32_t GetObjectType(HGDIOBJ object) {
    auto o = Find(object);
    return o ? o->type : 0;
}

uint32_t GetObjectType(HDC dc) { return GetObjectType(reinterpret_cast<HGDIOBJ>(dc)); }

HGDIOBJ GetCurrentObject(HDC dc, uint32_t type) {
    auto d = FindDc(dc);
    if (!d) return nullptr;
    switch (type) {
        case kObjPen: return d->penHandle;
        case kObjBrush: return d->brushHandle;
        case kObjFont: return d->fontHandle;
        case kObjBitmap: return d->bitmapHandle;
        default: return nullptr;
    }
}

int SetBkMode(HDC dc, int mode) {
    auto d = FindDc(dc);
    if (!d || (mode != kOpaque && mode != kTransparent)) return 0;
    const int previous = d->bkMode;
    d->bkMode = mode;
    return previous;
}

int GetBkMode(HDC dc) {
    auto d = FindDc(dc);
    return d ? d->bkMode : 0;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    auto d = FindDc(dc);
    if (!d) return 0xFFFFFFFF;
    const COLORREF previous = d->textColour;
    d->textColour = colour & 0xFFFFFF;
    return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    auto d = FindDc(dc);
    if (!d) return 0xFFFFFFFF;
    const COLORREF previous = d->bkColour;
    d->bkColour = colour & 0xFFFFFF;
    return previous;
}

}  // namespace platform::gdi
