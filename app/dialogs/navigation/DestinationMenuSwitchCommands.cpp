#include "app/dialogs/navigation/DestinationMenuSwitchCommands.h"

#include <memory>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"
#include "app/dialogs/fillers/CZorvatTargetInputButtonsFiller.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/StatusPanels.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/search/SearchServices.h"
#include "app/formatters/search/StoredTargetLists.h"
#include "app/formatters/status/CAddressInputStyleFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"

namespace destinationmenus {

constexpr int32_t kParentObject = 1;
constexpr int32_t kRoutePlanningDialog = 6;
constexpr int32_t kFavouritesDialog = 0;
constexpr int32_t kRecentSelectionDialog = 89;
constexpr int32_t kAddressButton = 1065;
constexpr int32_t kHomeButton = 1066;
constexpr int32_t kPositionButton = 1067;
constexpr int32_t kFavouritesButton = 1068;
constexpr int32_t kMoreButton = 1069;
constexpr int32_t kRecentButton = 1070;
constexpr int32_t kBackButton = 1071;
constexpr int32_t kStopMenuHints[] = {1063, 1064};
constexpr int32_t kStopMenuButtons[] = {1072, 1073};
constexpr int32_t kMorePositionButton = 1086;
constexpr int32_t kRoutePlanList = 67;
constexpr int32_t kAddStopEntry = 1081;
constexpr int32_t kRouteStopRequest = 1157;
constexpr int32_t kPositionTrigger = 76;
constexpr int32_t kRecentTrigger = 99;

CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

CGUICompositeObject* Composite(int32_t id) { return dynamic_cast<CGUICompositeObject*>(FindInRoot(id)); }

CGUIObject* In(CGUICompositeObject* parent, int32_t id) { return parent ? parent->GetObjectByID(id) : nullptr; }

CGUIObject* Checked(int32_t id) { return CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), id); }

ZorvatSwitchDialogCommand* SwitchTo(int32_t from, int32_t target, int32_t trigger) {
    return new ZorvatSwitchDialogCommand(from, target, trigger, nullptr, true);
}

void SetButtonCommand(CGUIObject* object, CGUICommand* command) {
    if (auto* button = dynamic_cast<CGUIButton*>(object)) {
        button->SetCommand(command);
        return;
    }
    // The handler listed the command when it was made: it goes through the handler.
    if (command != nullptr) RemoveFromCommandHandler(command);
}

void SetTargetActionMode(int32_t mode) {
    if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
        static_cast<void>(stack->SetTargetActionMode(mode));
    }
}

// A missing storage counts as empty.
bool StorageEmpty(int32_t kind) {
    ITargetStoragePtr storage = StoredTargetStorage(kind);
    return !storage || storage->GetCount() <= 0;
}

void QueueAddressButton(int32_t switchValue, int32_t alternativeObjectId) {
    QueueCommand(new CZorvatTargetInputButtonsFiller(kAddressButton, std::make_unique<CAddressInputStyleFormatter>(),
                                                     switchValue, alternativeObjectId));
}

// Home into the route plan, then on to the route planning.
void SetHomeButton(CGUICompositeObject* menu, int32_t action) {
    SetButtonCommand(
        In(menu, kHomeButton),
        new CNavHandleRouteManagerCmd(
            action, SwitchTo(CZorvatSwitchToDestinationMenuCommand::kDialogId, kRoutePlanningDialog, kHomeButton),
            true));
}

void SetFavouritesButton() {
    CGUIObject* favourites = Checked(kFavouritesButton);
    SetButtonCommand(favourites,
                     SwitchTo(CZorvatSwitchToDestinationMenuCommand::kDialogId, kFavouritesDialog, kFavouritesButton));
    favourites->SetGrayedOut(StorageEmpty(stored_target_lists::kFavourites));
}

bool PositionAvailable(bool strict) {
    ISearchServices& services = CurrentSearchServices();
    const quor::IntfPtr<IGPSPosition> position = services.GetCurrentPosition();
    const bool fix = position && position->GetFixKind() == IGPSPosition::kFix;
    const bool available = fix || services.GetLastGpsPosition() != GeoPoint{};
    if (!strict) return available;
    return available && position && position->GetFixKind() == IGPSPosition::kFix;
}

}  // namespace destinationmenus

namespace dm = destinationmenus;

CZorvatSwitchToDestinationMenuCommand::CZorvatSwitchToDestinationMenuCommand(const int32_t& oldDialogId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, dm::kParentObject) {}

void CZorvatSwitchToDestinationMenuCommand::Do() {
    const WaitAnimationScope wait;
    StopDeviceStatusBar();
    CNavBaseSwitchDialogCommand::Do();
    dm::SetTargetActionMode(2);
    CGUICompositeObject* menu = dm::Composite(kRootObject);
    dm::QueueAddressButton(75, 109);
    dm::SetHomeButton(menu, CNavHandleRouteManagerCmd::kHomeFirst);
    CGUIObject* position = dm::In(menu, dm::kPositionButton);
    dm::SetButtonCommand(position, new CNavHandleRouteManagerCmd(
                                       CNavHandleRouteManagerCmd::kPositionFirst,
                                       dm::SwitchTo(kDialogId, dm::kRoutePlanningDialog, dm::kPositionTrigger), true));
    if (position != nullptr) position->SetGrayedOut(!dm::PositionAvailable(false));
    dm::SetButtonCommand(dm::In(menu, dm::kMoreButton),
                         dm::SwitchTo(kDialogId, CZorvatSwitchToMoreDestinationsCommand::kDialogId, 75));
    dm::SetFavouritesButton();
    CGUIObject* recent = dm::Checked(dm::kRecentButton);
    dm::SetButtonCommand(recent, dm::SwitchTo(kDialogId, dm::kRecentSelectionDialog, dm::kRecentButton));
    recent->SetGrayedOut(dm::StorageEmpty(stored_target_lists::kRecentDestinations));
    dm::SetButtonCommand(dm::In(menu, dm::kBackButton),
                         dm::SwitchTo(kDialogId, dm::kRoutePlanningDialog, dm::kBackButton));
}

CZorvatSwitchToRouteStopMenuCommand::CZorvatSwitchToRouteStopMenuCommand(const int32_t& oldDialogId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kLoadedDialogId, dm::kParentObject) {}

void CZorvatSwitchToRouteStopMenuCommand::Do() {
    // The menu opens only from the list's last row while it is in view; otherwise the
    // route planning refreshes itself.
    if (auto* list = dynamic_cast<CNavScrollableList*>(dm::FindInRoot(dm::kRoutePlanList))) {
        CGUIObject* entry = list->GetObjectByID(dm::kAddStopEntry);
        if (entry == nullptr || !list->IsInVisibleRows(entry)) {
            QueueCommand(dm::SwitchTo(dm::kRoutePlanningDialog, dm::kRoutePlanningDialog, dm::kRouteStopRequest));
            return;
        }
    }
    const WaitAnimationScope wait;
    StopDeviceStatusBar();
    CNavBaseSwitchDialogCommand::Do();
    dm::SetTargetActionMode(1);
    Wire();
}

void CZorvatSwitchToRouteStopMenuCommand::Wire() {
    CGUICompositeObject* menu = dm::Composite(CZorvatSwitchToDestinationMenuCommand::kRootObject);
    for (int32_t id : dm::kStopMenuHints) delete dm::In(menu, id);
    CGUIObject* position = dm::In(menu, dm::kPositionButton);
    CGUIObject* recent = dm::In(menu, dm::kRecentButton);
    if (position != nullptr) position->SetInvisible(true);
    if (recent != nullptr) {
        recent->SetInvisible(true);
        // The recent destinations take the place of the position, which a stop cannot be.
        if (position != nullptr) {
            recent->SetRelativeX(position->GetRelativeX());
            recent->SetRelativeY(position->GetRelativeY());
        }
        recent->SetInvisible(false);
    }
    for (int32_t id : dm::kStopMenuButtons) {
        if (CGUIObject* button = dm::In(menu, id)) button->SetInvisible(false);
    }
    dm::QueueAddressButton(74, 113);
    dm::SetHomeButton(menu, CNavHandleRouteManagerCmd::kHomeAdded);
    if (recent != nullptr) {
        dm::SetButtonCommand(recent, dm::SwitchTo(kDialogId, dm::kRecentSelectionDialog, dm::kRecentTrigger));
        recent->SetGrayedOut(dm::StorageEmpty(stored_target_lists::kRecentDestinations));
    }
    dm::SetButtonCommand(dm::In(menu, dm::kMoreButton),
                         dm::SwitchTo(kDialogId, CZorvatSwitchToMoreRouteStopsCommand::kDialogId, 74));
    dm::SetFavouritesButton();
    dm::SetButtonCommand(dm::In(menu, dm::kBackButton),
                         dm::SwitchTo(kDialogId, dm::kRoutePlanningDialog, dm::kBackButton));
}

CZorvatSwitchToMoreDestinationsCommand::CZorvatSwitchToMoreDestinationsCommand(const int32_t& oldDialogId,
                                                                               const int32_t&,
                                                                               const int32_t& triggerObjectId)
    : CZorvatSwitchToMoreDestinationsCommand(oldDialogId, kDialogId, triggerObjectId, false) {}

CZorvatSwitchToMoreDestinationsCommand::CZorvatSwitchToMoreDestinationsCommand(const int32_t& oldDialogId,
                                                                               const int32_t& newDialogId,
                                                                               const int32_t& triggerObjectId,
                                                                               bool routeStops)
    : CNavBaseSwitchDialogCommand(oldDialogId, newDialogId, dm::kParentObject),
      triggerObjectId_(triggerObjectId),
      routeStops_(routeStops) {}

void CZorvatSwitchToMoreDestinationsCommand::Do() {
    const WaitAnimationScope wait;
    StopDeviceStatusBar();
    CNavBaseSwitchDialogCommand::Do();
    CGUICompositeObject* page = dm::Composite(kRootObject);
    if (routeStops_) {
        for (int32_t id : dm::kStopMenuHints) delete dm::In(page, id);
        for (int32_t id : dm::kStopMenuButtons) {
            if (CGUIObject* button = dm::In(page, id)) button->SetInvisible(false);
        }
    }
    // Back to the first page of the same menu.
    const int32_t firstPage =
        routeStops_ ? CZorvatSwitchToRouteStopMenuCommand::kDialogId : CZorvatSwitchToDestinationMenuCommand::kDialogId;
    if (CGUIObject* back = dm::In(page, dm::kBackButton))
        dm::SetButtonCommand(back, dm::SwitchTo(firstPage, firstPage, dm::kBackButton));
    if (CGUIObject* position = dm::In(page, dm::kMorePositionButton))
        position->SetGrayedOut(!dm::PositionAvailable(true));
}

CZorvatSwitchToMoreRouteStopsCommand::CZorvatSwitchToMoreRouteStopsCommand(const int32_t& oldDialogId, const int32_t&,
                                                                           const int32_t& triggerObjectId)
    : CZorvatSwitchToMoreDestinationsCommand(oldDialogId, kDialogId, triggerObjectId, true) {}
