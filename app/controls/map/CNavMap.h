#pragma once
// The map screen's map: draws the bitmap that the drawing thread rendered and turns touches
// into queued commands. In the navigation view a drag feeds the gesture driver and a tap
// runs the click command; in the scrolling and calculate-route modes a finger pans the map,
// draws a zoom rectangle, or a tap moves the point to the focus point. The view itself is
// only ever changed by the queued commands; until the new bitmap is there the control shows
// a cheap preview (the old bitmap shifted, or the rubber band). Fillers and commands of the
// map screen keep a few values here. GUI thread.
#include <cstdint>

#include "app/controls/map/MapGestureDevice.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUICommand;

class CNavMap : public CGUICompositeObject {
public:
    static constexpr int32_t kNavigationView = 0;
    static constexpr int32_t kScrollingMode = 1;
    static constexpr int32_t kCalculateRouteMode = 2;
    static constexpr int32_t kPanning = 0;
    static constexpr int32_t kZoomRectangle = 1;
    static constexpr int32_t kIdle = 2;
    // The scrolling mode's bottom field, shown by a click on the map.
    static constexpr int32_t kBottomFieldObject = 193;

    // Opens the gesture driver for the control's life.
    CNavMap();
    // For controls built in code: the same state without the gesture driver.
    CNavMap(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
            CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* clickCommand);
    // Removes the click command; the gesture driver closes.
    ~CNavMap() override;

    // Version, click command, then the composite's attributes; the focus point becomes (0, 0).
    void ReadFromStream() override;
    bool DoDraw() override;
    bool DoClick(const int32_t& x, const int32_t& y) override;
    bool DoButtonDown(const int32_t& x, const int32_t& y) override;
    bool DoButtonUp(const int32_t& x, const int32_t& y) override;
    bool DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y) override;

    int32_t GetMapMode() const { return mapMode_; }
    // Any value is stored; the touch handlers refuse those other than 0, 1 and 2.
    void SetMapMode(int32_t mode);
    int32_t GetPreviousMapMode() const { return previousMapMode_; }
    // A new map bitmap has been rendered.
    void SetDrawMapImage(bool drawn) { drawnImage_ = drawn; }
    bool IsDrawMapImage() const { return drawnImage_; }
    void SetAlwaysDrawImage(bool always) { alwaysDraw_ = always; }
    void RequestRedraw();
    void SetDragState(int32_t state) { dragState_ = state; }
    void SetDragOffset(int32_t dx, int32_t dy);
    void SetFocusPoint(int32_t x, int32_t y);
    bool GetMoveTool() const { return moveTool_; }
    void SetMoveTool(bool on) { moveTool_ = on; }
    void SetCalcModeInput(bool on) { calcModeInput_ = on; }
    void SetTriggerID(int32_t id) { triggerId_ = id; }
    int32_t GetTriggerID() const { return triggerId_; }
    void SetNavigationView(int32_t view) { navigationView_ = view; }
    int32_t GetNavigationView() const { return navigationView_; }
    void SetRouteModeFlag(bool on) { routeModeFlag_ = on; }
    bool GetRouteModeFlag() const { return routeModeFlag_; }
    // The scrolling mode's bottom field is shown (set by the click that shows it).
    void SetScrollingFieldShown(bool shown) { scrollingFieldShown_ = shown; }
    bool IsScrollingFieldShown() const { return scrollingFieldShown_; }
    // The current one stays; another one is removed from the command handler first.
    void SetClickCommand(CGUICommand* command);

    // Read-only views for the map screen's tests and tools.
    int32_t GetDragState() const { return dragState_; }
    bool IsDragging() const { return dragging_; }
    int32_t GetDragOffsetX() const { return dragOffsetX_; }
    int32_t GetDragOffsetY() const { return dragOffsetY_; }
    CGUICommand* GetClickCommand() const { return clickCommand_; }
    bool GetCalcModeInput() const { return calcModeInput_; }
    int32_t GetFocusX() const { return focusX_; }
    int32_t GetFocusY() const { return focusY_; }

private:
    void InitState();
    // Modes 1 and 2 take touches, mode 2 only with the calc-mode input; mode 0 is the
    // navigation view. Throws with the handler's message for any other mode.
    enum class Touches { Navigation, Ignored, Map };
    Touches TouchesIn(const char* failure) const;
    void HandleGesture(int32_t code);
    // The control's rectangle shifted by (dx, dy), shown by a queued command.
    void QueueShiftedView(int32_t dx, int32_t dy) const;
    // The gesture is over: back to idle.
    void EndGesture();
    // The bitmap shifted by the offset; the preview puts white where it leaves R bare.
    void DrawMap(int32_t offsetX, int32_t offsetY, bool preview);
    void DrawRubberBand();

    int32_t mapMode_ = kScrollingMode;
    int32_t previousMapMode_ = kScrollingMode;
    int32_t dragState_ = kIdle;
    CGUICommand* clickCommand_ = nullptr;
    int32_t dragStartX_ = 0;
    int32_t dragStartY_ = 0;
    bool dragging_ = false;
    bool moveTool_ = true;
    int32_t dragOffsetX_ = 0;
    int32_t dragOffsetY_ = 0;
    int32_t focusX_ = 0;
    int32_t focusY_ = 0;
    bool drawnImage_ = false;
    int32_t triggerId_ = 0;
    bool routeModeFlag_ = false;
    bool scrollingFieldShown_ = false;
    int32_t navigationView_ = 0;
    bool tapFlag_ = true;
    bool calcModeInput_ = false;
    bool alwaysDraw_ = false;
    MapGestureDevice gestures_;
    bool gestureArmed_ = true;
    int32_t pressX_ = 0;
    int32_t pressY_ = 0;
};
