#pragma once
// Integer scanline rasteriser over closed polygons in 16.16 pixels. Integer coordinates
// are pixel centres; a pixel is in when its centre is inside by the non-zero winding
// rule, with the top-left rule on the edges (an edge through a centre takes it when it is
// a left or top edge), so polygons that share an edge paint each pixel once.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/IntRect.h"

namespace gfx {

class SpanPainter;

// One cell of the anti-aliased fill: the height edges span in it and their area.
struct RasterCell {
    int32_t cover = 0;
    int32_t area = 0;
};

class Rasterizer {
public:
    void Reset();
    // A closed polygon; its edges join the ones already added (one winding count for all).
    void AddPolygon(const Point16* points, size_t count);
    void AddEdge(Point16 a, Point16 b);
    bool IsEmpty() const { return edgeCount_ == 0; }

    // Paints the spans inside clip.
    void Fill(const IntRect& clip, SpanPainter& painter);
    // Paints coverage: the share of each pixel (the unit square around its centre) that the
    // shapes wind over, exact to 1/256 pixel; a pixel wound over more than once counts as
    // covered. Fully covered pixels get 255, as in Fill.
    void FillAntiAliased(const IntRect& clip, SpanPainter& painter);
    // The fast paths off, for tests that compare their pixels with the general ones.
    void UseGeneralPathsOnly(bool on) { generalPathsOnly_ = on; }

private:
    struct Edge {
        int64_t x0, y0, x1, y1;  // y0 < y1
        int dir;
    };
    // Moves the active edges to the horizontal line at sampleY, sorted by their crossing: the
    // first sample column at or right of it (in units of `unit` 16.16 steps, offset by
    // `origin`). Sample lines must follow each other `step` apart after StartScan.
    void StartScan();
    void Crossings(int64_t sampleY, int64_t unit, int64_t origin, int64_t step);
    bool Bounds(const IntRect& clip, int32_t& yBegin, int32_t& yEnd) const;
    // Room for n more edges past edgeCount_.
    Edge* EdgeRoom(size_t n);

    // The edges are the first edgeCount_ of edges_, which keeps its size from fill to fill
    // so that adding an edge writes its slot and nothing else.
    std::vector<Edge> edges_;
    size_t edgeCount_ = 0;
    // An edge the scan line meets, with its crossing kept exactly from line to line:
    // column = ceil(n / den) with rest = column * den - n in [0, den); a line further on adds
    // stepColumns and takes away stepRest (n grows by stepColumns * den + stepRest).
    struct Active {
        uint32_t index;  // into edges_ (sorted by y0)
        int32_t dir;     // 0 until the first line has set the crossing up
        int64_t y1;
        int64_t column, rest, den, stepColumns, stepRest;
    };
    std::vector<Active> active_;
    size_t nextEdge_ = 0;
    // The anti-aliased fill's cells and the columns each row touched, kept from fill to fill.
    std::vector<RasterCell> cells_;
    std::vector<int32_t> rowFirst_;
    std::vector<int32_t> rowLast_;
    std::vector<uint8_t> coverage_;
    std::vector<uint64_t> touched_;
    int64_t minX_ = 0;
    int64_t maxX_ = 0;
    int64_t minY_ = 0;
    int64_t maxY_ = 0;
    bool generalPathsOnly_ = false;
};

}  // namespace gfx
