/*
 * Builds bitmaps over allocated or borrowed surfaces, lends out their pixels and gathers the area
 * that changed. Lock raises a count; Unlock lowers it and grows one dirty rectangle, which
 * TakeDirty hands over and empties.
 */
#include "platform/kit/KitBitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kit {

using gfx::PixelFormat;

namespace {
// KitBitmap's constructor is protected, so the factories need this class for make_unique. The
// surface is assigned in the body because a derived class cannot initialise a base member in its
// own list.
class PlainBitmap final : public KitBitmap {
public:
    explicit PlainBitmap(gfx::Surface&& surface) { surface_ = std::move(surface); }
};
}  // namespace

std::unique_ptr<KitBitmap> KitBitmap::Create(PixelFormat format, int32_t width, int32_t height) {
    gfx::Surface surface;
    if (!gfx::IsKitFormat(format) || !surface.Allocate(format, width, height)) return nullptr;
    return std::make_unique<PlainBitmap>(std::move(surface));
}

std::unique_ptr<KitBitmap> KitBitmap::Borrow(PixelFormat format, int32_t width, int32_t height, void* pixels,
                                             int32_t pitch) {
    gfx::Surface surface;
    if (!gfx::IsKitFormat(format) || !surface.Borrow(format, width, height, pixels, pitch)) return nullptr;
    return std::make_unique<PlainBitmap>(std::move(surface));
}

// Locks nest by count, so each one needs its own Unlock. On failure neither the count nor out
// changes.
bool KitBitmap::Lock(KitLock& out) {
    if (!surface_.IsValid()) return false;
    ++locks_;
    out = KitLock{surface_.Pixels(), surface_.Stride(), surface_.Width(), surface_.Height(), surface_.Format()};
    return true;
}

void KitBitmap::Unlock(const gfx::IntRect* dirty) {
    if (locks_ > 0) --locks_;
    // A rectangle reaching outside is cut to the bitmap: on 100 x 50, (90, 40, 120, 60) counts as
    // (90, 40, 100, 50).
    const gfx::IntRect changed = (dirty ? *dirty : surface_.Bounds()).Intersect(surface_.Bounds());
    if (changed.IsEmpty()) return;
    // An empty rectangle still has coordinates, and merging with them would stretch the union, so
    // the first change replaces it.
    if (dirty_.IsEmpty()) {
        dirty_ = changed;
    } else {
        // The union is a bounding box: (0, 0, 10, 10) and (90, 40, 100, 50) give (0, 0, 100, 50),
        // untouched pixels between them included.
        dirty_ = gfx::IntRect{std::min(dirty_.left, changed.left), std::min(dirty_.top, changed.top),
                              std::max(dirty_.right, changed.right), std::max(dirty_.bottom, changed.bottom)};
    }
}

gfx::IntRect KitBitmap::TakeDirty() { return std::exchange(dirty_, gfx::IntRect{}); }

uint32_t KitBitmap::MakeColour(uint8_t r, uint8_t g, uint8_t b) const {
    return gfx::PackColour(Format(), gfx::Rgba{r, g, b, 255});
}

uint32_t KitBitmap::MakeColour(uint32_t rgb) const {
    // The casts keep the low byte of each shift, so 0x00FF8000 gives 0xFF, 0x80, 0x00 and the top
    // byte is ignored.
    return MakeColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

bool KitBitmap::Mirror() {
    const PixelFormat f = Format();
    if (f != PixelFormat::XRGB8888 && f != PixelFormat::X1R5G5B5 && f != PixelFormat::ARGB4444 &&
        f != PixelFormat::RGB565)
        return false;
    const int bpp = surface_.BytesPerPixel();
    uint8_t tmp[4];
    for (int32_t y = 0; y < Height(); ++y) {
        // Half the width, rounded down: a row of 5 swaps 0 with 4 and 1 with 3 and leaves the
        // middle pixel. Going further would swap pairs back.
        for (int32_t x = 0; x < Width() / 2; ++x) {
            uint8_t* a = surface_.At(x, y);
            uint8_t* b = surface_.At(Width() - 1 - x, y);
            std::memcpy(tmp, a, bpp);
            std::memcpy(a, b, bpp);
            std::memcpy(b, tmp, bpp);
        }
    }
    return true;
}

std::unique_ptr<KitBitmap> KitBitmap::CreateKeyMask(uint32_t nativeKey) const {
    auto mask = Create(PixelFormat::A8, Width(), Height());
    if (!mask) return nullptr;
    for (int32_t y = 0; y < Height(); ++y)
        for (int32_t x = 0; x < Width(); ++x) mask->surface_.SetPixel(x, y, surface_.GetPixel(x, y) == nativeKey ? 0x00 : 0xFF);
    return mask;
}

}  // namespace kit
