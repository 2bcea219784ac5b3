#pragma once
// The common base of the matcher's two collections of road pieces: the map area around the
// fix and the route. Pieces are cut from map elements, kept in one list and handed out by
// distance from the fix through the nearest list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/positioning/matcher/Forward.h"
#include "engine/positioning/matcher/IMapElementSource.h"
#include "engine/positioning/matcher/NearestSegmentList.h"
#include "engine/positioning/matcher/RoadSegment.h"

class IMapElement;

class SegmentSource {
public:
    static constexpr int32_t kNoLimit = -1;

    explicit SegmentSource(IMapElementSourcePtr elementSource = nullptr);
    virtual ~SegmentSource();
    SegmentSource(const SegmentSource&) = delete;
    SegmentSource& operator=(const SegmentSource&) = delete;

    // Orders the pieces by distance from the position; the base has nothing to order.
    virtual void PrepareNearest(GeoPoint position);

    RoadSegment& AddSegment(int32_t id, GeoPoint start, GeoPoint end, int32_t directionCode, int16_t pieceIndex);
    // Appends the element's pieces, backwards (with the one-way code flipped) when reverse
    // is set. With an anchor, pieces start once the walk reaches the anchor's start point;
    // with a limit of 0 or more, the walk stops after the piece that takes the whole metres
    // travelled past the limit. Pieces also go to out when it is given.
    void AddPieces(const IMapElement& element, bool reverse, int32_t limit, const RoadSegment* anchor,
                   std::vector<RoadSegment>* out);
    void ClearSegments() { segments_.clear(); }
    const std::vector<RoadSegment>& GetSegments() const { return segments_; }

    // The index-th nearest piece to the fix of cur, with its distance in whole metres.
    [[nodiscard]] bool GetNearest(const MatchedPosition& cur, size_t index, RoadSegment& segment, float& distance);

    const IMapElementSourcePtr& GetElementSource() const { return elementSource_; }

protected:
    NearestSegmentList& Nearest();

    std::vector<RoadSegment> segments_;
    IMapElementSourcePtr elementSource_;

private:
    std::unique_ptr<NearestSegmentList> nearest_;
};
