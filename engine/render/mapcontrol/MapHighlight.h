#pragma once
// The search result picked by the user, shown on the main map: its map elements drawn in
// the highlight colour, a marker on its position, and the view moved so it is in sight.
// Show runs on the GUI thread, OnBeginClass on the drawing thread: the fields are guarded,
// and no engine call is made while the guard is held.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/IntfPtr.h"

class IDrawingContext;
class IMapControlCore;
class MapDrawingEngine;
class MapViewSettings;

class MapHighlight {
public:
    // Shape classes announced by the frame.
    static constexpr uint32_t kLineClassStart = 1;
    static constexpr uint32_t kEndKey = 3;

    MapHighlight(MapDrawingEngine& engine, quor::IntfPtr<IMapControlCore> core);
    ~MapHighlight();
    MapHighlight(const MapHighlight&) = delete;
    MapHighlight& operator=(const MapHighlight&) = delete;

    void Clear();
    // False only for a null result; requestKind 1 to 5 asks for one result kind, 6 for any.
    bool Show(const GeoResultPtr& result, int requestKind);
    void OnBeginClass(const MapViewSettings& settings, IDrawingContext* context, uint32_t shapeClass);

    // For the map control's tests: what is highlighted now.
    std::vector<int32_t> GetElementIds();
    std::optional<GeoPoint> GetFirstMarker();
    std::optional<GeoPoint> GetSecondMarker();

private:
    enum class Marker { kFirst, kSecond };

    void SetMarker(Marker marker, GeoPoint position);
    void AddElements(const std::vector<int32_t>& ids, bool fit, bool append);
    bool HighlightAncestorElements(const GeoResultPtr& result, bool fit);
    bool HighlightFirstName(const GeoResultPtr& result, bool fit, bool append);
    void FitObject(const GeoResultPtr& result);
    void ShowSingleElement(const GeoResultPtr& result);
    void ShowElementsAndCentre(const GeoResultPtr& result);
    void ShowElementsAndMarker(const GeoResultPtr& result);
    void ShowFirstMarker(const GeoResultPtr& result);
    void ShowPosition(const GeoResultPtr& result);

    MapDrawingEngine& engine_;
    quor::IntfPtr<IMapControlCore> core_;
    std::mutex mutex_;
    std::vector<int32_t> elementIds_;
    std::optional<GeoPoint> firstMarker_;
    std::optional<GeoPoint> secondMarker_;
};
