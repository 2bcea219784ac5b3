#pragma once
// The route bar of the route overview: markers for the POIs along the route, each tied by
// a white line to its POI button beside the bar. The filler clears it and adds one entry
// per shown POI.
#include <cstdint>
#include <vector>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUIObject.h"

class CNavAbstractRouteControl : public CGUIObject {
public:
    struct Entry {
        int32_t markerY = 0;  // 16.16 below the control's top
        int32_t targetY = 0;  // where the line ends, 16.16 below the control's top
        int32_t style = 0;    // 1 to 3 pick a marker image; others draw none
    };

    CNavAbstractRouteControl();
    // Geometry and line start unscaled; no marker images.
    CNavAbstractRouteControl(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             const int32_t& lineStartX, CGUICompositeObject* parent, const int32_t& objectId);
    ~CNavAbstractRouteControl() override;

    // Both invalidate the control.
    void AddEntry(int32_t markerY, int32_t targetY, int32_t style);
    void ClearEntries();
    const std::vector<Entry>& GetEntries() const { return entries_; }
    // Marker image 3.
    int32_t GetMarkerImage() const { return markers_[2]; }
    void SetMarkerImages(int32_t first, int32_t second, int32_t third);
    int32_t GetLineStartX() const { return lineStartX_; }

    // Version, line start, three marker images, then the object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    std::vector<Entry> entries_;
    int32_t lineStartX_ = 0;
    HeldImages<3> markers_;
};
