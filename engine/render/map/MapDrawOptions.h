#pragma once
// The switches and values one map display shares between its drawing engine, map layer,
// drawing context and element drawing pass, with its frame resources. Shared through a
// counted pointer; the engine writes the per-frame flags under its own lock, everything
// else is read on the drawing thread.
#include <cstdint>
#include <memory>

#include "engine/render/map/MapDrawResources.h"
#include "foundation/pointers/RefCntPtr.h"
#include "platform/gdi/GdiTypes.h"

struct MapDrawOptions {
    MapDrawOptions();
    MapDrawOptions(const MapDrawOptions&) = delete;
    MapDrawOptions& operator=(const MapDrawOptions&) = delete;

    bool haloText = true;
    bool showLabels = true;
    bool showHouseNumbers = false;
    bool showStreetNames = true;
    bool showCompass = false;
    // Junction and attribute markers of the diagnostic overlay; 0 switches one off.
    uint32_t markerColour[5] = {};
    // Scale divisor of label visibility.
    float widthBase = 1.0f;
    bool labelPass = false;
    // Line widths scale with the zoom below the reference scale.
    bool scaleLineWidths = true;
    float referenceScale = 4.0f;
    // Highest tilt that still shows line labels.
    int32_t streetNameLimit = 30;
    bool drawComplete = false;
    std::unique_ptr<MapDrawResources> resources;

    MapDrawResources* GetResources() const { return resources.get(); }
    void ReleaseResources() { resources.reset(); }
    // Forward to the label placer; nothing without resources.
    void SetLabelFont(const platform::gdi::LogFont& font, uint32_t textColour, uint32_t haloColour);
    void GetLabelFont(platform::gdi::LogFont& font, uint32_t& textColour, uint32_t& haloColour) const;
    void ResetLabels();
};

// The tilt limit of line labels once the street-name setting has been changed.
constexpr int32_t kStreetNameLimitAfterSetting = 70;

using MapDrawOptionsPtr = quor::RefCntPtr<MapDrawOptions>;

// Empty when the record cannot be allocated.
MapDrawOptionsPtr CreateMapDrawOptions();
