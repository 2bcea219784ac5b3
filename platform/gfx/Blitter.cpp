#include "platform/gfx/Blitter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/Surface.h"

namespace gfx {
namespace {

struct Converter {
    PixelFormat from, to;
    uint32_t operator()(uint32_t v) const { return from == to ? v : PackColour(to, UnpackColour(from, v)); }
};

uint32_t BlendNative(PixelFormat format, uint32_t s, uint32_t d, uint32_t a) {
    if (a >= 255) return s;
    if (format == PixelFormat::A8) return BlendChannel(s, d, a);
    const Rgba sc = UnpackColour(format, s), dc = UnpackColour(format, d);
    return PackColour(format, Rgba{BlendChannel(sc.r, dc.r, a), BlendChannel(sc.g, dc.g, a),
                                   BlendChannel(sc.b, dc.b, a), BlendChannel(sc.a, dc.a, a)});
}

}  // namespace

bool Blitter::Blit(const Surface& dst, const IntRect& clip, const Surface& src, const BlitRequest& req) {
    if (!dst.IsValid() || !src.IsValid() || !IsKitFormat(dst.Format()) || !IsKitFormat(src.Format())) return false;
    if (req.mask && (!req.mask->IsValid() || req.mask->Format() != PixelFormat::A8)) return false;
    const IntRect& s = req.source;
    const IntRect& d = req.destination;
    if (s.IsEmpty() || d.IsEmpty()) return true;
    const bool stretch = s.Width() != d.Width() || s.Height() != d.Height();
    // Source pixels must lie in the source surface and under the mask.
    IntRect srcArea = src.Bounds().Intersect(s);
    if (req.mask) srcArea = srcArea.Intersect(req.mask->Bounds());
    const IntRect area = dst.Bounds().Intersect(clip).Intersect(d);
    if (area.IsEmpty() || srcArea.IsEmpty()) return true;

    const Converter convert{src.Format(), dst.Format()};
    const int sb = src.BytesPerPixel(), db = dst.BytesPerPixel();
    // Source column of each destination column of the area, -1 outside the source.
    std::vector<int32_t> columns(static_cast<size_t>(area.Width()));
    for (int32_t x = area.left; x < area.right; ++x) {
        const int32_t off = x - d.left;
        const int32_t sx = s.left + (stretch ? StretchSource(off, s.Width(), d.Width()) : off);
        columns[static_cast<size_t>(x - area.left)] = (sx >= srcArea.left && sx < srcArea.right) ? sx : -1;
    }
    const bool plainCopy = !req.mask && req.opacity == 255 && !stretch && src.Format() == dst.Format();
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t off = y - d.top;
        const int32_t sy = s.top + (stretch ? StretchSource(off, s.Height(), d.Height()) : off);
        if (sy < srcArea.top || sy >= srcArea.bottom) continue;
        if (plainCopy) {
            const int32_t x0 = std::max(area.left, d.left + (srcArea.left - s.left));
            const int32_t x1 = std::min(area.right, d.left + (srcArea.right - s.left));
            if (x0 < x1)
                std::memmove(dst.At(x0, y), src.At(s.left + (x0 - d.left), sy), static_cast<size_t>(x1 - x0) * db);
            continue;
        }
        const uint8_t* srcRow = src.Row(sy);
        const uint8_t* maskRow = req.mask ? req.mask->Row(sy) : nullptr;
        uint8_t* out = dst.At(area.left, y);
        for (int32_t i = 0; i < area.Width(); ++i, out += db) {
            const int32_t sx = columns[static_cast<size_t>(i)];
            if (sx < 0) continue;
            uint32_t a = req.opacity;
            if (maskRow) a = CombineAlpha(maskRow[sx], req.opacity);
            if (a == 0) continue;
            const uint32_t value = convert(LoadPixel(srcRow + static_cast<ptrdiff_t>(sx) * sb, sb));
            StorePixel(out, db, a >= 255 ? value : BlendNative(dst.Format(), value, LoadPixel(out, db), a));
        }
    }
    return true;
}

}  // namespace gfx
