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

struct RowJob {
    const Surface& dst;
    const Surface& src;
    const BlitRequest& req;
    const std::vector<int32_t>& columns;
    IntRect area;
};

// 565 onto 565, the display's everyday case.
void Row565(const RowJob& job, int32_t y, int32_t sy, bool unscaled) {
    const int32_t n = job.area.Width();
    uint16_t* out = reinterpret_cast<uint16_t*>(job.dst.At(job.area.left, y));
    const uint16_t* in = reinterpret_cast<const uint16_t*>(job.src.Row(sy));
    const uint8_t* mask = job.req.mask ? job.req.mask->Row(sy) : nullptr;
    const uint32_t opacity = job.req.opacity;
    const int32_t* cols = job.columns.data();
    // Source columns never decrease, so the valid ones are one run.
    int32_t i = 0;
    while (i < n && cols[i] < 0) ++i;
    int32_t j = n;
    while (j > i && cols[j - 1] < 0) --j;
    if (i >= j) return;
    if (!unscaled) {
        if (!mask && opacity == 255) {
            for (int32_t k = i; k < j; ++k) out[k] = in[cols[k]];
            return;
        }
        for (int32_t k = i; k < j; ++k) {
            const int32_t sx = cols[k];
            const uint32_t a = mask ? CombineAlpha(mask[sx], opacity) : opacity;
            out[k] = Blend565(in[sx], out[k], a);
        }
        return;
    }
    const uint16_t* from = in + cols[i];
    if (!mask && opacity == 255) {
        std::memmove(out + i, from, static_cast<size_t>(j - i) * 2);
    } else if (from + (j - i) <= out + i || out + j <= from) {
        // Apart (the usual case): plain loops the compiler can widen.
        uint16_t* __restrict o = out + i;
        const uint16_t* __restrict f = from;
        const uint8_t* __restrict m = mask ? mask + cols[i] : nullptr;
        const int32_t count = j - i;
        if (!m) {
            for (int32_t k = 0; k < count; ++k) o[k] = Blend565(f[k], o[k], opacity);
        } else {
            for (int32_t k = 0; k < count; ++k) o[k] = Blend565(f[k], o[k], CombineAlpha(m[k], opacity));
        }
    } else {
        for (int32_t k = i; k < j; ++k) {
            const uint32_t a = mask ? CombineAlpha(mask[cols[i] + (k - i)], opacity) : opacity;
            out[k] = Blend565(from[k - i], out[k], a);
        }
    }
}

void RowGeneric(const RowJob& job, int32_t y, int32_t sy) {
    const Converter convert{job.src.Format(), job.dst.Format()};
    const int sb = job.src.BytesPerPixel(), db = job.dst.BytesPerPixel();
    const uint8_t* srcRow = job.src.Row(sy);
    const uint8_t* maskRow = job.req.mask ? job.req.mask->Row(sy) : nullptr;
    uint8_t* out = job.dst.At(job.area.left, y);
    for (int32_t i = 0; i < job.area.Width(); ++i, out += db) {
        const int32_t sx = job.columns[static_cast<size_t>(i)];
        if (sx < 0) continue;
        uint32_t a = job.req.opacity;
        if (maskRow) a = CombineAlpha(maskRow[sx], job.req.opacity);
        if (a == 0) continue;
        const uint32_t value = convert(LoadPixel(srcRow + static_cast<ptrdiff_t>(sx) * sb, sb));
        StorePixel(out, db, a >= 255 ? value : BlendNative(job.dst.Format(), value, LoadPixel(out, db), a));
    }
}

bool Aligned16(const Surface& s) {
    return (reinterpret_cast<uintptr_t>(s.Pixels()) % 2) == 0 && (s.Stride() % 2) == 0;
}

void BlitRow(const RowJob& job, int32_t y, int32_t sy, bool unscaled) {
    if (job.src.Format() == PixelFormat::RGB565 && job.dst.Format() == PixelFormat::RGB565 && Aligned16(job.src) &&
        Aligned16(job.dst)) {
        Row565(job, y, sy, unscaled);
    } else {
        RowGeneric(job, y, sy);
    }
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

    // Source column of each destination column of the area, -1 outside the source.
    std::vector<int32_t> columns(static_cast<size_t>(area.Width()));
    for (int32_t x = area.left; x < area.right; ++x) {
        const int32_t off = x - d.left;
        const int32_t sx = s.left + (stretch ? StretchSource(off, s.Width(), d.Width()) : off);
        columns[static_cast<size_t>(x - area.left)] = (sx >= srcArea.left && sx < srcArea.right) ? sx : -1;
    }
    RowJob job{dst, src, req, columns, area};
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t off = y - d.top;
        const int32_t sy = s.top + (stretch ? StretchSource(off, s.Height(), d.Height()) : off);
        if (sy < srcArea.top || sy >= srcArea.bottom) continue;
        BlitRow(job, y, sy, !stretch);
    }
    return true;
}

}  // namespace gfx
