#include "platform/gfx/Blitter.h"

#include <algorithm>
#include <bit>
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

// One blit cut to what it may touch: destination columns [x0, x1) all take a source
// column, from `columns` when stretched, else sx0 onwards.
struct Job {
    const Surface& dst;
    const Surface& src;
    const BlitRequest& req;
    int32_t x0, x1;
    int32_t sx0;
    const int32_t* columns;
};

// Blends a run of 565 pixels onto another row of the same length that it does not overlap.
// Kept apart so that the compiler widens its loops on their own.
__attribute__((noinline)) void Blend565Run(uint16_t* __restrict out, const uint16_t* __restrict in, const uint8_t* __restrict mask,
                 int32_t count, uint16_t opacity) {
    if (!mask) {
        for (int32_t k = 0; k < count; ++k) out[k] = Blend565(in[k], out[k], opacity);
    } else if (opacity == 255) {
        for (int32_t k = 0; k < count; ++k) out[k] = Blend565(in[k], out[k], mask[k]);
    } else {
        for (int32_t k = 0; k < count; ++k) out[k] = Blend565(in[k], out[k], CombineAlpha8(mask[k], opacity));
    }
}

// Copies rows that do not overlap, 16 bytes at a time: unaligned at both ends, aligned
// stores between (overlapping where they meet), with no library call per row.
void CopyRow(uint8_t* __restrict out, const uint8_t* __restrict in, size_t bytes) {
    if (bytes < 16) {
        std::memcpy(out, in, bytes);
        return;
    }
    std::memcpy(out, in, 16);
    size_t o = 16 - (reinterpret_cast<uintptr_t>(out) & 15);
    for (; o + 64 <= bytes; o += 64) {
        // All loads before the stores, so a store never stalls the next load on the same
        // low address bits.
        uint8_t a[16], b[16], c[16], d[16];
        std::memcpy(a, in + o, 16);
        std::memcpy(b, in + o + 16, 16);
        std::memcpy(c, in + o + 32, 16);
        std::memcpy(d, in + o + 48, 16);
        std::memcpy(out + o, a, 16);
        std::memcpy(out + o + 16, b, 16);
        std::memcpy(out + o + 32, c, 16);
        std::memcpy(out + o + 48, d, 16);
    }
    for (; o + 16 <= bytes; o += 16) std::memcpy(out + o, in + o, 16);
    std::memcpy(out + bytes - 16, in + bytes - 16, 16);
}

// 565 onto 565, the display's everyday case.
void Row565(const Job& job, int32_t y, int32_t sy) {
    const int32_t n = job.x1 - job.x0;
    uint16_t* out = reinterpret_cast<uint16_t*>(job.dst.At(job.x0, y));
    const uint16_t* in = reinterpret_cast<const uint16_t*>(job.src.Row(sy));
    const uint8_t* mask = job.req.mask ? job.req.mask->Row(sy) : nullptr;
    const uint16_t opacity = job.req.opacity;
    if (job.columns) {
        const int32_t* cols = job.columns;
        if (!mask && opacity == 255) {
            // Four pixels to a store.
            int32_t k = 0;
            for (; std::endian::native == std::endian::little && k + 4 <= n; k += 4) {
                const uint64_t v = uint64_t{in[cols[k]]} | (uint64_t{in[cols[k + 1]]} << 16) |
                                   (uint64_t{in[cols[k + 2]]} << 32) | (uint64_t{in[cols[k + 3]]} << 48);
                std::memcpy(out + k, &v, 8);
            }
            for (; k < n; ++k) out[k] = in[cols[k]];
            return;
        }
        for (int32_t k = 0; k < n; ++k) {
            const int32_t sx = cols[k];
            const uint16_t a = mask ? CombineAlpha8(mask[sx], opacity) : opacity;
            out[k] = Blend565(in[sx], out[k], a);
        }
        return;
    }
    const uint16_t* from = in + job.sx0;
    const bool apart = from + n <= out || out + n <= from;
    if (!mask && opacity == 255) {
        if (apart)
            CopyRow(reinterpret_cast<uint8_t*>(out), reinterpret_cast<const uint8_t*>(from), static_cast<size_t>(n) * 2);
        else
            std::memmove(out, from, static_cast<size_t>(n) * 2);
    } else if (apart) {
        Blend565Run(out, from, mask ? mask + job.sx0 : nullptr, n, opacity);
    } else {
        // Within one bitmap, overlapping: pixel by pixel from the left.
        for (int32_t k = 0; k < n; ++k) {
            const uint16_t a = mask ? CombineAlpha8(mask[job.sx0 + k], opacity) : opacity;
            out[k] = Blend565(from[k], out[k], a);
        }
    }
}

void RowGeneric(const Job& job, int32_t y, int32_t sy) {
    const Converter convert{job.src.Format(), job.dst.Format()};
    const int sb = job.src.BytesPerPixel(), db = job.dst.BytesPerPixel();
    const uint8_t* srcRow = job.src.Row(sy);
    const uint8_t* maskRow = job.req.mask ? job.req.mask->Row(sy) : nullptr;
    uint8_t* out = job.dst.At(job.x0, y);
    for (int32_t i = 0; i < job.x1 - job.x0; ++i, out += db) {
        const int32_t sx = job.columns ? job.columns[i] : job.sx0 + i;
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

// True when the two surfaces' pixels share no byte.
bool Apart(const Surface& a, const Surface& b) {
    auto range = [](const Surface& s, uintptr_t& lo, uintptr_t& hi) {
        const auto first = reinterpret_cast<uintptr_t>(s.Row(0));
        const auto last = reinterpret_cast<uintptr_t>(s.Row(s.Height() - 1));
        lo = std::min(first, last);
        hi = std::max(first, last) + static_cast<uintptr_t>(s.Width()) * static_cast<uintptr_t>(s.BytesPerPixel());
    };
    uintptr_t alo, ahi, blo, bhi;
    range(a, alo, ahi);
    range(b, blo, bhi);
    return ahi <= blo || bhi <= alo;
}

// The run [first, last) of [begin, end) whose source index lies in [lo, hi); the source
// index never decreases as the destination index grows.
template <typename SourceOf>
void ValidRun(int32_t begin, int32_t end, int64_t lo, int64_t hi, SourceOf sourceOf, int32_t& first, int32_t& last) {
    first = begin;
    while (first < end && sourceOf(first) < lo) ++first;
    last = end;
    while (last > first && sourceOf(last - 1) >= hi) --last;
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

    auto sourceX = [&](int32_t x) -> int64_t {
        const int64_t off = int64_t{x} - d.left;
        return s.left + (stretch ? StretchSource(static_cast<int32_t>(off), s.Width(), d.Width()) : off);
    };
    auto sourceY = [&](int32_t y) -> int64_t {
        const int64_t off = int64_t{y} - d.top;
        return s.top + (stretch ? StretchSource(static_cast<int32_t>(off), s.Height(), d.Height()) : off);
    };
    // The columns and rows that take a source pixel: one run each.
    int32_t x0, x1, y0, y1;
    if (stretch) {
        ValidRun(area.left, area.right, srcArea.left, srcArea.right, sourceX, x0, x1);
        ValidRun(area.top, area.bottom, srcArea.top, srcArea.bottom, sourceY, y0, y1);
    } else {
        const int64_t dx = int64_t{s.left} - d.left, dy = int64_t{s.top} - d.top;
        x0 = static_cast<int32_t>(std::max<int64_t>(area.left, srcArea.left - dx));
        x1 = static_cast<int32_t>(std::min<int64_t>(area.right, srcArea.right - dx));
        y0 = static_cast<int32_t>(std::max<int64_t>(area.top, srcArea.top - dy));
        y1 = static_cast<int32_t>(std::min<int64_t>(area.bottom, srcArea.bottom - dy));
    }
    if (x0 >= x1 || y0 >= y1) return true;

    std::vector<int32_t> columns;
    if (stretch) {
        columns.resize(static_cast<size_t>(x1 - x0));
        for (int32_t x = x0; x < x1; ++x) columns[static_cast<size_t>(x - x0)] = static_cast<int32_t>(sourceX(x));
    }
    const Job job{dst, src, req, x0, x1, static_cast<int32_t>(sourceX(x0)), stretch ? columns.data() : nullptr};
    const bool fast565 = src.Format() == PixelFormat::RGB565 && dst.Format() == PixelFormat::RGB565 &&
                         Aligned16(src) && Aligned16(dst);
    if (fast565 && !stretch && !req.mask && req.opacity == 255) {
        // Plain copies: rows straight through, nothing looked up per row; rows of one
        // buffer that overlap go through memmove.
        const size_t bytes = static_cast<size_t>(x1 - x0) * 2;
        uint8_t* out = dst.At(x0, y0);
        const uint8_t* in = src.At(job.sx0, static_cast<int32_t>(sourceY(y0)));
        // Whole rows of both buffers, one block each (a full frame): one library copy.
        const size_t block = bytes * static_cast<size_t>(y1 - y0);
        if (static_cast<size_t>(dst.Stride()) == bytes && static_cast<size_t>(src.Stride()) == bytes &&
            (in + block <= out || out + block <= in)) {
            std::memcpy(out, in, block);
            return true;
        }
        for (int32_t y = y0; y < y1; ++y, out += dst.Stride(), in += src.Stride()) {
            if (in + bytes <= out || out + bytes <= in)
                CopyRow(out, in, bytes);
            else
                std::memmove(out, in, bytes);
        }
        return true;
    }
    if (fast565 && stretch && !req.mask && req.opacity == 255 && Apart(src, dst)) {
        // A row stretched from the same source row as the one above is that row again.
        const size_t bytes = static_cast<size_t>(x1 - x0) * 2;
        int32_t previous = -1;
        for (int32_t y = y0; y < y1; ++y) {
            const auto sy = static_cast<int32_t>(sourceY(y));
            if (sy == previous)
                CopyRow(dst.At(x0, y), dst.At(x0, y - 1), bytes);
            else
                Row565(job, y, sy);
            previous = sy;
        }
        return true;
    }
    for (int32_t y = y0; y < y1; ++y) {
        const auto sy = static_cast<int32_t>(sourceY(y));
        if (fast565)
            Row565(job, y, sy);
        else
            RowGeneric(job, y, sy);
    }
    return true;
}

}  // namespace gfx
