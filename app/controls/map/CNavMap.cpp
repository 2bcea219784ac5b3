#include "app/controls/map/CNavMap.h"

#include <cstdlib>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/base/ControlStream.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/FixedPoint.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "app/search/SearchManager.h"

namespace {

// A pan that stays within this distance of its start in both axes is a tap.
constexpr int64_t kNavMapTapRadius = 0x50000;
// A release this many whole pixels from the press, or farther, is no click in the view.
constexpr int32_t kNavMapClickRange = 21;

// Gestures of the navigation view.
constexpr int32_t kGestureNearbyFirst = 2003;
constexpr int32_t kGestureNearbySecond = 2005;
constexpr int32_t kGestureNearbyThird = 2007;
constexpr int32_t kGestureHome = 4001;
constexpr int32_t kGesturePhonePreset = 4002;

// The nearby popup and what it is opened with.
constexpr int32_t kNearbyPopup = 125;
constexpr int32_t kNearbyPopupObject = 149;
constexpr int32_t kNearbyCategoryMode = 2;
// The fourth preset button, and the origin of its call.
constexpr int32_t kPhonePresetButton = 681;
constexpr int32_t kPhonePresetOrigin = 3;

[[noreturn]] void NavMapFail(const char* message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

void Queue(CGUICommand* command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) static_cast<void>(handler->AddCommand(command));
}

void RemoveFromHandler(CGUICommand*& command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command);
    command = nullptr;
}

bool Beyond(int32_t offset, int64_t limit) { return std::llabs(int64_t{offset}) > limit; }

}  // namespace

CNavMap::CNavMap() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {
    InitState();
    gestures_.Open();
}

CNavMap::CNavMap(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* clickCommand)
    : CGUICompositeObject(x, y, width, height, parent, objectId), clickCommand_(clickCommand) {
    InitState();
}

CNavMap::~CNavMap() { RemoveFromHandler(clickCommand_); }

void CNavMap::InitState() { CGUICompositeObject::SetDisabled(false, false); }

void CNavMap::ReadFromStream() {
    ReadControlVersion("CNavMap::ReadFromStream");
    SetClickCommand(CGUIFactory::LoadCommandFromStream());
    CGUICompositeObject::ReadFromStream();
    SetFocusPoint(0, 0);
}

void CNavMap::SetMapMode(int32_t mode) {
    previousMapMode_ = mapMode_;
    mapMode_ = mode;
}

void CNavMap::RequestRedraw() {
    if (alwaysDraw_) drawnImage_ = true;
    InvalidateArea();
}

void CNavMap::SetDragOffset(int32_t dx, int32_t dy) {
    dragOffsetX_ = dx;
    dragOffsetY_ = dy;
}

void CNavMap::SetFocusPoint(int32_t x, int32_t y) {
    focusX_ = x;
    focusY_ = y;
}

void CNavMap::SetClickCommand(CGUICommand* command) {
    if (command == clickCommand_) return;
    RemoveFromHandler(clickCommand_);
    clickCommand_ = command;
}

CNavMap::Touches CNavMap::TouchesIn(const char* failure) const {
    switch (mapMode_) {
        case kNavigationView: return Touches::Navigation;
        case kScrollingMode: return Touches::Map;
        case kCalculateRouteMode: return calcModeInput_ ? Touches::Map : Touches::Ignored;
        default: NavMapFail(failure);
    }
}

void CNavMap::QueueShiftedView(int32_t dx, int32_t dy) const {
    Queue(ControlCommandMaker::MakeShowMapAreaCmd(FixAdd(GetAbsXPos(), dx) >> 16, FixAdd(GetAbsoluteY(), dy) >> 16,
                                                  FixAdd(GetAbsXPosREdge(), dx) >> 16,
                                                  FixAdd(GetAbsoluteBottom(), dy) >> 16));
}

bool CNavMap::DoButtonDown(const int32_t& x, const int32_t& y) {
    pressX_ = x;
    pressY_ = y;
    return true;
}

bool CNavMap::DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y) {
    switch (TouchesIn("CNavMap::DoDrag: the mode of map is not right.\n")) {
        case Touches::Navigation:
            if (gestureArmed_ && gestures_.IsOpen() && gestures_.Start()) gestureArmed_ = false;
            return true;
        case Touches::Ignored: return true;
        case Touches::Map: break;
    }
    if (!dragging_) {
        dragStartX_ = FixAdd(x, -dx);
        dragStartY_ = FixAdd(y, -dy);
        dragging_ = true;
        CNavLibMapInterface::GetInstance().SuspendMapDrawing();
        drawnImage_ = false;
        if (moveTool_) {
            dragState_ = kPanning;
            tapFlag_ = true;
        } else {
            dragState_ = kZoomRectangle;
        }
    }
    dragOffsetX_ = FixAdd(x, -dragStartX_);
    dragOffsetY_ = FixAdd(y, -dragStartY_);
    if (moveTool_ && (Beyond(dragOffsetX_, kNavMapTapRadius) || Beyond(dragOffsetY_, kNavMapTapRadius))) {
        tapFlag_ = false;
    }
    // Inside the dead zone of a pan nothing is drawn until the release.
    if (!(moveTool_ && tapFlag_)) RequestRedraw();
    return true;
}

bool CNavMap::DoButtonUp(const int32_t& x, const int32_t& y) {
    if (TouchesIn("CNavMap::DoButtonUp: The map mode is not correct.\n") != Touches::Map) return true;
    switch (dragState_) {
        case kPanning:
            if (tapFlag_) {
                // The released point goes to the focus point.
                dragging_ = false;
                SetDragOffset(0, 0);
                QueueShiftedView(FixAdd(x, -focusX_), FixAdd(y, -focusY_));
            } else {
                // The map follows the finger; the preview stays until the new bitmap is there.
                QueueShiftedView(FixAdd(dragStartX_, -x), FixAdd(dragStartY_, -y));
            }
            Queue(ControlCommandMaker::MakeResumeMapDrawingCmd());
            break;
        case kZoomRectangle:
            Queue(ControlCommandMaker::MakeShowMapAreaCmd(dragStartX_ >> 16, dragStartY_ >> 16, x >> 16, y >> 16));
            CNavLibMapInterface::GetInstance().ResumeMapDrawing();
            break;
        default: break;
    }
    return true;
}

bool CNavMap::DoClick(const int32_t& x, const int32_t& y) {
    switch (TouchesIn("CNavMap::DoClick: The map mode is not correct.\n")) {
        case Touches::Navigation: {
            gestureArmed_ = true;
            int32_t code = -1;
            if (gestures_.IsOpen() && gestures_.Result(code)) HandleGesture(code);
            if (clickCommand_ == nullptr) return false;
            const int32_t px = (x >> 16) - (pressX_ >> 16);
            const int32_t py = (y >> 16) - (pressY_ >> 16);
            if (std::abs(px) >= kNavMapClickRange || std::abs(py) >= kNavMapClickRange) return false;
            Queue(clickCommand_);
            return true;
        }
        case Touches::Ignored: return true;
        case Touches::Map: break;
    }
    CGUIObject* bottomField = CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), kBottomFieldObject);
    bottomField->SetInvisible(false);
    scrollingFieldShown_ = true;
    if (dragState_ == kPanning || dragState_ == kZoomRectangle) {
        // A release over the map ends a drag as a release beside it does.
        DoButtonUp(x, y);
    } else {
        QueueShiftedView(FixAdd(x, -focusX_), FixAdd(y, -focusY_));
    }
    return true;
}

void CNavMap::HandleGesture(int32_t code) {
    switch (code) {
        case kGestureNearbyFirst:
        case kGestureNearbySecond:
        case kGestureNearbyThird: {
            static_cast<void>(CDialogStateStack::GetInstance()->SetTargetActionMode(0));
            if (SearchManagerPtr search = SearchManager::GetInstance()) search->SetUseSearchCentre(0);
            const int32_t selection = (code - kGestureNearbyFirst) / 2;
            CGUICommand* choice = ControlCommandMaker::MakeNavHandleFastAccessPopupCmd(kNearbyCategoryMode, selection, 0);
            CGUICommand* popup = ControlCommandMaker::MakeNavLoadPopupCmd(kNearbyPopup, kNearbyPopupObject, 0, false, choice);
            // Without the popup the choice would sit in the handler for good.
            if (popup == nullptr) RemoveFromHandler(choice);
            Queue(popup);
            break;
        }
        case kGestureHome: Queue(ControlCommandMaker::MakeZorvatNavigateHomeCmd()); break;
        case kGesturePhonePreset:
            if (HasBluetooth()) {
                Queue(ControlCommandMaker::MakeZorvatBluetoothCallPresetCommand(kPhonePresetButton, kPhonePresetOrigin));
            }
            break;
        default: break;
    }
}
