/*
 * Gathers projected line pieces into one pending polyline and hands it to the layer when the next
 * piece cannot extend it. A piece extends the batch only if class and direction kind match, there
 * is room and its end meets the last point. The pass is not stored: a flush uses the pass given or
 * that of the incoming key, so points of one pass must be flushed before keys of another arrive.
 * The caller also has to flush once after the last piece.
 */
#include "engine/render/style/PolylineAccumulator.h"

#include "engine/render/style/IBatchLayer.h"
#include "engine/render/view/IProjection.h"

PolylineAccumulator::PolylineAccumulator() { points_.reserve(kBatchPoints); }

// With arrows off every key maps to kind 0, so lines of different direction can share a batch and
// AppendSegment may join them backwards.
uint16_t PolylineAccumulator::KindOf(const IBatchLayer& layer, uint32_t key) {
    return layer.AreArrowsEnabled() ? static_cast<uint16_t>(key & kBatchKindMask) : 0;
}

void PolylineAccumulator::AppendSegment(IBatchLayer& layer, uint32_t key, ScreenPoint s0, ScreenPoint s1,
                                        uint16_t lineClass) {
    const uint16_t kind = KindOf(layer, key);
    // Two more points must still fit.
    if (lineClass != class_ || kind != kind_ || points_.size() >= kBatchPoints - 2) Flush(layer, key >> kBatchPassShift);
    if (points_.empty()) {
        points_.push_back(s0);
        points_.push_back(s1);
        kind_ = kind;
        class_ = lineClass;
        return;
    }
    if (points_.back() == s0) {
        points_.push_back(s1);
        return;
    }
    // Without direction a segment may join backwards.
    if (kind_ == 0 && points_.back() == s1) {
        points_.push_back(s0);
        return;
    }
    // class_ and kind_ need no update here: a mismatch would have flushed above and left through
    // the empty case.
    Flush(layer, key >> kBatchPassShift);
    points_.push_back(s0);
    points_.push_back(s1);
}

bool PolylineAccumulator::AppendPolyline(IBatchLayer& layer, uint32_t key, std::span<const GeoPointMicro> element,
                                         uint16_t lineClass, size_t& first, size_t& count) {
    const IProjection* projection = layer.GetProjection();
    if (projection == nullptr) return false;
    ScreenPoint a, b;
    size_t next = 1;
    for (; next < element.size(); ++next) {
        if (projection->ProjectSegment(element[next - 1], element[next], a, b, false) && !(a == b)) break;
    }
    // Nothing visible, or fewer than two points: the pending batch stays as it was, and `first`
    // and `count` are not written.
    if (next >= element.size()) return false;
    const uint16_t kind = KindOf(layer, key);
    bool continues = false;
    if (points_.empty()) {
        kind_ = kind;
        class_ = lineClass;
    } else if (points_.back() == a && lineClass == class_ && kind == kind_ &&
               points_.size() + element.size() < kBatchPoints) {
        continues = true;
    } else {
        Flush(layer, key >> kBatchPassShift);
        kind_ = kind;
        class_ = lineClass;
    }
    // When continuing, the shared point already in the batch counts as the element's first. With 5
    // points pending and a fully visible 4-point element, start is 4, three points are added and
    // count is 4.
    const size_t start = continues ? points_.size() - 1 : points_.size();
    if (!continues) points_.push_back(a);
    points_.push_back(b);
    for (++next; next < element.size(); ++next) {
        if (projection->ProjectSegment(element[next - 1], element[next], a, b, false) && !(a == b)) {
            points_.push_back(b);
        }
    }
    first = start;
    count = points_.size() - start;
    return count > 1;
}

void PolylineAccumulator::Flush(IBatchLayer& layer, uint32_t pass) {
    Draw(layer, pass);
    // Only the points go; class_ and kind_ keep their old values until the next append to the
    // empty batch sets them.
    points_.clear();
}

void PolylineAccumulator::Draw(IBatchLayer& layer, uint32_t pass) {
    // This lets Flush run on an empty batch without a draw call.
    if (points_.size() < 2) return;
    layer.DrawBatch(class_, pass, kind_, points_);
}
