#pragma once
// The map screen's tool button: it chooses what a drag on the map does, pan (the move tool)
// or a zoom rectangle (the zoom tool). It keeps no tool of its own; it reads and flips the
// move-tool flag of the map control (object 159) and shows the active tool's icon in its
// state next to the other tool's plain icon.
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUIObject.h"

class CNavMap;

class CNavToolToggle : public CGUIObject {
public:
    static constexpr int32_t kMapObject = 159;

    // All images 0: for the factories.
    CNavToolToggle();
    // The offsets (16.16) are stored unscaled.
    CNavToolToggle(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                   CGUICompositeObject* parent, const int32_t& objectId, const int32_t& moveIconX,
                   const int32_t& moveIconY, const int32_t& zoomIconX, const int32_t& zoomIconY);
    ~CNavToolToggle() override;

    // Both give the old images back and hold the new ones; no redraw.
    void SetBackgrounds(const int32_t& zoom, const int32_t& zoomFocused, const int32_t& move,
                        const int32_t& moveFocused);
    void SetIcons(const int32_t& moveStandard, const int32_t& moveGrayedOut, const int32_t& movePressed,
                  const int32_t& zoomStandard, const int32_t& zoomGrayedOut, const int32_t& zoomPressed);

    // Version, ten images, the two icon offsets, then the plain object's attributes.
    void ReadFromStream() override;
    // Without the map control, or when an image cannot be drawn, it logs and stops drawing.
    bool DoDraw() override;
    // Flips the map's move tool; without the map control it logs and leaves the click.
    bool DoClick(const int32_t& x, const int32_t& y) override;

private:
    enum Background { kZoom = 0, kZoomFocused = 1, kMove = 2, kMoveFocused = 3 };
    // Icon sets: standard, grayed out, pressed; the move icons first.
    enum Icon { kStandardIcon = 0, kGrayedOutIcon = 1, kPressedIcon = 2, kZoomIcons = 3 };

    static CNavMap* FindMap();

    HeldImages<4> backgrounds_;
    HeldImages<6> icons_;
    int32_t moveIconX_ = 0;
    int32_t moveIconY_ = 0;
    int32_t zoomIconX_ = 0;
    int32_t zoomIconY_ = 0;
};
