#pragma once
// One traffic message on the map: the road elements its locations cover in a traffic line
// style (first pass, inside the map), then arrows along them in the direction of the
// affected carriageway and the message's event icons near the middle (second pass, over
// the map).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/render/engine/MapOverlays.h"
#include "engine/render/overlays/TrafficElementSet.h"
#include "engine/tmc/TmcMessage.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/CountedPtr.h"

struct IconBitmap;

class TrafficItem final : public ITrafficItem {
public:
    static constexpr uint16_t kPrimaryStyle = 1003;
    static constexpr uint16_t kSecondaryStyle = 1004;
    // Display flag bits.
    static constexpr int kShowLines = 1;
    static constexpr int kShowArrows = 2;
    static constexpr int kShowIcons = 4;
    // Beyond this scale the element points are not kept between frames.
    static constexpr double kKeepPointsScale = 80.0;

    // Finds the message through the engine's traffic service; an unknown id gives an item
    // that draws nothing.
    TrafficItem(int32_t messageId, MapDrawingEngine& engine, MapDatabasePtr levelDatabase);
    // For a message at hand; null draws nothing.
    TrafficItem(const TmcMessagePtr& message, int32_t messageId, MapDrawingEngine& engine,
                MapDatabasePtr levelDatabase);
    ~TrafficItem() override;

    void DrawLines(IDrawingContext* target, int displayFlags) override;
    void DrawDecorations(IDrawingContext* target, int displayFlags) override;

    int32_t MessageId() const { return messageId_; }
    const std::vector<std::wstring>& EventIcons() const { return eventIcons_; }
    // The screen polylines of the last first pass (pixels).
    const std::vector<std::vector<ScreenPoint>>& ScreenLines() const { return screenLines_; }
    const TrafficElementSet* Elements() const { return elements_.get(); }

private:
    struct CachedIcon {
        CountedPtr<IconBitmap> source;
        IBitmapContextFPtr picture;
    };

    void CollectLine(TrafficElementSet::Entry& entry, const GeoRect& view);
    void DrawArrows(IDrawingContext* target);
    void DrawTrafficArrow(IDrawingContext* target, ScreenPoint from, ScreenPoint to);
    void DrawIcons(IDrawingContext* target);
    IBitmapContextFPtr IconPicture(const std::wstring& name, int32_t& width);

    MapDrawingEngine& engine_;
    int32_t messageId_;
    MapDatabasePtr levelDatabase_;
    std::unique_ptr<TrafficElementSet> elements_;
    std::vector<std::wstring> eventIcons_;
    std::vector<std::vector<ScreenPoint>> screenLines_;
    GeoRect bounds_;
    bool doubleArrows_ = false;
    bool primaryStyle_ = false;
    // The store's icons as pictures, renewed when the store hands out another bitmap.
    std::map<std::wstring, CachedIcon> icons_;
};

std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t messageId, MapDrawingEngine& engine,
                                              const MapDatabasePtr& levelDatabase);
