// Text output and measurement.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/text/TextRun.h"

namespace platform::gdi {
namespace {

std::shared_ptr<platform::text::FontFace> FaceOf(DcObject& dc) { return dc.font ? dc.font->Face() : nullptr; }

COLORREF Mix(COLORREF over, COLORREF under, uint32_t alpha) {
    COLORREF out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        out |= COLORREF{gfx::BlendChannel((over >> shift) & 0xFF, (under >> shift) & 0xFF, alpha)} << shift;
    }
    return out;
}

// floor(v) for v well inside the 32-bit range (a mask's pixel offsets): the truncation
// stepped down for negative fractions, without the library's general floor.
int32_t FloorToInt(double v) {
    const auto t = static_cast<int32_t>(v);
    return t - (v < t ? 1 : 0);
}

struct Turn {
    double cos = 1, sin = 0;
};

// Counter-clockwise by tenths of a degree; the quarter turns exact.
Turn TurnOf(int32_t escapement) {
    int32_t e = escapement % 3600;
    if (e < 0) e += 3600;
    switch (e) {
        case 0: return Turn{1, 0};
        case 900: return Turn{0, 1};
        case 1800: return Turn{-1, 0};
        case 2700: return Turn{0, -1};
        default: {
            const double a = e * M_PI / 1800.0;
            return Turn{std::cos(a), std::sin(a)};
        }
    }
}

// A run's mask turned by one escapement, in pixels relative to the cell's corner: the
// texel each pixel of the turned cell's box takes, and per row the columns [first, end)
// that take one (a row's texels are a single stretch, u and v being monotonic along it).
// A pixel's texel depends on its offset from the corner alone, so the nine runs of a
// label's halo and text look it up instead of turning every pixel again.
struct TurnedMask {
    bool valid = false;
    int32_t escapement = 0;
    gfx::IntRect box;  // relative to the corner
    std::vector<uint8_t> coverage;
    std::vector<int32_t> first, end;  // per row, relative to box.left
    // Within those, the stretch from the first to the last texel with ink: all a
    // transparent run paints.
    std::vector<int32_t> inkFirst, inkEnd;
};

// Per row of a mask the columns [first, end) from its first to its last texel with ink.
struct MaskInk {
    bool valid = false;
    std::vector<int32_t> first, end;
};

// Empty for a row without ink. Looked for from both ends: the columns between the first
// and the last texel with ink are not read.
void FindInk(const uint8_t* row, int32_t from, int32_t to, int32_t& first, int32_t& end) {
    int32_t a = from;
    while (a < to && row[a] == 0) ++a;
    if (a == to) {
        first = end = from;
        return;
    }
    int32_t b = to;
    while (row[b - 1] == 0) --b;
    first = a;
    end = b;
}

void FindMaskInk(const platform::text::RunMask& mask, MaskInk& ink) {
    ink.first.resize(static_cast<size_t>(mask.height));
    ink.end.resize(static_cast<size_t>(mask.height));
    for (int32_t row = 0; row < mask.height; ++row)
        FindInk(&mask.coverage[static_cast<size_t>(row) * mask.width], 0, mask.width, ink.first[static_cast<size_t>(row)],
                ink.end[static_cast<size_t>(row)]);
    ink.valid = true;
}

void TurnMask(const platform::text::RunMask& mask, const Turn& t, const gfx::IntRect& box, TurnedMask& out) {
    const int32_t width = box.Width(), height = box.Height();
    out.box = box;
    out.coverage.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    out.first.assign(static_cast<size_t>(height), 0);
    out.end.assign(static_cast<size_t>(height), 0);
    out.inkFirst.assign(static_cast<size_t>(height), 0);
    out.inkEnd.assign(static_cast<size_t>(height), 0);
    for (int32_t row = 0; row < height; ++row) {
        // The offsets from the corner as the painter measures them: (px + 0.5) - x is exact.
        const double dy = box.top + row + 0.5;
        uint8_t* line = &out.coverage[static_cast<size_t>(row) * static_cast<size_t>(width)];
        // u and v are linear along the row: only the columns where both can be inside the
        // mask are looked at (a texel of slack each side, the test below decides).
        double lo = 0, hi = width;
        auto narrow = [&](double slope, double offset, double limit) {
            if (std::abs(slope) < 1e-12) {
                if (offset < -1 || offset > limit + 1) hi = lo;
                return;
            }
            double a = (-1 - offset) / slope, b = (limit + 1 - offset) / slope;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, std::floor(a - 0.5) - box.left);
            hi = std::min(hi, std::ceil(b - 0.5) + 1 - box.left);
        };
        narrow(t.cos, -dy * t.sin, mask.width);
        narrow(t.sin, dy * t.cos, mask.height);
        const auto from = static_cast<int32_t>(std::clamp<double>(lo, 0, width));
        const auto to = static_cast<int32_t>(std::clamp<double>(hi, 0, width));
        int32_t first = -1, end = -1;
        for (int32_t col = from; col < to; ++col) {
            const double dx = box.left + col + 0.5;
            const int32_t u = FloorToInt(dx * t.cos - dy * t.sin);
            const int32_t v = FloorToInt(dx * t.sin + dy * t.cos);
            if (u < 0 || v < 0 || u >= mask.width || v >= mask.height) {
                if (first >= 0 && end < 0) end = col;
                continue;
            }
            if (first < 0) first = col;
            line[col] = mask.coverage[static_cast<size_t>(v) * mask.width + u];
        }
        if (first >= 0) {
            const auto r = static_cast<size_t>(row);
            out.first[r] = first;
            out.end[r] = end < 0 ? width : end;
            FindInk(line, out.first[r], out.end[r], out.inkFirst[r], out.inkEnd[r]);
        }
    }
}

// The turned cell's bounding box, relative to its corner.
gfx::IntRect TurnedCell(const platform::text::RunMask& mask, const Turn& t) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& [u, v] : {std::pair<double, double>{double(mask.width), 0.0}, {0.0, double(mask.height)},
                               {double(mask.width), double(mask.height)}}) {
        const double px = u * t.cos + v * t.sin, py = -u * t.sin + v * t.cos;
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    return gfx::IntRect{static_cast<int32_t>(std::floor(minX)), static_cast<int32_t>(std::floor(minY)),
                        static_cast<int32_t>(std::ceil(maxX)), static_cast<int32_t>(std::ceil(maxY))};
}

// Keeps turned as the mask turned by the escapement over local, made again only when either
// changed.
void KeepTurned(const platform::text::RunMask& mask, const Turn& t, const gfx::IntRect& local, int32_t escapement,
                TurnedMask& turned) {
    if (turned.valid && turned.escapement == escapement && turned.box == local) return;
    TurnMask(mask, t, local, turned);
    turned.valid = true;
    turned.escapement = escapement;
}

// Paints a run whose cell's top-left corner is at (x, y), turned about that corner.
void PaintRun(DcObject& dc, Canvas& canvas, const platform::text::RunMask& mask, MaskInk& ink, TurnedMask& turned,
              int32_t x, int32_t y, int32_t escapement, const gfx::IntRect& clip) {
    if (mask.width <= 0 || mask.height <= 0) return;
    const Turn t = TurnOf(escapement);
    const bool opaque = dc.bkMode == kOpaque;
    const uint32_t textNative = canvas.Native(dc.textColour);
    const uint32_t backNative = canvas.Native(dc.bkColour);
    const gfx::IntRect local = TurnedCell(mask, t);
    const gfx::IntRect box{x + local.left, y + local.top, x + local.right, y + local.bottom};
    const gfx::IntRect area = box.Intersect(clip);
    const bool is565 = canvas.Surface().Format() == gfx::PixelFormat::RGB565;
    const gfx::Surface& surface = canvas.Surface();
    auto put = [&](int32_t px, int32_t py, uint8_t cover) {
        if (is565) {
            // The pixel itself, as Canvas::Put and Get reach it for this format.
            if (cover == 0 && !opaque) return;
            uint8_t* p = surface.At(px, py);
            uint16_t out;
            if (cover == 255) {
                out = static_cast<uint16_t>(textNative);
            } else if (cover == 0) {
                out = static_cast<uint16_t>(backNative);
            } else {
                uint16_t under = static_cast<uint16_t>(backNative);
                if (!opaque) std::memcpy(&under, p, 2);
                out = gfx::Blend565(textNative, under, cover);
            }
            std::memcpy(p, &out, 2);
            return;
        }
        if (cover == 255) {
            canvas.Put(px, py, textNative);
        } else if (cover == 0) {
            if (opaque) canvas.Put(px, py, backNative);
        } else if (is565) {
            const uint32_t under = opaque ? backNative : canvas.Get(px, py);
            canvas.Put(px, py, gfx::Blend565(textNative, under, cover));
        } else {
            const COLORREF under = opaque ? dc.bkColour : canvas.ColourOf(canvas.Get(px, py));
            canvas.Put(px, py, canvas.Native(Mix(dc.textColour, under, cover)));
        }
    };
    // Texels [first, end) of a row of coverage onto row py from column first on: the map's
    // labels (transparent RGB565) in a loop of their own, the rest through put.
    const bool transparent565 = is565 && !opaque;
    const auto text = static_cast<uint16_t>(textNative);
    auto paintRow = [&](int32_t py, int32_t first, int32_t end, const uint8_t* texels) {
        if (!transparent565) {
            for (int32_t px = first; px < end; ++px) put(px, py, texels[px - first]);
            return;
        }
        uint8_t* p = surface.At(first, py);
        for (int32_t i = 0; i < end - first; ++i, p += 2) {
            const uint8_t cover = texels[i];
            if (cover == 0) continue;
            uint16_t out = text;
            if (cover != 255) {
                uint16_t under;
                std::memcpy(&under, p, 2);
                out = gfx::Blend565(textNative, under, cover);
            }
            std::memcpy(p, &out, 2);
        }
    };
    if (t.cos == 1) {
        // Unturned: the mask lies on the pixels as it is.
        if (!opaque && !ink.valid && !area.IsEmpty()) FindMaskInk(mask, ink);
        for (int32_t py = area.top; py < area.bottom; ++py) {
            const auto r = static_cast<size_t>(py - y);
            const uint8_t* row = &mask.coverage[r * mask.width];
            const int32_t first = opaque ? area.left : std::max(area.left, x + ink.first[r]);
            const int32_t end = opaque ? area.right : std::min(area.right, x + ink.end[r]);
            if (first < end) paintRow(py, first, end, row + (first - x));
        }
        canvas.Touch(area);
        return;
    }
    if (!area.IsEmpty()) KeepTurned(mask, t, local, escapement, turned);
    for (int32_t py = area.top; py < area.bottom; ++py) {
        const auto row = static_cast<size_t>(py - box.top);
        const int32_t first = std::max(area.left, box.left + (opaque ? turned.first : turned.inkFirst)[row]);
        const int32_t end = std::min(area.right, box.left + (opaque ? turned.end : turned.inkEnd)[row]);
        const uint8_t* line = &turned.coverage[row * static_cast<size_t>(local.Width())];
        if (first < end) paintRow(py, first, end, line + (first - box.left));
    }
    canvas.Touch(area);
}

// The halo's runs one pixel around the text, in the order HaloTextOut gives, then the text.
constexpr int kHaloRuns = 9;
constexpr int32_t kHaloDx[kHaloRuns] = {-1, -1, -1, 0, 0, 1, 1, 1, 0};
constexpr int32_t kHaloDy[kHaloRuns] = {-1, 0, 1, -1, 1, -1, 0, 1, 0};
// What a pixel of a halo plan needs: the text's cover over the halo colour, or all nine
// blends.
constexpr uint8_t kHaloFull = 1, kHaloMixed = 2;
// What the nine runs make of a pixel of a halo plan's box: nothing, the halo colour, the
// text colour, or a blend (a special pixel of the plan's list).
constexpr uint8_t kCodeKeep = 0, kCodeHalo = 1, kCodeText = 2, kCodeSpecial = 3;
// The largest box a halo plan is made for; a larger text takes the nine runs one by one.
constexpr int64_t kHaloPlanPixels = int64_t{1} << 18;

// A run with its halo as the nine runs lay it on the pixels, for one escapement: the turned
// cell's box grown by the halo (relative to the corner) with a code per pixel and, per row,
// the columns from the first to the last pixel some run reaches; then, row by row, the
// special pixels (a text cover between none and full, or halo runs that only partly cover),
// each with its kind and the text's cover; the eight halo covers of each mixed one follow
// in the same order.
struct HaloPixel {
    uint32_t column;  // from box.left
    uint8_t kind;
    uint8_t textCover;
};
struct HaloPlan {
    bool valid = false;
    int32_t escapement = 0;
    gfx::IntRect box;
    std::vector<uint8_t> codes;               // per pixel of the box, row by row
    std::vector<int32_t> codeFirst, codeEnd;  // per row, from box.left
    std::vector<HaloPixel> pixels;
    std::vector<uint8_t> haloCovers;
    std::vector<uint32_t> rowStart;  // per row and one more: its first pixel
    std::vector<uint32_t> rowMixed;  // per row: the mixed pixels before it
};

// Runs' masks kept from call to call and from frame to frame: the map draws hundreds of
// labels a frame, each nine times over for its halo, and the next frame mostly the same
// texts at the same angles. A mask depends only on the face, the text and its underline and
// strike-out, and its turned copy only on the escapement, so a kept one paints the very
// pixels a fresh one would. More entries than a frame's labels: a frame's texts come round
// in the same order, which would empty any smaller cache in turn.
struct KeptRun {
    std::weak_ptr<platform::text::FontFace> face;  // never keeps a face alive
    std::u16string text;
    uint64_t hash = 0;
    bool underline = false, strikeOut = false;
    platform::text::RunMask mask;
    MaskInk ink;        // of mask
    TurnedMask turned;  // of mask
    HaloPlan halo;      // of mask
};
constexpr size_t kKeptRuns = 256;
struct RunCache {
    std::vector<KeptRun> runs = std::vector<KeptRun>(kKeptRuns);
    size_t last = 0;  // the entry of the last call
    size_t next = 0;  // the entry made next (round robin)
    // Laid out afresh for each text drawn or measured; its storage stays.
    platform::text::TextRun run;
    std::vector<int32_t> units;
};
// Reached through a call of its own, so that the painting loops hold a plain reference
// rather than asking the shared library's thread-local storage again and again.
[[gnu::noinline]] RunCache& TheRunCache() {
    thread_local RunCache cache;
    return cache;
}

// The plan of k's mask at one escapement, from the texels PaintRun would take.
void MakeHaloPlan(KeptRun& k, const Turn& t, const gfx::IntRect& local, int32_t escapement) {
    const platform::text::RunMask& mask = k.mask;
    const uint8_t* coverage;
    size_t stride;
    const int32_t* inkFirst;
    const int32_t* inkEnd;
    if (t.cos == 1) {
        if (!k.ink.valid) FindMaskInk(mask, k.ink);
        coverage = mask.coverage.data();
        stride = static_cast<size_t>(mask.width);
        inkFirst = k.ink.first.data();
        inkEnd = k.ink.end.data();
    } else {
        KeepTurned(mask, t, local, escapement, k.turned);
        coverage = k.turned.coverage.data();
        stride = static_cast<size_t>(local.Width());
        inkFirst = k.turned.inkFirst.data();
        inkEnd = k.turned.inkEnd.data();
    }
    // The texel run i lays on the pixel at (px, py) from the corner, 0 outside its ink.
    const int32_t rows = local.Height();
    auto texel = [&](int i, int32_t px, int32_t py) -> uint8_t {
        const int32_t r = py - kHaloDy[i] - local.top, c = px - kHaloDx[i] - local.left;
        if (r < 0 || r >= rows) return 0;
        if (c < inkFirst[r] || c >= inkEnd[r]) return 0;
        return coverage[static_cast<size_t>(r) * stride + static_cast<size_t>(c)];
    };
    HaloPlan& plan = k.halo;
    plan.box = gfx::IntRect{local.left - 1, local.top - 1, local.right + 1, local.bottom + 1};
    const int32_t width = plan.box.Width(), height = plan.box.Height();
    plan.codes.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kCodeKeep);
    plan.codeFirst.assign(static_cast<size_t>(height), 0);
    plan.codeEnd.assign(static_cast<size_t>(height), 0);
    plan.pixels.clear();
    plan.haloCovers.clear();
    plan.rowStart.assign(static_cast<size_t>(height) + 1, 0);
    plan.rowMixed.assign(static_cast<size_t>(height), 0);
    for (int32_t row = 0; row < height; ++row) {
        const auto r = static_cast<size_t>(row);
        plan.rowStart[r] = static_cast<uint32_t>(plan.pixels.size());
        plan.rowMixed[r] = static_cast<uint32_t>(plan.haloCovers.size() / (kHaloRuns - 1));
        uint8_t* codes = plan.codes.data() + r * static_cast<size_t>(width);
        int32_t first = -1, end = 0;
        for (int32_t col = 0; col < width; ++col) {
            const int32_t px = plan.box.left + col, py = plan.box.top + row;
            uint8_t covers[kHaloRuns];
            bool any = false, full = false;
            for (int i = 0; i < kHaloRuns; ++i) {
                covers[i] = texel(i, px, py);
                any = any || covers[i] != 0;
                full = full || (i + 1 < kHaloRuns && covers[i] == 255);
            }
            if (!any) continue;
            if (first < 0) first = col;
            end = col + 1;
            const uint8_t cover = covers[kHaloRuns - 1];
            if (full && (cover == 0 || cover == 255)) {
                codes[col] = cover == 0 ? kCodeHalo : kCodeText;
                continue;
            }
            codes[col] = kCodeSpecial;
            plan.pixels.push_back(HaloPixel{static_cast<uint32_t>(col), full ? kHaloFull : kHaloMixed, cover});
            if (!full) plan.haloCovers.insert(plan.haloCovers.end(), covers, covers + kHaloRuns - 1);
        }
        if (first >= 0) {
            plan.codeFirst[r] = first;
            plan.codeEnd[r] = end;
        }
    }
    plan.rowStart[static_cast<size_t>(height)] = static_cast<uint32_t>(plan.pixels.size());
    plan.valid = true;
    plan.escapement = escapement;
}

uint64_t RunHash(const platform::text::FontFace* face, const char16_t* text, size_t count, bool underline,
                 bool strikeOut) {
    uint64_t h = 1469598103934665603ull ^ reinterpret_cast<uintptr_t>(face);
    h = (h ^ (underline ? 1u : 0u) ^ (strikeOut ? 2u : 0u)) * 1099511628211ull;
    for (size_t i = 0; i < count; ++i) h = (h ^ text[i]) * 1099511628211ull;
    return h;
}

bool Holds(const KeptRun& k, uint64_t hash, const std::shared_ptr<platform::text::FontFace>& face,
           const char16_t* text, size_t count, bool underline, bool strikeOut) {
    return k.hash == hash && k.underline == underline && k.strikeOut == strikeOut && k.text.size() == count &&
           std::equal(text, text + count, k.text.begin()) && !k.face.expired() && k.face.lock() == face;
}

// The kept run of a text in the DC's font, made when it is not kept.
KeptRun& RunOf(DcObject& dc, const std::shared_ptr<platform::text::FontFace>& face, const char16_t* text,
               size_t count) {
    const LogFont& log = dc.font->log;
    const bool underline = log.lfUnderline != 0, strikeOut = log.lfStrikeOut != 0;
    RunCache& cache = TheRunCache();
    const uint64_t hash = RunHash(face.get(), text, count, underline, strikeOut);
    size_t at = cache.last;
    if (!Holds(cache.runs[at], hash, face, text, count, underline, strikeOut)) {
        at = kKeptRuns;
        for (size_t i = 0; i < kKeptRuns; ++i)
            if (Holds(cache.runs[i], hash, face, text, count, underline, strikeOut)) {
                at = i;
                break;
            }
    }
    if (at == kKeptRuns) {
        at = cache.next;
        cache.next = (cache.next + 1) % kKeptRuns;
        KeptRun& k = cache.runs[at];
        cache.run.Layout(*face, text, count);
        cache.run.Rasterize(underline, strikeOut, k.mask);
        k.face = face;
        k.text.assign(text, count);
        k.hash = hash;
        k.underline = underline;
        k.strikeOut = strikeOut;
        k.ink.valid = false;
        k.turned.valid = false;
        k.halo.valid = false;
    }
    cache.last = at;
    return cache.runs[at];
}

bool DrawLine(DcObject& dc, Canvas& canvas, const std::shared_ptr<platform::text::FontFace>& face,
              const char16_t* text, size_t count, int32_t x, int32_t y, const gfx::IntRect& clip) {
    KeptRun& k = RunOf(dc, face, text, count);
    PaintRun(dc, canvas, k.mask, k.ink, k.turned, x, y, dc.font->log.lfEscapement, clip);
    return true;
}

// A pixel some halo runs partly cover: their blends of the halo colour over it in the
// order the runs come, then the text's cover. Out of the row loop, which meets mostly
// pixels a halo run covers fully and keeps its pointers in registers so.
[[gnu::noinline]] uint16_t MixHaloPixel(uint16_t under, const uint8_t* covers, uint8_t textCover,
                                        const gfx::SolidBlend565& halo, const gfx::SolidBlend565& text,
                                        uint16_t textPixel) {
    uint16_t out = under;
    for (int i = 0; i + 1 < kHaloRuns; ++i)
        if (covers[i] != 0) out = halo(out, covers[i]);
    if (textCover == 255) return textPixel;
    return textCover != 0 ? text(out, textCover) : out;
}

// A row of a halo plan's codes onto n pixels: the halo and the text colour where the codes
// say so, every other pixel as it was (the special ones are blended after). Eight pixels
// at a time: a label's row is a long mix of the two colours with no pattern a branch could
// learn.
void PaintCodes(uint8_t* pixels, const uint8_t* codes, int32_t n, uint16_t halo, uint16_t text) {
    using Lanes = uint16_t __attribute__((vector_size(16)));
    using Codes = uint8_t __attribute__((vector_size(8)));
    const Lanes haloLanes = Lanes{} + halo, textLanes = Lanes{} + text;
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        Codes c8;
        std::memcpy(&c8, codes + i, sizeof c8);
        const Lanes c = __builtin_convertvector(c8, Lanes);
        const auto isHalo = reinterpret_cast<Lanes>(c == kCodeHalo);
        const auto isText = reinterpret_cast<Lanes>(c == kCodeText);
        Lanes d;
        std::memcpy(&d, pixels + 2 * i, sizeof d);
        d = (d & ~(isHalo | isText)) | (haloLanes & isHalo) | (textLanes & isText);
        std::memcpy(pixels + 2 * i, &d, sizeof d);
    }
    for (; i < n; ++i) {
        if (codes[i] != kCodeHalo && codes[i] != kCodeText) continue;
        const uint16_t out = codes[i] == kCodeHalo ? halo : text;
        std::memcpy(pixels + 2 * i, &out, 2);
    }
}

// The nine runs of a halo and its text onto a transparent RGB565 canvas, each pixel read
// and written at most once, from the run's kept plan: a pixel no run reaches keeps its
// value; a pixel some halo run covers fully is the halo colour from then on (a halo blend
// over it leaves it), so only the text's cover is left to apply; the rest make their blends
// in the order the nine runs would. The pixels are those of nine PaintRun calls. t is the
// escapement's turn and local the mask's turned cell.
void PaintHaloRun(Canvas& canvas, KeptRun& k, const Turn& t, const gfx::IntRect& local, int32_t x, int32_t y,
                  int32_t escapement, const gfx::IntRect& clip, uint16_t halo, uint16_t text) {
    const platform::text::RunMask& mask = k.mask;
    if (mask.width <= 0 || mask.height <= 0) return;
    gfx::IntRect areas[kHaloRuns];
    gfx::IntRect all;
    for (int i = 0; i < kHaloRuns; ++i) {
        const int32_t cx = x + kHaloDx[i], cy = y + kHaloDy[i];
        areas[i] = gfx::IntRect{cx + local.left, cy + local.top, cx + local.right, cy + local.bottom}.Intersect(clip);
        all = Canvas::Union(all, areas[i]);
    }
    if (!all.IsEmpty()) {
        HaloPlan& plan = k.halo;
        if (!plan.valid || plan.escapement != escapement) MakeHaloPlan(k, t, local, escapement);
        const gfx::SolidBlend565 haloBlend(halo), textBlend(text);
        const gfx::Surface& surface = canvas.Surface();
        const int32_t left = x + plan.box.left;
        const auto stride = static_cast<size_t>(plan.box.Width());
        // Columns of the plan's box within the area, as unsigned offsets from its left edge.
        const auto from = static_cast<uint32_t>(all.left - left), width = static_cast<uint32_t>(all.Width());
        for (int32_t py = all.top; py < all.bottom; ++py) {
            const auto row = static_cast<size_t>(py - (y + plan.box.top));
            uint8_t* pixels = surface.At(all.left, py);
            const int32_t first = std::max(plan.codeFirst[row], static_cast<int32_t>(from));
            const int32_t end = std::min(plan.codeEnd[row], static_cast<int32_t>(from + width));
            if (first < end)
                PaintCodes(pixels + 2 * static_cast<size_t>(first - static_cast<int32_t>(from)),
                           plan.codes.data() + row * stride + static_cast<size_t>(first), end - first, halo, text);
            const uint8_t* mixed = plan.haloCovers.data() + size_t{plan.rowMixed[row]} * (kHaloRuns - 1);
            const HaloPixel* last = plan.pixels.data() + plan.rowStart[row + 1];
            for (const HaloPixel* e = plan.pixels.data() + plan.rowStart[row]; e != last; ++e) {
                const uint8_t* own = mixed;
                const bool isMixed = e->kind == kHaloMixed;
                if (isMixed) mixed += kHaloRuns - 1;
                if (e->column - from >= width) continue;
                uint8_t* at = pixels + 2 * size_t{e->column - from};
                uint16_t out;
                if (!isMixed) {
                    out = textBlend(halo, e->textCover);
                } else {
                    std::memcpy(&out, at, 2);
                    out = MixHaloPixel(out, own, e->textCover, haloBlend, textBlend, text);
                }
                std::memcpy(at, &out, 2);
            }
        }
    }
    for (const gfx::IntRect& area : areas) canvas.Touch(area);
}

size_t Length(const char16_t* text, int count) {
    if (count >= 0) return static_cast<size_t>(count);
    size_t n = 0;
    while (text[n]) ++n;
    return n;
}

// "&x" shows as "x" and "&&" as "&" unless prefixes are off.
std::u16string WithoutPrefixes(const char16_t* text, size_t count) {
    std::u16string out;
    for (size_t i = 0; i < count; ++i) {
        if (text[i] == u'&' && i + 1 < count) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace

bool ExtTextOut(HDC dc, int32_t x, int32_t y, uint32_t, const Rect*, const char16_t* text, uint32_t count,
                const int32_t*) {
    auto d = FindDc(dc);
    if (!d || (!text && count > 0)) return false;
    if (count == 0) return true;
    auto face = FaceOf(*d);
    if (!face) return false;
    Canvas canvas(*d);
    if (!canvas.IsValid()) return false;
    return DrawLine(*d, canvas, face, text, count, x, y, canvas.Clip());
}

bool HaloTextOut(HDC dc, int32_t x, int32_t y, const char16_t* text, uint32_t count, COLORREF halo) {
    auto d = FindDc(dc);
    if (!d || (!text && count > 0)) return false;
    if (count == 0) return true;
    auto face = FaceOf(*d);
    if (!face) return false;
    Canvas canvas(*d);
    if (!canvas.IsValid()) return false;
    halo &= 0xFFFFFF;
    KeptRun& k = RunOf(*d, face, text, count);
    const int32_t escapement = d->font->log.lfEscapement;
    if (canvas.Surface().Format() == gfx::PixelFormat::RGB565 && d->bkMode != kOpaque) {
        const Turn t = TurnOf(escapement);
        const gfx::IntRect cell = TurnedCell(k.mask, t);
        // A plan takes several bytes a pixel: a label's text, not a page of it.
        if ((int64_t{cell.Width()} + 2) * (int64_t{cell.Height()} + 2) <= kHaloPlanPixels) {
            PaintHaloRun(canvas, k, t, cell, x, y, escapement, canvas.Clip(),
                         static_cast<uint16_t>(canvas.Native(halo)), static_cast<uint16_t>(canvas.Native(d->textColour)));
            return true;
        }
    }
    // The nine runs one by one, from the one kept run.
    const COLORREF textColour = d->textColour;
    d->textColour = halo;
    for (int i = 0; i + 1 < kHaloRuns; ++i)
        PaintRun(*d, canvas, k.mask, k.ink, k.turned, x + kHaloDx[i], y + kHaloDy[i], escapement, canvas.Clip());
    d->textColour = textColour;
    PaintRun(*d, canvas, k.mask, k.ink, k.turned, x, y, escapement, canvas.Clip());
    return true;
}

int DrawTextW(HDC dc, const char16_t* text, int count, Rect* rect, uint32_t format) {
    auto d = FindDc(dc);
    if (!d || !text || !rect) return 0;
    auto face = FaceOf(*d);
    if (!face) return 0;
    const size_t length = Length(text, count);
    std::u16string content = (format & kDtNoPrefix) ? std::u16string(text, length) : WithoutPrefixes(text, length);
    std::vector<std::pair<size_t, size_t>> lines;
    if (format & kDtSingleLine) {
        std::erase_if(content, [](char16_t c) { return c == u'\r' || c == u'\n'; });
        lines.emplace_back(0, content.size());
    } else {
        lines = platform::text::TextRun::Lines(content.data(), content.size());
    }
    const int32_t lineHeight = face->Metrics().height;
    std::vector<int32_t> widths;
    int32_t widest = 0;
    for (const auto& [first, end] : lines) {
        widths.push_back(platform::text::TextRun(*face, content.data() + first, end - first).Width());
        widest = std::max(widest, widths.back());
    }
    const int32_t height = lineHeight * static_cast<int32_t>(lines.size());
    if (format & kDtCalcRect) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    Canvas canvas(*d);
    if (!canvas.IsValid()) return 0;
    gfx::IntRect clip = canvas.Clip();
    if (!(format & kDtNoClip)) clip = clip.Intersect(gfx::IntRect{rect->left, rect->top, rect->right, rect->bottom});
    int32_t y = rect->top;
    if (format & kDtSingleLine) {
        if (format & kDtVCenter) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        if (format & kDtBottom) y = rect->bottom - lineHeight;
    }
    for (size_t i = 0; i < lines.size(); ++i, y += lineHeight) {
        int32_t x = rect->left;
        if (format & kDtCenter) x = rect->left + (rect->right - rect->left - widths[i]) / 2;
        if (format & kDtRight) x = rect->right - widths[i];
        DrawLine(*d, canvas, face, content.data() + lines[i].first, lines[i].second - lines[i].first, x, y, clip);
    }
    return height;
}

bool GetTextExtentExPoint(HDC dc, const char16_t* text, int count, int maxExtent, int* fit, int* extents,
                          Size* size) {
    auto d = FindDc(dc);
    if (!d || count < 0 || (!text && count > 0)) return false;
    auto face = FaceOf(*d);
    if (!face) return false;
    RunCache& cache = TheRunCache();
    platform::text::TextRun& run = cache.run;
    run.Layout(*face, text, static_cast<size_t>(count));
    // The extents per unit only when asked for: the map measures hundreds of labels a frame.
    std::vector<int32_t>& units = cache.units;
    if (extents || fit) run.UnitExtents(units);
    if (extents) std::copy(units.begin(), units.end(), extents);
    if (fit) {
        int n = 0;
        while (n < count && units[static_cast<size_t>(n)] <= maxExtent) ++n;
        *fit = n;
    }
    if (size) *size = Size{run.Width(), face->Metrics().height};
    return true;
}

bool GetTextMetricsW(HDC dc, TextMetricW* out) {
    auto d = FindDc(dc);
    if (!d || !out) return false;
    auto face = FaceOf(*d);
    if (!face) return false;
    const platform::text::FontMetrics& m = face->Metrics();
    *out = TextMetricW{};
    out->tmHeight = m.height;
    out->tmAscent = m.ascent;
    out->tmDescent = m.descent;
    out->tmInternalLeading = m.internalLeading;
    out->tmExternalLeading = m.externalLeading;
    out->tmAveCharWidth = m.averageCharWidth;
    out->tmMaxCharWidth = m.maxCharWidth;
    out->tmWeight = m.weight;
    out->tmDigitizedAspectX = out->tmDigitizedAspectY = 96;
    out->tmFirstChar = 0x20;
    out->tmLastChar = 0xFFFD;
    out->tmDefaultChar = u'?';
    out->tmBreakChar = u' ';
    out->tmItalic = m.italic ? 1 : 0;
    out->tmUnderlined = d->font->log.lfUnderline;
    out->tmStruckOut = d->font->log.lfStrikeOut;
    return true;
}

}  // namespace platform::gdi
