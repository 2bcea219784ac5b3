#pragma once
// The objects behind GDI handles and the registry that hands them out. Internal to the
// drawing interface.
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"
#include "platform/text/FontEngine.h"

namespace platform::gdi {

struct GdiObject {
    explicit GdiObject(uint32_t t) : type(t) {}
    virtual ~GdiObject() = default;
    uint32_t type;
    bool stock = false;
    int selections = 0;  // DCs that hold it selected
};

struct PenObject final : GdiObject {
    PenObject() : GdiObject(kObjPen) {}
    int style = kPsSolid;
    int width = 1;
    COLORREF colour = 0;
};

struct BrushObject final : GdiObject {
    BrushObject() : GdiObject(kObjBrush) {}
    bool hollow = false;
    COLORREF colour = 0;
};

struct FontObject final : GdiObject {
    FontObject() : GdiObject(kObjFont) {}
    LogFont log;
    std::shared_ptr<platform::text::FontFace> face;  // opened on first use
    std::mutex mutex;
    // Null when no engine can open it.
    std::shared_ptr<platform::text::FontFace> Face();
};

struct RegionObject final : GdiObject {
    RegionObject() : GdiObject(kObjRegion) {}
    gfx::IntRect rect;
};

struct BitmapObject final : GdiObject {
    BitmapObject() : GdiObject(kObjBitmap) {}
    std::unique_ptr<uint32_t[]> storage;
    uint8_t* bits = nullptr;  // first byte in memory (the bottom row when bottom-up)
    gfx::Surface surface;     // rows top down whatever the memory order
    std::vector<RgbQuad> table;
    bool section = false;
    BitmapInfoHeader header;  // as the section reports it
    uint32_t masks[3] = {};
    int32_t rowBytes = 0;
    std::unique_ptr<kit::KitBitmap> kit;
};

enum class DcKind { Window, Memory };

struct DcObject final : GdiObject {
    explicit DcObject(DcKind k) : GdiObject(k == DcKind::Memory ? kObjMemDc : kObjDc), kind(k) {}
    DcKind kind;
    std::shared_ptr<display::WindowSurface> window;
    std::shared_ptr<PenObject> pen;
    std::shared_ptr<BrushObject> brush;
    std::shared_ptr<FontObject> font;
    std::shared_ptr<BitmapObject> bitmap;
    HGDIOBJ penHandle = nullptr, brushHandle = nullptr, fontHandle = nullptr, bitmapHandle = nullptr;
    int bkMode = kOpaque;
    COLORREF textColour = 0;
    COLORREF bkColour = 0xFFFFFF;
    std::optional<gfx::IntRect> clip;
};

// Registry of live objects. Handle values are never reused, so a stale handle stays
// refused.
HGDIOBJ Register(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> Find(const void* handle);
bool Unregister(const void* handle);
std::recursive_mutex& GdiMutex();

template <typename T>
std::shared_ptr<T> FindAs(const void* handle, uint32_t type) {
    auto o = Find(handle);
    if (!o || o->type != type) return nullptr;
    return std::static_pointer_cast<T>(o);
}
std::shared_ptr<DcObject> FindDc(HDC dc);

// The pixels a DC draws on, locked for one call: the window surface's mutex is held and
// the call's changes are added to its dirty rectangle.
class Canvas {
public:
    explicit Canvas(DcObject& dc);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool IsValid() const { return surface_ != nullptr && surface_->IsValid(); }
    const gfx::Surface& Surface() const { return *surface_; }
    const std::vector<RgbQuad>* Table() const { return table_; }
    // The surface cut to the DC's clip.
    gfx::IntRect Clip() const { return clip_; }
    uint32_t Native(COLORREF colour) const;
    COLORREF ColourOf(uint32_t native) const;
    uint32_t Get(int32_t x, int32_t y) const;
    void Put(int32_t x, int32_t y, uint32_t native) const;
    void Touch(const gfx::IntRect& rect) { touched_ = Union(touched_, rect.Intersect(clip_)); }
    static gfx::IntRect Union(const gfx::IntRect& a, const gfx::IntRect& b);

private:
    const gfx::Surface* surface_ = nullptr;
    const std::vector<RgbQuad>* table_ = nullptr;
    display::WindowSurface* window_ = nullptr;
    std::unique_lock<std::mutex> lock_;
    gfx::IntRect clip_;
    gfx::IntRect touched_;
};

// The colour of a native value in a bitmap (table for indexed formats).
COLORREF ColourOfNative(gfx::PixelFormat format, const std::vector<RgbQuad>* table, uint32_t native);
uint32_t NativeOfColour(gfx::PixelFormat format, const std::vector<RgbQuad>* table, COLORREF colour);
uint32_t ReadNative(const gfx::Surface& s, int32_t x, int32_t y);
void WriteNative(const gfx::Surface& s, int32_t x, int32_t y, uint32_t native);

// True (and the injection used up) when a test made this call fail.
bool TakeGdiFailure(GdiFault call);

}  // namespace platform::gdi
