#include "app/dialogs/navigation/CNavHandleTMCDetailPopupCmd.h"

#include <memory>

#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/CTMCMessageDetailFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/formatters/traffic/TrafficCommands.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/ITMCMessage.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace tmcdetail {

constexpr int32_t kShowInMapButton = 458;
constexpr const char* kShowInMapName = "button 'show in map'";
constexpr int32_t kReroutingButton = 991;
constexpr const char* kReroutingName = "button for rerouting choice";
constexpr int32_t kConfirmButton = 455;
constexpr const char* kConfirmName = "confirm button in TMC detail popup";
constexpr int32_t kDetailArea = 448;
constexpr int32_t kTrafficList = 441;
constexpr int32_t kTrafficDialog = 12;
constexpr int32_t kMapDialog = 3;

CGUIObject* Named(int32_t id, const char* name) {
    return CGeneralHelper::GetInstance().GetAndCheckObjectByIDNamed(CGUI::GetInstance(), id, CGUIString(name));
}

void RefreshTrafficDialog() {
    QueueCommand(new CZorvatTMCDialogFillerCmd(kTrafficList, std::make_unique<CTMCMessageListFormatter>()));
}

// The map screen's fillers again, its drawing, and the route around the changed choices.
void RefreshMap() {
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    map.CreateMapFillerCommands();
    map.ResumeMapDrawing();
    QueueCommand(new CApplyTMCChangesCmd());
}

// Whether the map shows the whole of the message's area; an unknown message says nothing.
bool MessageOutsideMap(int32_t messageId) {
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    TmcMessageRef message;
    if (!tmc || !tmc->GetMessage(messageId, message) || !message) return false;
    float rect[4] = {};
    message->GetLocationRect(rect);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const GeoRect map = controller ? controller->Core().GetMapBounds() : GeoRect{};
    return !IsTMCRectInsideMap(rect, map);
}

}  // namespace tmcdetail

bool IsTMCRectInsideMap(const float (&message)[4], const GeoRect& map) {
    // Written so that every comparison with a NaN fails.
    const bool ordered = message[0] <= message[2] && message[1] <= message[3];
    return ordered && map.x0 <= message[0] && map.y0 <= message[1] && map.x1 >= message[2] && map.y1 >= message[3];
}

void CNavHandleTMCDetailPopupCmd::Do() {
    const auto key = static_cast<uint32_t>(messageId_);
    switch (action_) {
        case kFill:
        case kFillWithoutMap: Fill(); break;
        case kAvoidFromList:
        case kKeepFromList:
            QueueCommand(new CToggleTMCMessageCmd(key, action_ == kAvoidFromList));
            tmcdetail::RefreshTrafficDialog();
            break;
        case kAvoidFromMap:
        case kKeepFromMap:
            QueueCommand(new CToggleTMCMessageCmd(key, action_ == kAvoidFromMap));
            tmcdetail::RefreshMap();
            break;
        case kShowOnMap:
            QueueCommand(new CSetTmcMessageToShowCmd(key));
            CGeneralHelper::GetInstance().ExecuteOnce(new CNavSwitchDialogCommand(
                tmcdetail::kTrafficDialog, tmcdetail::kMapDialog, tmcdetail::kShowInMapButton, nullptr, true));
            break;
        case kConfirmFromList:
        case kConfirmFromMap: Confirm(); break;
        case kRefreshMap: tmcdetail::RefreshMap(); break;
        default: break;
    }
}

void CNavHandleTMCDetailPopupCmd::Fill() {
    CGUIObject* showInMap = tmcdetail::Named(tmcdetail::kShowInMapButton, tmcdetail::kShowInMapName);
    if (action_ == kFillWithoutMap) {
        showInMap->SetInvisible(true);
    } else {
        if (messageId_ != 0 && tmcdetail::MessageOutsideMap(messageId_)) {
            showInMap->SetDisabled(true);
            showInMap->SetGrayedOut(true);
        }
        if (auto* button = dynamic_cast<CGUIButton*>(showInMap)) {
            button->SetCommand(new CNavHandleTMCDetailPopupCmd(kShowOnMap, messageId_));
        }
    }
    // The formatter's flag is the mode: 1 for a message that waits for the user's decision.
    auto formatter = std::make_unique<CTMCMessageDetailFormatter>(static_cast<uint32_t>(messageId_), action_ != kFill);
    QueueCommand(new CTMCDetailFillerCmd(tmcdetail::kDetailArea, std::move(formatter)));
}

void CNavHandleTMCDetailPopupCmd::Confirm() {
    const bool avoid =
        popuphandlers::IsEntrySelected(tmcdetail::Named(tmcdetail::kReroutingButton, tmcdetail::kReroutingName));
    static_cast<void>(tmcdetail::Named(tmcdetail::kConfirmButton, tmcdetail::kConfirmName));
    const int32_t choice = action_ == kConfirmFromList ? (avoid ? kAvoidFromList : kKeepFromList)
                                                       : (avoid ? kAvoidFromMap : kKeepFromMap);
    // A handler does not leave the command handler by itself: it runs once.
    popuphandlers::QueueOnce(new CNavHandleTMCDetailPopupCmd(choice, messageId_));
    popuphandlers::ClosePopup(kPopupDialogId, 0, false);
}
