#pragma once
// The vehicle's position arrow on the map and, below it, the lane pictures of the next
// manoeuvre. The map view's drawing thread calls it for each frame with the vehicle's
// state; the route calculation drawer redraws it on the frozen map. The 2-D arrows are 24
// pictures in 15-degree steps; the lane list holds the two ends, then the lane types 0 to 8
// and the same types recommended.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "app/shell/map/MapPicture.h"
#include "engine/render/overlays/IExternalSymbolPainter.h"

struct LaneInfo;

class CPositionArrowOverlay : public IExternalSymbolPainter {
public:
    // Where the lanes come from: the manager's lane-info flag and the routing component.
    class LaneSource {
    public:
        virtual bool IsLaneInfoVisible() = 0;
        [[nodiscard]] virtual bool GetLaneInfo(LaneInfo& out) = 0;

    protected:
        ~LaneSource() = default;
    };

    static constexpr int32_t kArrowSteps = 24;
    static constexpr int32_t kDegreesPerArrow = 15;
    // Pictures 0 and 1 are the two ends, 2 the type-0 lane (it also gives the lane width).
    static constexpr int32_t kLaneTypes = 9;
    static constexpr int32_t kFirstLanePicture = 2;
    static constexpr int32_t kFirstRecommendedPicture = 11;
    // Hundredths of a pixel below the vehicle in the 3-D view.
    static constexpr int32_t kLaneOffset3D = 300;

    explicit CPositionArrowOverlay(LaneSource* lanes);
    ~CPositionArrowOverlay() override;

    // The 2-D arrow for a course and an angle offset, both in degrees; -1 when the index is
    // not below count.
    static int32_t ArrowIndex(int32_t course, int32_t angleOffset, int32_t count);

    // IExternalSymbolPainter: OnPosition, the map's rotation as the angle offset.
    bool Draw(IDrawingContext* target, const IVehicleSymbolState& state) override;
    // The angle offset turns the 2-D arrow with the map (degrees, clockwise on the screen).
    virtual bool OnPosition(ICanvas& canvas, GeoPoint point, int16_t course, int32_t angleOffset = 0);
    // The arrow at the last position; false when there is none.
    virtual bool Redraw(ICanvas& canvas);
    virtual void LoadPictures();
    virtual void Enable() { enabled_ = true; }
    virtual void Disable() { enabled_ = false; }
    bool IsEnabled() const { return enabled_; }

    size_t ArrowCount() const { return arrows_.size(); }
    size_t LaneCount() const { return lanes_.size(); }

private:
    struct Position {
        GeoPoint point;
        int16_t course = 0;
        int32_t angleOffset = 0;
    };

    // The arrow entry drawn, or null when none could be.
    MapPictureEntry* DrawArrow(ICanvas& canvas, const Position& position);
    bool DrawLanes(ICanvas& canvas, const Position& position, const MapPictureEntry& arrow);
    std::optional<Position> LastPosition();

    LaneSource* laneSource_;
    std::vector<MapPictureEntry> arrows_;
    MapPictureEntry arrow3D_;
    std::vector<MapPictureEntry> lanes_;
    // The drawing thread stores the position; the route calculation's thread redraws it.
    std::mutex lastMutex_;
    std::optional<Position> last_;
    std::atomic<bool> enabled_{true};
};
