#pragma once
// Finds the largest rectangle around the centre of the current map area that no visible
// control covers and hands it to the map control manager as the map's control-free area.
// Made in code after a change of the map screen's layout and run once.
#include <cstdint>

#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUIRect.h"

class CGUIObject;

class CNavCalcCtrlFreeCommand final : public CGUICommand {
public:
    static constexpr int32_t kVolumeControl = 162;
    static constexpr int32_t kToolboxMenu = 156;

    CNavCalcCtrlFreeCommand() : CGUICommand(0) {}
    void Do() override;

    // Whether the rectangle overlaps no visible control inside the object.
    bool IsAreaFree(CGUIObject& object, const CGUIRect& rect);
    bool IsAreaFreeOfOverlays(const CGUIRect& rect);
    CGUIRect ExpandArea(CGUIObject& area, const CGUIRect& outer, const CGUIRect& inner);
    enum class Side { Left, Top, Right, Bottom };
    CGUIRect ExpandSide(CGUIObject& area, const CGUIRect& outer, const CGUIRect& inner, Side side);

    // What the last run found (16.16) and how often it asked IsAreaFree.
    const CGUIRect& GetFreeArea() const { return free_; }
    int64_t GetAreaChecks() const { return areaChecks_; }

private:
    // Each side on its own, bounded by the container rectangle.
    CGUIRect ExpandSides(CGUIObject& area, const CGUIRect& start);

    CGUIRect container_;
    CGUIRect free_;
    int64_t areaChecks_ = 0;
};
