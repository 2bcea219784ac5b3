#pragma once
// Joins the screen segments of consecutive line elements of one class and direction kind
// into one polyline of up to 1,024 points, which the style sheet then draws at once.
// Keys are (direction kind) | (pass << 2); points are hundredths of a pixel.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/ScreenRect.h"

class IBatchLayer;

constexpr size_t kBatchPoints = 1024;
// A batch key: the direction kind in its low bits, the pass above them.
constexpr uint32_t kBatchKindMask = 3;
constexpr uint32_t kBatchPassShift = 2;

class PolylineAccumulator {
public:
    PolylineAccumulator();

    void AppendSegment(IBatchLayer& layer, uint32_t key, ScreenPoint s0, ScreenPoint s1, uint16_t lineClass);
    // Projects an element's points and appends the visible ones; `first` and `count` tell
    // where they lie in the batch. False when fewer than two points were appended.
    bool AppendPolyline(IBatchLayer& layer, uint32_t key, std::span<const GeoPointMicro> element, uint16_t lineClass,
                        size_t& first, size_t& count);
    // Draws, then empties.
    void Flush(IBatchLayer& layer, uint32_t pass);
    // Draws without emptying.
    void Draw(IBatchLayer& layer, uint32_t pass);

    const std::vector<ScreenPoint>& Points() const { return points_; }
    uint16_t Class() const { return class_; }
    uint16_t Kind() const { return kind_; }

private:
    static uint16_t KindOf(const IBatchLayer& layer, uint32_t key);

    std::vector<ScreenPoint> points_;
    uint16_t class_ = 0;
    uint16_t kind_ = 0;
};
