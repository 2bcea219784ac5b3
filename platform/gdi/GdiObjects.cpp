#include "platform/gdi/GdiObjects.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <unordered_map>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/text/FixedCellFontEngine.h"

namespace platform::gdi {
namespace {

struct Registry {
    std::unordered_map<uintptr_t, std::shared_ptr<GdiObject>> objects;
    uintptr_t next = 1;
    std::shared_ptr<platform::text::FontEngine> engine = std::make_shared<platform::text::FixedCellFontEngine>();
};

// Never destroyed: a program that ends through exit() still holds handles in objects of
// its own static storage, whose destructors run after a static registry would be gone.
Registry& TheRegistry() {
    static Registry* r = new Registry();
    return *r;
}

// Handles step by 16 from an odd base, far from small integers and from real pointers.
constexpr uintptr_t kHandleBase = 0x6D000000;
constexpr uintptr_t kHandleStep = 16;

}  // namespace

std::recursive_mutex& GdiMutex() {
    static std::recursive_mutex* m = new std::recursive_mutex();
    return *m;
}

HGDIOBJ Register(std::shared_ptr<GdiObject> object) {
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    Registry& r = TheRegistry();
    const uintptr_t value = kHandleBase + r.next++ * kHandleStep;
    r.objects.emplace(value, std::move(object));
    return reinterpret_cast<HGDIOBJ>(value);
}

std::shared_ptr<GdiObject> Find(const void* handle) {
    if (!handle) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    Registry& r = TheRegistry();
    auto it = r.objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == r.objects.end() ? nullptr : it->second;
}

bool Unregister(const void* handle) {
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    return TheRegistry().objects.erase(reinterpret_cast<uintptr_t>(handle)) == 1;
}

std::shared_ptr<DcObject> FindDc(HDC dc) {
    auto o = Find(dc);
    if (!o || (o->type != kObjDc && o->type != kObjMemDc)) return nullptr;
    return std::static_pointer_cast<DcObject>(o);
}

void SetFontEngine(std::shared_ptr<platform::text::FontEngine> engine) {
    // Stock fonts follow the engine; fonts the program created keep theirs. Their faces are
    // dropped after the registry lock is released: a font making its face holds its own lock
    // and then asks the registry for the engine, so the two locks are never taken the other
    // way round. A face made meanwhile from the old engine is dropped once its maker is done.
    std::vector<std::shared_ptr<FontObject>> stockFonts;
    {
        std::lock_guard<std::recursive_mutex> lock(GdiMutex());
        if (!engine) engine = std::make_shared<platform::text::FixedCellFontEngine>();
        TheRegistry().engine = std::move(engine);
        for (auto& [value, object] : TheRegistry().objects) {
            if (object->type == kObjFont && object->stock) stockFonts.push_back(std::static_pointer_cast<FontObject>(object));
        }
    }
    for (const std::shared_ptr<FontObject>& font : stockFonts) {
        std::lock_guard<std::mutex> fontLock(font->mutex);
        font->face.reset();
    }
}

std::shared_ptr<platform::text::FontEngine> GetFontEngine() {
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    return TheRegistry().engine;
}

namespace {
std::atomic<int> gFailures[4];
}

void InjectGdiFailure(GdiFault call) { ++gFailures[static_cast<int>(call)]; }

void ClearGdiFailures() {
    for (auto& f : gFailures) f = 0;
}

bool TakeGdiFailure(GdiFault call) {
    std::atomic<int>& f = gFailures[static_cast<int>(call)];
    int n = f.load();
    while (n > 0) {
        if (f.compare_exchange_weak(n, n - 1)) return true;
    }
    return false;
}

GdiCounts LiveGdiObjects() {
    std::lock_guard<std::recursive_mutex> lock(GdiMutex());
    GdiCounts c;
    for (const auto& [value, o] : TheRegistry().objects) {
        if (o->stock) continue;
        switch (o->type) {
            case kObjDc:
            case kObjMemDc: ++c.dcs; break;
            case kObjPen: ++c.pens; break;
            case kObjBrush: ++c.brushes; break;
            case kObjFont: ++c.fonts; break;
            case kObjBitmap: ++c.bitmaps; break;
            case kObjRegion: ++c.regions; break;
            default: break;
        }
    }
    return c;
}

std::shared_ptr<platform::text::FontFace> FontObject::Face() {
    std::lock_guard<std::mutex> lock(mutex);
    if (face) return face;
    platform::text::FontRequest request;
    size_t n = 0;
    while (n < kLfFaceSize && log.lfFaceName[n]) ++n;
    request.face.assign(log.lfFaceName, n);
    request.height = log.lfHeight;
    request.weight = log.lfWeight == 0 ? 400 : log.lfWeight;
    request.italic = log.lfItalic != 0;
    request.underline = log.lfUnderline != 0;
    request.strikeOut = log.lfStrikeOut != 0;
    request.escapement = log.lfEscapement;
    request.quality = log.lfQuality;
    face = GetFontEngine()->Open(request);
    if (!face) face = platform::text::FixedCellFontEngine().Open(request);
    return face;
}

// Pixels.

uint32_t ReadNative(const gfx::Surface& s, int32_t x, int32_t y) {
    const uint8_t* row = s.Row(y);
    switch (s.Format()) {
        case gfx::PixelFormat::Indexed4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
        case gfx::PixelFormat::Indexed1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
        default: return s.GetPixel(x, y);
    }
}

void WriteNative(const gfx::Surface& s, int32_t x, int32_t y, uint32_t native) {
    uint8_t* row = s.Row(y);
    switch (s.Format()) {
        case gfx::PixelFormat::Indexed4: {
            const int shift = (x & 1) ? 0 : 4;
            row[x >> 1] = static_cast<uint8_t>((row[x >> 1] & ~(0x0F << shift)) | ((native & 0x0F) << shift));
            return;
        }
        case gfx::PixelFormat::Indexed1: {
            const int bit = 7 - (x & 7);
            row[x >> 3] = static_cast<uint8_t>((row[x >> 3] & ~(1 << bit)) | ((native & 1) << bit));
            return;
        }
        default: s.SetPixel(x, y, native);
    }
}

static bool IsIndexed(gfx::PixelFormat f) {
    return f == gfx::PixelFormat::Indexed8 || f == gfx::PixelFormat::Indexed4 || f == gfx::PixelFormat::Indexed1;
}

COLORREF ColourOfNative(gfx::PixelFormat format, const std::vector<RgbQuad>* table, uint32_t native) {
    if (IsIndexed(format)) {
        if (!table || native >= table->size()) return 0;
        const RgbQuad& q = (*table)[native];
        return Rgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    const gfx::Rgba c = gfx::UnpackColour(format, native);
    return Rgb(c.r, c.g, c.b);
}

uint32_t NativeOfColour(gfx::PixelFormat format, const std::vector<RgbQuad>* table, COLORREF colour) {
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    if (IsIndexed(format)) {
        if (!table || table->empty()) return 0;
        uint32_t best = 0;
        int bestDistance = INT_MAX;
        for (size_t i = 0; i < table->size(); ++i) {
            const RgbQuad& q = (*table)[i];
            const int d = (q.rgbRed - r) * (q.rgbRed - r) + (q.rgbGreen - g) * (q.rgbGreen - g) +
                          (q.rgbBlue - b) * (q.rgbBlue - b);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<uint32_t>(i);
            }
        }
        return best;
    }
    return gfx::PackColour(format, gfx::Rgba{static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                             static_cast<uint8_t>(b), 255});
}

Canvas::Canvas(DcObject& dc) {
    if (dc.kind == DcKind::Window) {
        if (!dc.window) return;
        window_ = dc.window.get();
        lock_ = std::unique_lock<std::mutex>(window_->Mutex());
        surface_ = &window_->Pixels();
        if (!window_->Palette().empty()) table_ = &window_->Palette();
    } else {
        if (!dc.bitmap) return;
        surface_ = &dc.bitmap->surface;
        table_ = &dc.bitmap->table;
    }
    clip_ = surface_->Bounds();
    if (dc.clip) clip_ = clip_.Intersect(*dc.clip);
}

Canvas::~Canvas() {
    if (window_) window_->AddDirty(touched_);
}

gfx::IntRect Canvas::Union(const gfx::IntRect& a, const gfx::IntRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return gfx::IntRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                        std::max(a.bottom, b.bottom)};
}

uint32_t Canvas::Native(COLORREF colour) const { return NativeOfColour(surface_->Format(), table_, colour); }
COLORREF Canvas::ColourOf(uint32_t native) const { return ColourOfNative(surface_->Format(), table_, native); }
uint32_t Canvas::Get(int32_t x, int32_t y) const { return ReadNative(*surface_, x, y); }
void Canvas::Put(int32_t x, int32_t y, uint32_t native) const { WriteNative(*surface_, x, y, native); }

}  // namespace platform::gdi
