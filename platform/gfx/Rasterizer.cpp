#include "platform/gfx/Rasterizer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/gfx/SpanPainter.h"
#include "platform/gfx/Surface.h"

namespace gfx {
namespace {

// The anti-aliased fill works in 1/256 pixel with pixel edges on whole numbers.
constexpr int kCellShift = 8;
constexpr int64_t kCellOne = 1 << kCellShift;
// Cells of one band of rows: enough for a full screen at once, bounded for huge clips.
constexpr int64_t kBandCells = 1 << 19;
// Full runs at least this long are painted as spans rather than as coverage.
constexpr int32_t kSolidRun = 8;

// 16.16 pixel-centre coordinates to 24.8 with pixel edges on whole numbers.
int64_t ToCellUnits(int64_t v) { return (v + 32768) >> (16 - kCellShift); }

int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if (n % d < 0) --q;
    return q;
}

// Winding over a pixel, in 1/(2 * 256 * 256) of its area, to 0..255; more than one winding
// counts as one.
uint8_t CellAlpha(int64_t v) {
    const int64_t a = v < 0 ? -v : v;
    if (a >= 2 * kCellOne * kCellOne) return 255;
    return static_cast<uint8_t>((a * 255 + kCellOne * kCellOne) >> (2 * kCellShift + 1));
}

// Smallest integer k with k * d >= n, for d > 0; 64-bit division when both fit.
int64_t CeilDiv(__int128 n, __int128 d) {
    if (n >= INT64_MIN && n <= INT64_MAX && d <= INT64_MAX) {
        const int64_t n64 = static_cast<int64_t>(n), d64 = static_cast<int64_t>(d);
        int64_t q = n64 / d64;
        if (q * d64 < n64) ++q;
        return q;
    }
    __int128 q = n / d;
    if (q * d < n) ++q;
    return static_cast<int64_t>(q);
}

// count >= 1 pixels of one colour (repeated in all four lanes of c4) from p, in two
// overlapping stores of 16, 8, 4 or 2 bytes: the insides of thin strokes, mostly under eight
// pixels, take no loop and no tail.
[[gnu::always_inline]] inline void FillStretch565(uint8_t* p, int32_t count, uint64_t c4) {
    const ptrdiff_t bytes = 2 * static_cast<ptrdiff_t>(count);
    if (count >= 8) {
        uint8_t* const last = p + bytes - 16;
        for (; p < last; p += 16) {
            std::memcpy(p, &c4, 8);
            std::memcpy(p + 8, &c4, 8);
        }
        std::memcpy(last, &c4, 8);
        std::memcpy(last + 8, &c4, 8);
    } else if (count >= 4) {
        std::memcpy(p, &c4, 8);
        std::memcpy(p + bytes - 8, &c4, 8);
    } else if (count >= 2) {
        const auto c2 = static_cast<uint32_t>(c4);
        std::memcpy(p, &c2, 4);
        std::memcpy(p + bytes - 4, &c2, 4);
    } else {
        const auto c = static_cast<uint16_t>(c4);
        std::memcpy(p, &c, 2);
    }
}

// count pixels from p blended with one colour at one alpha: Blend565's 16-bit steps widen
// into vector steps here, several pixels at a time.
void BlendStretch565(uint8_t* p, int32_t count, uint16_t colour, uint8_t alpha) {
    for (int32_t i = 0; i < count; ++i) {
        uint16_t d;
        std::memcpy(&d, p + 2 * static_cast<ptrdiff_t>(i), 2);
        d = Blend565(colour, d, alpha);
        std::memcpy(p + 2 * static_cast<ptrdiff_t>(i), &d, 2);
    }
}

// The solid sweep's blends of its touched cells' pixels, kept by alpha and a hash of the
// colour and the pixel under it: those two in an entry's low 32 bits, the blend above.
// Strokes cross the same few colours (the ground, the casing under a road's inner line) at
// the same alphas again and again, so nearly every blend is found here rather than worked
// out. A zeroed entry holds black over black, which is right too, so every entry is always
// valid. One set per thread, made on its first fill.
constexpr int kBlendMemoHashBits = 4;
struct BlendMemo {
    uint64_t entries[256 << kBlendMemoHashBits];
};
// Out of line: inlined, the compiler looked the thread's copy up again for every pixel.
[[gnu::noinline]] uint64_t* BlendMemoEntries() {
    static thread_local std::unique_ptr<BlendMemo> memo;
    if (!memo) memo = std::make_unique<BlendMemo>();
    return memo->entries;
}

// A row piece over two cells or more (ex0 != ex1), from (x0, fy0) to (x1, fy1): the height
// it spans in each cell and its area, handed to add(column, cover, area).
template <class AddCell>
[[gnu::always_inline]] inline void SplitRow(int64_t x0, int32_t fy0, int64_t x1, int32_t fy1, int dir, AddCell&& add) {
    int64_t ex0 = x0 >> kCellShift;
    const int64_t ex1 = x1 >> kCellShift;
    const int32_t fx0 = static_cast<int32_t>(x0 & (kCellOne - 1)), fx1 = static_cast<int32_t>(x1 & (kCellOne - 1));
    int64_t dx = x1 - x0;
    const int64_t dy = fy1 - fy0;
    int64_t p;
    int32_t first, incr;
    if (dx > 0) {
        p = (kCellOne - fx0) * dy;
        first = static_cast<int32_t>(kCellOne);
        incr = 1;
    } else {
        p = fx0 * dy;
        first = 0;
        incr = -1;
        dx = -dx;
    }
    p += dx / 2;
    int64_t h = p / dx, mod = p % dx;
    add(ex0, dir * static_cast<int32_t>(h), dir * static_cast<int32_t>(h) * (fx0 + first));
    int64_t y = fy0 + h;
    ex0 += incr;
    if (ex0 != ex1) {
        p = kCellOne * dy;
        const int64_t lift = p / dx, rem = p % dx;
        mod -= dx;
        do {
            h = lift;
            mod += rem;
            if (mod >= 0) {
                mod -= dx;
                ++h;
            }
            add(ex0, dir * static_cast<int32_t>(h), dir * static_cast<int32_t>(h * kCellOne));
            y += h;
            ex0 += incr;
        } while (ex0 != ex1);
    }
    h = fy1 - y;
    add(ex1, dir * static_cast<int32_t>(h), dir * static_cast<int32_t>(h) * (fx1 + static_cast<int32_t>(kCellOne) - first));
}

// The anti-aliased fill's coverage cells over a band of rows of the shapes' box: a dense
// grid with the columns each row touched, so that a row's sweep stays near its edges. Sums
// are in 1/256 pixel: cover is the height an edge spans in the cell (signed by its
// direction), area that height times the sum of the x offsets where it enters and leaves.
// (Kept out of the class so that its many small steps are direct calls.)
class CellGrid {
public:
    struct Band {
        int32_t left, right;  // pixel columns of the grid
        int32_t top, bottom;  // pixel rows
    };
    // Words of the touched bits per row.
    static size_t RowWords(int64_t width) { return static_cast<size_t>((width + 63) / 64); }
    // general: every edge through the clipped walk, the tests' reference for the inside one.
    CellGrid(RasterCell* cells, int32_t* first, int32_t* last, uint64_t* touched, const Band& band, bool general)
        : cells_(cells), first_(first), last_(last), touched_(touched),
          words_(RowWords(band.right - band.left)), band_(band), general_(general) {}
    // An edge in 16.16 pixel-centre coordinates, y0 < y1, dir its direction.
    [[gnu::always_inline]] inline void AddEdge(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir);
    // The same for an edge known to lie inside the band and the grid.
    [[gnu::always_inline]] void AddInsideEdge(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir) {
        const int64_t l = int64_t{band_.left} << kCellShift;
        InsideLine(ToCellUnits(x0) - l, ToCellUnits(y0), ToCellUnits(x1) - l, ToCellUnits(y1), dir);
    }
    // Paints the band and leaves the cells empty again.
    void Sweep(uint8_t* coverage, SpanPainter& painter);
    // The same for a solid RGB565 painter, writing the pixels as it goes.
    void SweepSolid565(SpanPainter& painter);

private:
    // An edge in cell units that leaves the band or the grid.
    void AddClippedEdge(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir);
    // Where a row's cells go. An edge wholly inside the grid goes through InsideLine: columns
    // from the grid's left, the row's pointers stepped from row to row, its first and last
    // column and touched bits set once for all the cells of a row piece. A clipped one goes
    // through Line to ClippedRow, whose cells are tested against the grid's sides one by one.
    class ClippedRow;
    // A row's cells, touched bits and first and last column, stepped on from row to row.
    struct RowAt {
        RasterCell* cells;
        uint64_t* touched;
        int32_t* first;
        int32_t* last;
    };
    [[gnu::always_inline]] inline void InsideLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir);
    [[gnu::always_inline]] inline void InsideRow(const RowAt& at, int64_t x0, int32_t fy0, int64_t x1, int32_t fy1, int dir);
    template <class Cells>
    [[gnu::always_inline]] inline void Line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir);
    template <class Cells>
    [[gnu::always_inline]] inline void Row(int32_t row, int64_t x0, int32_t fy0, int64_t x1, int32_t fy1, int dir);
    [[gnu::always_inline]] inline void Add(int64_t column, int32_t row, int32_t cover, int32_t area);

    // A cell's cover beside its area: the two are read and written together.
    RasterCell* cells_;
    int32_t* first_;
    int32_t* last_;
    // A bit per cell an edge reached: between two of them a row's coverage stays the same,
    // so the solid sweep skips or fills the stretch at once. All clear between fills.
    uint64_t* touched_;
    size_t words_;
    Band band_;
    bool general_;
};

class CellGrid::ClippedRow {
public:
    [[gnu::always_inline]] ClippedRow(CellGrid& grid, int32_t row, int64_t, int64_t) : grid_(grid), row_(row) {}
    [[gnu::always_inline]] void Add(int64_t column, int32_t cover, int32_t area) { grid_.Add(column, row_, cover, area); }

private:
    CellGrid& grid_;
    int32_t row_;
};

// The edge cut to the band's rows and columns: what lies left of the grid winds the whole
// row from its first column on, so it goes down that column's left side; what lies right
// of it paints nothing.
[[gnu::always_inline]] inline void CellGrid::AddEdge(int64_t ex0, int64_t ey0, int64_t ex1, int64_t ey1, int dir) {
    const Band& band = band_;
    int64_t x0 = ToCellUnits(ex0), y0 = ToCellUnits(ey0), x1 = ToCellUnits(ex1), y1 = ToCellUnits(ey1);
    const int64_t top = int64_t{band.top} << kCellShift, bottom = int64_t{band.bottom} << kCellShift;
    if (y0 >= y1 || y1 <= top || y0 >= bottom) return;
    if (y0 < top || y1 > bottom) {
        const int64_t dx = x1 - x0, dy = y1 - y0;
        if (y0 < top) {
            x0 += FloorDiv((top - y0) * dx, dy);
            y0 = top;
        }
        if (y1 > bottom) {
            x1 = x0 + FloorDiv((bottom - y0) * (x1 - x0), y1 - y0);
            y1 = bottom;
        }
    }
    const int64_t l = int64_t{band.left} << kCellShift, r = int64_t{band.right} << kCellShift;
    // Wholly inside the grid, as nearly every edge is: straight into the cells. The rest is
    // out of line, so that this path keeps its values in registers.
    if (x0 >= l && x1 >= l && x0 < r && x1 < r && !general_) {
        InsideLine(x0 - l, y0, x1 - l, y1, dir);
        return;
    }
    AddClippedEdge(x0, y0, x1, y1, dir);
}

// An edge already cut to the band's rows, reaching past the grid's sides.
[[gnu::noinline]] void CellGrid::AddClippedEdge(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir) {
    const Band& band = band_;
    const int64_t l = int64_t{band.left} << kCellShift, r = int64_t{band.right} << kCellShift;
    if (x0 >= r && x1 >= r) return;
    if (x0 >= l && x1 >= l && x0 < r && x1 < r) {
        // Only the general path comes here with an edge inside the grid.
        Line<ClippedRow>(x0, y0, x1, y1, dir);
        return;
    }
    // Pieces between the heights where the edge crosses the grid's sides.
    int64_t cuts[4] = {y0, y0, y0, y1};
    int n = 1;
    for (const int64_t side : {l, r})
        if ((x0 < side) != (x1 < side)) cuts[n++] = y0 + FloorDiv((side - x0) * (y1 - y0), x1 - x0);
    std::sort(cuts + 1, cuts + n);
    cuts[n] = y1;
    for (int i = 0; i < n; ++i) {
        const int64_t ya = std::clamp(cuts[i], y0, y1), yb = std::clamp(cuts[i + 1], y0, y1);
        if (ya >= yb) continue;
        const int64_t xa = x0 + FloorDiv((ya - y0) * (x1 - x0), y1 - y0);
        const int64_t xb = x0 + FloorDiv((yb - y0) * (x1 - x0), y1 - y0);
        const int64_t mid = xa + (xb - xa) / 2;
        if (mid >= r) continue;
        if (mid < l)
            Line<ClippedRow>(l, ya, l, yb, dir);
        else
            Line<ClippedRow>(std::clamp(xa, l, r), ya, std::clamp(xb, l, r), yb, dir);
    }
}

// A downward edge in cell units, inside the band: row by row, its x at each row boundary
// stepped on in whole part and remainder.
template <class Cells>
[[gnu::always_inline]] inline void CellGrid::Line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir) {
    const Band& band = band_;
    const int32_t firstRow = static_cast<int32_t>(y0 >> kCellShift) - band.top;
    const int32_t fy0 = static_cast<int32_t>(y0 & (kCellOne - 1));
    const int64_t firstEnd = (int64_t{firstRow + band.top} + 1) << kCellShift;
    if (y1 <= firstEnd) {
        Row<Cells>(firstRow, x0, fy0, x1, static_cast<int32_t>(y1 - (firstEnd - kCellOne)), dir);
        return;
    }
    const int64_t dx = x1 - x0, dy = y1 - y0;
    int32_t row = firstRow;
    if (dx == 0) {
        Row<Cells>(row, x0, fy0, x0, static_cast<int32_t>(kCellOne), dir);
        int64_t rowTop = firstEnd;
        // The whole rows between through the per-cell adds: the compiler takes that loop
        // four rows at a time.
        const int64_t column = x0 >> kCellShift;
        const int32_t cover = dir * static_cast<int32_t>(kCellOne);
        const int32_t area = cover * 2 * static_cast<int32_t>(x0 & (kCellOne - 1));
        for (++row; rowTop + kCellOne < y1; ++row, rowTop += kCellOne) Add(column, row, cover, area);
        Row<Cells>(row, x0, 0, x0, static_cast<int32_t>(y1 - rowTop), dir);
        return;
    }
    // Row boundaries are met at the nearest 1/256 (half a step added once).
    int64_t p = (kCellOne - fy0) * dx + dy / 2;
    int64_t x = x0 + FloorDiv(p, dy);
    int64_t mod = p - (x - x0) * dy;
    Row<Cells>(row, x0, fy0, x, static_cast<int32_t>(kCellOne), dir);
    int64_t rowTop = firstEnd;
    ++row;
    if (rowTop + kCellOne >= y1) {
        // Two rows: no whole row between, no step to work out.
        Row<Cells>(row, x, 0, x1, static_cast<int32_t>(y1 - rowTop), dir);
        return;
    }
    p = kCellOne * dx;
    const int64_t lift = FloorDiv(p, dy), rem = p - lift * dy;
    mod -= dy;
    for (; rowTop + kCellOne < y1; ++row, rowTop += kCellOne) {
        int64_t step = lift;
        mod += rem;
        if (mod >= 0) {
            mod -= dy;
            ++step;
        }
        Row<Cells>(row, x, 0, x + step, static_cast<int32_t>(kCellOne), dir);
        x += step;
    }
    Row<Cells>(row, x, 0, x1, static_cast<int32_t>(y1 - rowTop), dir);
}

// Line's walk for an edge inside the grid (x from the grid's left): the same steps, the
// row's pointers stepped on rather than worked out for every row.
[[gnu::always_inline]] inline void CellGrid::InsideLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int dir) {
    const auto row = static_cast<size_t>(static_cast<int32_t>(y0 >> kCellShift) - band_.top);
    const size_t width = static_cast<size_t>(band_.right - band_.left);
    RowAt at{cells_ + row * width, touched_ + row * words_, first_ + row, last_ + row};
    const int32_t fy0 = static_cast<int32_t>(y0 & (kCellOne - 1));
    const int64_t firstEnd = (y0 | (kCellOne - 1)) + 1;
    if (y1 <= firstEnd) {
        InsideRow(at, x0, fy0, x1, static_cast<int32_t>(y1 - (firstEnd - kCellOne)), dir);
        return;
    }
    const auto next = [&at, width, words = words_] {
        at.cells += width;
        at.touched += words;
        ++at.first;
        ++at.last;
    };
    const int64_t dx = x1 - x0, dy = y1 - y0;
    int64_t rowTop = firstEnd;
    if (dx == 0) {
        InsideRow(at, x0, fy0, x0, static_cast<int32_t>(kCellOne), dir);
        const auto column = static_cast<int32_t>(x0 >> kCellShift);
        const int32_t cover = dir * static_cast<int32_t>(kCellOne);
        const int32_t area = cover * 2 * static_cast<int32_t>(x0 & (kCellOne - 1));
        const uint64_t bit = uint64_t{1} << (column & 63);
        for (next(); rowTop + kCellOne < y1; next(), rowTop += kCellOne) {
            RasterCell& cell = at.cells[column];
            cell.cover = static_cast<int32_t>(static_cast<uint32_t>(cell.cover) + static_cast<uint32_t>(cover));
            cell.area = static_cast<int32_t>(static_cast<uint32_t>(cell.area) + static_cast<uint32_t>(area));
            at.touched[column >> 6] |= bit;
            *at.first = std::min(*at.first, column);
            *at.last = std::max(*at.last, column);
        }
        InsideRow(at, x0, 0, x0, static_cast<int32_t>(y1 - rowTop), dir);
        return;
    }
    int64_t p = (kCellOne - fy0) * dx + dy / 2;
    int64_t x = x0 + FloorDiv(p, dy);
    int64_t mod = p - (x - x0) * dy;
    InsideRow(at, x0, fy0, x, static_cast<int32_t>(kCellOne), dir);
    next();
    if (rowTop + kCellOne >= y1) {
        InsideRow(at, x, 0, x1, static_cast<int32_t>(y1 - rowTop), dir);
        return;
    }
    p = kCellOne * dx;
    const int64_t lift = FloorDiv(p, dy), rem = p - lift * dy;
    mod -= dy;
    for (; rowTop + kCellOne < y1; next(), rowTop += kCellOne) {
        int64_t step = lift;
        mod += rem;
        if (mod >= 0) {
            mod -= dy;
            ++step;
        }
        InsideRow(at, x, 0, x + step, static_cast<int32_t>(kCellOne), dir);
        x += step;
    }
    InsideRow(at, x, 0, x1, static_cast<int32_t>(y1 - rowTop), dir);
}

// Row's steps for a piece inside the grid; its cells run from ex0 to ex1 without a gap, so
// their first and last column and touched bits are set once.
[[gnu::always_inline]] inline void CellGrid::InsideRow(const RowAt& at, int64_t x0, int32_t fy0, int64_t x1, int32_t fy1, int dir) {
    if (fy0 == fy1) return;
    int64_t ex0 = x0 >> kCellShift;
    const int64_t ex1 = x1 >> kCellShift;
    const int32_t fx0 = static_cast<int32_t>(x0 & (kCellOne - 1)), fx1 = static_cast<int32_t>(x1 & (kCellOne - 1));
    // Sums wrap rather than overflow when absurdly many edges cross one cell.
    const auto add = [cells = at.cells](int64_t column, int32_t cover, int32_t area) {
        RasterCell& cell = cells[column];
        cell.cover = static_cast<int32_t>(static_cast<uint32_t>(cell.cover) + static_cast<uint32_t>(cover));
        cell.area = static_cast<int32_t>(static_cast<uint32_t>(cell.area) + static_cast<uint32_t>(area));
    };
    if (ex0 == ex1) {
        const auto col = static_cast<int32_t>(ex0);
        const int32_t h = fy1 - fy0;
        add(ex0, dir * h, dir * h * (fx0 + fx1));
        at.touched[col >> 6] |= uint64_t{1} << (col & 63);
        *at.first = std::min(*at.first, col);
        *at.last = std::max(*at.last, col);
        return;
    }
    {
        const auto lo = static_cast<int32_t>(std::min(ex0, ex1)), hi = static_cast<int32_t>(std::max(ex0, ex1));
        *at.first = std::min(*at.first, lo);
        *at.last = std::max(*at.last, hi);
        const uint64_t from = ~uint64_t{0} << (lo & 63), to = ~uint64_t{0} >> (63 - (hi & 63));
        uint64_t* const w = at.touched + (lo >> 6);
        uint64_t* const wl = at.touched + (hi >> 6);
        if (w == wl) {
            *w |= from & to;
        } else {
            *w |= from;
            for (uint64_t* m = w + 1; m < wl; ++m) *m = ~uint64_t{0};
            *wl |= to;
        }
    }
    SplitRow(x0, fy0, x1, fy1, dir, add);
}

// The piece of an edge within one row, from (x0, fy0) to (x1, fy1), fy rising: cell by
// cell, with the height it spans in each.
template <class Cells>
[[gnu::always_inline]] inline void CellGrid::Row(int32_t row, int64_t x0, int32_t fy0, int64_t x1, int32_t fy1, int dir) {
    if (fy0 == fy1) return;
    int64_t ex0 = x0 >> kCellShift;
    const int64_t ex1 = x1 >> kCellShift;
    Cells cells(*this, row, ex0, ex1);
    const int32_t fx0 = static_cast<int32_t>(x0 & (kCellOne - 1)), fx1 = static_cast<int32_t>(x1 & (kCellOne - 1));
    if (ex0 == ex1) {
        const int32_t h = fy1 - fy0;
        cells.Add(ex0, dir * h, dir * h * (fx0 + fx1));
        return;
    }
    SplitRow(x0, fy0, x1, fy1, dir, [&cells](int64_t column, int32_t cover, int32_t area) { cells.Add(column, cover, area); });
}

[[gnu::always_inline]] inline void CellGrid::Add(int64_t column, int32_t row, int32_t cover, int32_t area) {
    const Band& band = band_;
    if (column >= band.right) return;
    if (column < band.left) {
        // Left of the grid only the winding counts.
        column = band.left;
        area = 0;
    }
    const auto col = static_cast<int32_t>(column - band.left);
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(band.right - band.left) + static_cast<size_t>(col);
    // Sums wrap rather than overflow when absurdly many edges cross one cell.
    RasterCell& cell = cells_[index];
    cell.cover = static_cast<int32_t>(static_cast<uint32_t>(cell.cover) + static_cast<uint32_t>(cover));
    cell.area = static_cast<int32_t>(static_cast<uint32_t>(cell.area) + static_cast<uint32_t>(area));
    first_[row] = std::min(first_[row], col);
    last_[row] = std::max(last_[row], col);
    touched_[static_cast<size_t>(row) * words_ + static_cast<size_t>(col >> 6)] |= uint64_t{1} << (col & 63);
}

// Each row from its first touched column on: a pixel gets the winding of everything left of
// it plus its own cell's share; the cells are emptied on the way.
void CellGrid::Sweep(uint8_t* coverage, SpanPainter& painter) {
    const Band& band = band_;
    const int32_t width = band.right - band.left;
    for (int32_t row = 0; row < band.bottom - band.top; ++row) {
        const int32_t first = first_[row], last = last_[row];
        if (first > last) continue;
        const int32_t y = band.top + row;
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(width);
        RasterCell* cells = cells_ + base;
        int64_t winding = 0;
        int32_t runStart = -1;
        for (int32_t col = first; col <= last; ++col) {
            winding += cells[col].cover;
            const uint8_t alpha = CellAlpha(winding * 2 * kCellOne - cells[col].area);
            cells[col] = RasterCell{};
            if (alpha != 0) {
                if (runStart < 0) runStart = col;
                coverage[col] = alpha;
            } else if (runStart >= 0) {
                painter.Coverage(y, band.left + runStart, col - runStart, coverage + runStart);
                runStart = -1;
            }
        }
        int32_t end = last + 1;
        // Past the last cell the winding alone, to the grid's end.
        const uint8_t rest = winding != 0 ? CellAlpha(winding * 2 * kCellOne) : 0;
        if (rest == 255 && width - end >= kSolidRun) {
            if (runStart >= 0) painter.Coverage(y, band.left + runStart, end - runStart, coverage + runStart);
            painter.Span(y, band.left + end, band.right);
            runStart = -1;
        } else if (rest != 0) {
            std::memset(coverage + end, rest, static_cast<size_t>(width - end));
            if (runStart < 0) runStart = end;
            end = width;
        }
        if (runStart >= 0) painter.Coverage(y, band.left + runStart, end - runStart, coverage + runStart);
        std::fill(touched_ + static_cast<size_t>(row) * words_ + (first >> 6),
                  touched_ + static_cast<size_t>(row) * words_ + (last >> 6) + 1, uint64_t{0});
        first_[row] = INT32_MAX;
        last_[row] = -1;
    }
}

// The grid's members are copied into locals first: the pixel stores may alias anything, so
// members would be read again after each of them.
void CellGrid::SweepSolid565(SpanPainter& painter) {
    const Band band = band_;
    const int32_t width = band.right - band.left, rows = band.bottom - band.top;
    const uint16_t colour = painter.Solid565();
    const SolidBlend565 blend(colour);
    const Surface& target = painter.Target();
    const ptrdiff_t stride = target.Stride();
    const size_t words = words_;
    RasterCell* cells = cells_;
    uint64_t* bits = touched_;
    int32_t* const firsts = first_;
    int32_t* const lasts = last_;
    uint8_t* const origin = target.At(band.left, band.top);
    uint64_t* const memo = BlendMemoEntries();
    const uint32_t colourKey = uint32_t{colour} << 16;
    // Every touched cell's pixel through the kept blends, alphas 0 and 255 too (the pixel and
    // the colour): untested, they cost less than the mispredicted tests for them did.
    const auto put = [blend, memo, colourKey](uint8_t* p, uint8_t alpha) {
        uint16_t d;
        std::memcpy(&d, p, 2);
        const uint32_t key = colourKey | d;
        uint64_t& entry = memo[alpha + ((key * 0x9E3779B1u) >> (32 - kBlendMemoHashBits) << 8)];
        uint64_t kept = entry;
        if (static_cast<uint32_t>(kept) != key) {
            kept = key | uint64_t{blend(d, alpha)} << 32;
            entry = kept;
        }
        d = static_cast<uint16_t>(kept >> 32);
        std::memcpy(p, &d, 2);
    };
    const uint64_t colour4 = uint64_t{colour} * 0x0001000100010001ULL;
    // Columns [from, to) of the row, from < to, all of one coverage.
    const auto stretch = [colour, colour4](uint8_t* row, int32_t from, int32_t to, uint8_t alpha) {
        uint8_t* const p = row + 2 * static_cast<ptrdiff_t>(from);
        if (alpha == 255)
            FillStretch565(p, to - from, colour4);
        else if (alpha != 0)
            BlendStretch565(p, to - from, colour, alpha);
    };
    for (int32_t row = 0; row < rows; ++row, cells += width, bits += words) {
        const int32_t first = firsts[row], last = lasts[row];
        if (first > last) continue;
        firsts[row] = INT32_MAX;
        lasts[row] = -1;
        uint8_t* const pixels = origin + row * stride;
        int64_t winding = 0;
        int32_t next = first;  // the first column not painted yet
        const int32_t lastWord = last >> 6;
        for (int32_t word = first >> 6; word <= lastWord; ++word) {
            uint64_t set = bits[word];
            bits[word] = 0;
            while (set != 0) {
                const int32_t col = word * 64 + __builtin_ctzll(set);
                set &= set - 1;
                // An untouched cell has nothing of its own: the winding alone.
                if (winding != 0 && col > next) stretch(pixels, next, col, CellAlpha(winding * 2 * kCellOne));
                const RasterCell cell = cells[col];
                cells[col] = RasterCell{};
                winding += cell.cover;
                const uint8_t alpha = CellAlpha(winding * 2 * kCellOne - cell.area);
                put(pixels + 2 * static_cast<ptrdiff_t>(col), alpha);
                next = col + 1;
            }
        }
        if (winding == 0) continue;
        const int32_t end = last + 1;
        // Past the last cell the winding alone, to the grid's end.
        const uint8_t rest = CellAlpha(winding * 2 * kCellOne);
        if (rest == 255 && width - end >= kSolidRun)
            painter.Span(band.top + row, band.left + end, band.right);
        else if (end < width)
            stretch(pixels, end, width, rest);
    }
}

// The edge walk and the sweep each in a function of its own: in one, each took registers
// from the other's loops, and a change to either moved the other's time. Each works on a
// local copy of the grid, whose members the cells' and pixels' stores cannot reach, so they
// stay in registers.
//
// GCC's straight-line vectoriser made each cell's two adds in the walk five vector steps
// (load, two moves, pack, add, store); the walk keeps them scalar.
#if defined(__GNUC__) && !defined(__clang__)
#define QELMO_SCALAR_ADDS [[gnu::optimize("no-tree-slp-vectorize")]]
#else
#define QELMO_SCALAR_ADDS
#endif
template <class Edge>
[[gnu::noinline]] QELMO_SCALAR_ADDS void AddEdges(const CellGrid& shared, const Edge* edges, size_t count, bool inside) {
    CellGrid grid = shared;
    if (inside) {
        for (const Edge* e = edges; e != edges + count; ++e) grid.AddInsideEdge(e->x0, e->y0, e->x1, e->y1, e->dir);
        return;
    }
    for (const Edge* e = edges; e != edges + count; ++e) grid.AddEdge(e->x0, e->y0, e->x1, e->y1, e->dir);
}

[[gnu::noinline]] void SweepBand(const CellGrid& shared, bool solid565, uint8_t* coverage, SpanPainter& painter) {
    CellGrid grid = shared;
    if (solid565)
        grid.SweepSolid565(painter);
    else
        grid.Sweep(coverage, painter);
}

}  // namespace

void Rasterizer::Reset() { edgeCount_ = 0; }

Rasterizer::Edge* Rasterizer::EdgeRoom(size_t n) {
    if (edges_.size() - edgeCount_ < n) edges_.resize(std::max(edgeCount_ + n, 2 * edges_.size()));
    return edges_.data() + edgeCount_;
}

void Rasterizer::AddEdge(Point16 a, Point16 b) {
    if (a.y == b.y) return;
    Edge* const e = EdgeRoom(1);
    const bool down = a.y < b.y;
    const Point16 top = down ? a : b, bottom = down ? b : a;
    const bool first = edgeCount_ == 0;
    minY_ = first ? top.y : std::min<int64_t>(minY_, top.y);
    maxY_ = first ? bottom.y : std::max<int64_t>(maxY_, bottom.y);
    minX_ = first ? std::min(a.x, b.x) : std::min<int64_t>(minX_, std::min(a.x, b.x));
    maxX_ = first ? std::max(a.x, b.x) : std::max<int64_t>(maxX_, std::max(a.x, b.x));
    *e = Edge{top.x, top.y, bottom.x, bottom.y, down ? 1 : -1};
    ++edgeCount_;
}

// The box in 32-bit locals and the edges written straight into their slots: through the
// members, every edge's stores made the compiler read the box again. The previous point
// stays in registers, and the closing edge is taken after the loop, so the loop tests no
// wrap.
void Rasterizer::AddPolygon(const Point16* points, size_t count) {
    if (count < 2) return;
    Edge* const begin = EdgeRoom(count);
    Edge* e = begin;
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    auto add = [&](Point16 a, Point16 b) __attribute__((always_inline)) {
        if (a.y == b.y) return;
        const bool down = a.y < b.y;
        const Point16 top = down ? a : b, bottom = down ? b : a;
        minY = std::min(minY, top.y);
        maxY = std::max(maxY, bottom.y);
        minX = std::min(minX, std::min(a.x, b.x));
        maxX = std::max(maxX, std::max(a.x, b.x));
        e->x0 = top.x;
        e->y0 = top.y;
        e->x1 = bottom.x;
        e->y1 = bottom.y;
        e->dir = down ? 1 : -1;
        ++e;
    };
    Point16 a = points[0];
    for (size_t i = 1; i < count; ++i) {
        const Point16 b = points[i];
        add(a, b);
        a = b;
    }
    add(a, points[0]);
    if (e == begin) return;
    const bool first = edgeCount_ == 0;
    edgeCount_ += static_cast<size_t>(e - begin);
    minX_ = first ? minX : std::min<int64_t>(minX_, minX);
    maxX_ = first ? maxX : std::max<int64_t>(maxX_, maxX);
    minY_ = first ? minY : std::min<int64_t>(minY_, minY);
    maxY_ = first ? maxY : std::max<int64_t>(maxY_, maxY);
}

void Rasterizer::StartScan() {
    std::sort(edges_.begin(), edges_.begin() + static_cast<ptrdiff_t>(edgeCount_), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    active_.clear();
    nextEdge_ = 0;
}

void Rasterizer::Crossings(int64_t sampleY, int64_t unit, int64_t origin, int64_t step) {
    while (nextEdge_ < edgeCount_ && edges_[nextEdge_].y0 <= sampleY)
        active_.push_back(Active{static_cast<uint32_t>(nextEdge_++), 0, 0, 0, 0, 0, 0, 0});
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Active a = active_[i];
        if (a.dir == 0) {
            const Edge& e = edges_[a.index];
            if (sampleY >= e.y1) continue;  // never met: dropped
            a.dir = e.dir;
            a.y1 = e.y1;
            // x at sampleY = x0 + (sampleY - y0) * dx / dy; first sample k with origin + k * unit >= x.
            const int64_t dy = e.y1 - e.y0;
            const __int128 num =
                static_cast<__int128>(e.x0 - origin) * dy + static_cast<__int128>(sampleY - e.y0) * (e.x1 - e.x0);
            a.den = dy * unit;
            a.column = CeilDiv(num, a.den);
            a.rest = static_cast<int64_t>(static_cast<__int128>(a.column) * a.den - num);
            // The numerator grows by step * dx per line: floor division into columns and rest.
            const int64_t grow = step * (e.x1 - e.x0);
            a.stepColumns = grow / a.den;
            a.stepRest = grow % a.den;
            if (a.stepRest < 0) {
                --a.stepColumns;
                a.stepRest += a.den;
            }
        } else {
            if (sampleY >= a.y1) continue;  // finished: dropped from the active list
            a.column += a.stepColumns;
            a.rest -= a.stepRest;
            if (a.rest < 0) {
                ++a.column;
                a.rest += a.den;
            }
        }
        // Kept in order of their crossings; from line to line that order hardly changes.
        size_t j = kept++;
        while (j > 0 && active_[j - 1].column > a.column) {
            active_[j] = active_[j - 1];
            --j;
        }
        active_[j] = a;
    }
    active_.resize(kept);
}

bool Rasterizer::Bounds(const IntRect& clip, int32_t& yBegin, int32_t& yEnd) const {
    if (edgeCount_ == 0 || clip.IsEmpty()) return false;
    // Rows whose pixel square reaches into [minY, maxY).
    const int64_t first = std::max<int64_t>(clip.top, ((minY_ - 32768) >> 16));
    const int64_t last = std::min<int64_t>(clip.bottom, ((maxY_ + 32768) >> 16) + 1);
    if (first >= last) return false;
    yBegin = static_cast<int32_t>(first);
    yEnd = static_cast<int32_t>(last);
    return true;
}

void Rasterizer::Fill(const IntRect& clip, SpanPainter& painter) {
    int32_t yBegin, yEnd;
    if (!Bounds(clip, yBegin, yEnd)) return;
    StartScan();
    for (int32_t y = yBegin; y < yEnd; ++y) {
        Crossings(static_cast<int64_t>(y) << 16, 65536, 0, 65536);
        int winding = 0;
        int64_t start = 0;
        for (const Active& c : active_) {
            const int before = winding;
            winding += c.dir;
            if (before == 0 && winding != 0) {
                start = c.column;
            } else if (before != 0 && winding == 0) {
                const int64_t x0 = std::max<int64_t>(start, clip.left);
                const int64_t x1 = std::min<int64_t>(c.column, clip.right);
                if (x0 < x1) painter.Span(y, static_cast<int32_t>(x0), static_cast<int32_t>(x1));
            }
        }
    }
}

void Rasterizer::FillAntiAliased(const IntRect& clip, SpanPainter& painter) {
    int32_t yBegin, yEnd;
    if (!Bounds(clip, yBegin, yEnd)) return;
    const int64_t left = std::max<int64_t>(clip.left, (minX_ + 32768) >> 16);
    const int64_t right = std::min<int64_t>(clip.right, ((maxX_ + 32768) >> 16) + 1);
    if (left >= right) return;
    const int64_t width = right - left;
    const int64_t bandRows = std::clamp<int64_t>(kBandCells / width, 1, yEnd - yBegin);
    // The shapes' whole box in one band, uncut by the clip: every edge lies inside the grid,
    // so none needs the tests against its sides.
    const bool inside = !generalPathsOnly_ && left == (minX_ + 32768) >> 16 && right == ((maxX_ + 32768) >> 16) + 1 &&
                        yBegin == (minY_ - 32768) >> 16 && yEnd == ((maxY_ + 32768) >> 16) + 1 && bandRows == yEnd - yBegin;
    const size_t cellCount = static_cast<size_t>(width * bandRows);
    if (cells_.size() < cellCount) cells_.resize(cellCount);
    const size_t words = CellGrid::RowWords(width) * static_cast<size_t>(bandRows);
    if (touched_.size() < words) touched_.resize(words);
    // Every sweep leaves its rows' first and last columns empty again.
    if (rowFirst_.size() < static_cast<size_t>(bandRows)) {
        rowFirst_.resize(static_cast<size_t>(bandRows), INT32_MAX);
        rowLast_.resize(static_cast<size_t>(bandRows), -1);
    }
    coverage_.resize(static_cast<size_t>(width));
    for (int64_t top = yBegin; top < yEnd; top += bandRows) {
        CellGrid grid(cells_.data(), rowFirst_.data(), rowLast_.data(), touched_.data(),
                      CellGrid::Band{static_cast<int32_t>(left), static_cast<int32_t>(right), static_cast<int32_t>(top),
                                     static_cast<int32_t>(std::min<int64_t>(yEnd, top + bandRows))},
                      generalPathsOnly_);
        AddEdges(grid, edges_.data(), edgeCount_, inside);
        SweepBand(grid, !generalPathsOnly_ && painter.IsSolid565(), coverage_.data(), painter);
    }
}

}  // namespace gfx
