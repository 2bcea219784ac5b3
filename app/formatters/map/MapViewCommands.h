#pragma once
// One-shot commands that put the map view into the state the current screen needs, and the
// formatter of the map screen's centre mark. Made in code, run once on the GUI thread; each
// takes itself off the command handler at the end of Do.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "gui/framework/CGUICommand.h"

// Navigation view (0), plain map view (1) or the map without a route (2); any other mode
// does nothing. Records the mode as the map view mode.
class CAdjustMapViewCmd final : public CGUICommand {
public:
    explicit CAdjustMapViewCmd(int32_t mode) : CGUICommand(0), mode_(mode) {}
    void Do() override;
    int32_t GetMode() const { return mode_; }

private:
    int32_t mode_;
};

// Without an argument it toggles; the setting of the navigation view stays as it is.
class CToggle3DViewCmd final : public CGUICommand {
public:
    CToggle3DViewCmd() : CGUICommand(0) {}
    explicit CToggle3DViewCmd(bool on) : CGUICommand(0), wanted_(on), explicit_(true) {}
    void Do() override;

private:
    bool wanted_ = false;
    bool explicit_ = false;
};

class CCenterOnGpsPositionCmd final : public CGUICommand {
public:
    CCenterOnGpsPositionCmd() : CGUICommand(0) {}
    void Do() override;
};

class CShowRoutePlanOverviewCmd final : public CGUICommand {
public:
    CShowRoutePlanOverviewCmd() : CGUICommand(0) {}
    void Do() override;
};

class CNextZoomLevelCmd final : public CGUICommand {
public:
    CNextZoomLevelCmd() : CGUICommand(0) {}
    void Do() override;
};

class CPreviousZoomLevelCmd final : public CGUICommand {
public:
    CPreviousZoomLevelCmd() : CGUICommand(0) {}
    void Do() override;
};

// The map control zooms into a rectangle the user marked.
class CShowMapAreaCmd final : public CGUICommand {
public:
    CShowMapAreaCmd(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : CGUICommand(0), left_(left), top_(top), right_(right), bottom_(bottom) {}
    void Do() override;

private:
    int32_t left_;
    int32_t top_;
    int32_t right_;
    int32_t bottom_;
};

// Without a last target a message box says so.
class CShowLastTargetOnMapCmd final : public CGUICommand {
public:
    static constexpr int32_t kNoLastTargetText = 551;

    CShowLastTargetOnMapCmd() : CGUICommand(0) {}
    void Do() override;
};

struct MapCenterPointData : FormatterRecord {
    bool valid = false;
    int32_t x = 0;
    int32_t y = 0;
};

// False when the map control manager gives (0, 0).
class CMapCenterPointFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};
// The scrolling mode moves a tapped point to this same point.
using CScrollingModeFormatter = CMapCenterPointFormatter;
using CScrollingModeData = MapCenterPointData;

// The 2-D or 3-D look of the navigation view: orientation, street names and tracking by
// the display settings.
void ApplyMapViewLook(bool threeD);
