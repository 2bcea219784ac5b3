/*
 * Sets which entries of the map screen's option menus are gray, and in menu 214 also the command,
 * label and images of the route button. Fill takes the menu's id from its target, collects the
 * objects into Entries, reads one MapOptionsData record and hands both to the function for that
 * menu. The entries come from the menu itself, the shared buttons from the root. A failed check
 * ends the run through fillers::Fail, inside RunCaught.
 */
#include "app/dialogs/fillers/ZorvatMapOptionsFiller.h"

#include <array>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIButton.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

constexpr int32_t kOptionsDestinationEntry = 5;
constexpr int32_t kOptionsTrafficEntry = 6;
constexpr int32_t kOptionsTrafficInfoEntry = 11;
constexpr int32_t kOptionsStartRouteEntry = 217;
constexpr int32_t kOptionsStartRouteButton = 208;
// Grey states written in menu 214; the last four share the record's common byte.
constexpr int32_t kOptionsRouteOptionsButton = 187;
constexpr int32_t kOptionsNextTargetButton = 188;
constexpr int32_t kOptionsToolboxOpener = 22;
// The route button has to stay first, because FillNavigationMenu takes it as common[0]. The
// toolbox opener is collected with the others but left out when the gray state is written.
constexpr std::array<int32_t, 4> kOptionsCommonObjects = {ZorvatMapOptionsFiller::kRouteButton, 660, 191,
                                                          kOptionsToolboxOpener};

// The route button's roll-menu close: (old button, roll menu, new button, fade rectangle).
constexpr int32_t kOptionsRollMenuOldButton = 41;
constexpr int32_t kOptionsRollMenuNewButton = 22;
constexpr int32_t kOptionsBlockDialog = 182;
constexpr int32_t kOptionsOpenBlockDialog = 1;
constexpr int32_t kOptionsCloseBlockDialog = 3;

struct OptionsRouteButtonLook {
    int32_t textId;
    std::array<int32_t, 5> images;  // standard, pressed, highlighted, grayed out, focused
};
// Mode 0 gets the close look and mode 1 the open look, matching the command
// OptionsRouteButtonCommand builds for the same mode.
constexpr OptionsRouteButtonLook kOptionsCloseLook = {118, {527, 528, 527, 527, 527}};
constexpr OptionsRouteButtonLook kOptionsOpenLook = {117, {327, 329, 327, 328, 327}};

constexpr const char* kOptionsUnknownMenu = "ZorvatMapOptionsFiller::Do: Unknown ID of options menu!\n";
constexpr const char* kOptionsNoData = "MapOptionsFiller::Do: GetData()-call of formatter returned false!\n";
constexpr const char* kOptionsNoEntry =
    "ZorvatMapOptionsFiller::Do : One of the pointers of the common option menu entries is NULL!\n";

// A null entry is skipped, so entries that may be absent can be passed without a check.
void OptionsGreyUnless(CGUIObject* entry, bool enabled) {
    if (entry != nullptr) entry->SetGrayedOut(!enabled);
}

// Builds the chain from the inside out: the follow-up command goes into the popup animation, and
// that goes into the roll-menu close that is returned. Mode 0 closes popup 182 with follow-up
// value 3; another mode opens it with value 1, though SetRouteButton lets only 0 and 1 through.
CGUICommand* OptionsRouteButtonCommand(int32_t mode) {
    CGUICommand* popup = nullptr;
    if (mode == 0) {
        CGUICommand* closed = upper::navCloseMapPopupAdditionalCommand.Create(kOptionsCloseBlockDialog);
        popup = upper::navCloseAnimatePopupCommandFor.Create(kOptionsBlockDialog, 0, 0, closed);
    } else {
        CGUICommand* opened = upper::navOpenMapPopupAdditionalCommand.Create(kOptionsOpenBlockDialog);
        popup = upper::navOpenAnimatePopupCommandFor.Create(kOptionsBlockDialog, 0, opened, true);
    }
    return upper::navCloseRollMenuCommandFor.Create(kOptionsRollMenuOldButton, ZorvatMapOptionsFiller::kNavigationMenu,
                                                    kOptionsRollMenuNewButton, 0, popup);
}

}  // namespace

// Pointers for a single run of Fill. The first four come from GetObjectByID and may be null;
// routeOptions, nextTarget and common are taken from references and are set before a menu function
// sees them.
struct ZorvatMapOptionsFiller::Entries {
    CGUIObject* destination = nullptr;
    CGUIObject* traffic = nullptr;
    CGUIObject* trafficInfo = nullptr;
    CGUIObject* startRoute = nullptr;
    CGUIObject* routeOptions = nullptr;
    CGUIObject* nextTarget = nullptr;
    std::array<CGUIObject*, kOptionsCommonObjects.size()> common{};
};

ZorvatMapOptionsFiller::ZorvatMapOptionsFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void ZorvatMapOptionsFiller::Do() {
    RunCaught("ZorvatMapOptionsFillerCmd", [this] { Fill(); });
}

void ZorvatMapOptionsFiller::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* target = GetTarget();
    if (target == nullptr || GetFormatter() == nullptr) return;
    const int32_t menuId = target->GetID();
    // The target is searched for its own id; id 0 is not looked up and ends as an unknown menu.
    CGUIObject* menu = menuId != 0 ? target->GetObjectByID(menuId) : nullptr;
    if (menu == nullptr) fillers::Fail(kOptionsUnknownMenu);
    Entries entries;
    entries.destination = menu->GetObjectByID(kOptionsDestinationEntry);
    entries.trafficInfo = menu->GetObjectByID(kOptionsTrafficInfoEntry);
    entries.startRoute = menu->GetObjectByID(kOptionsStartRouteEntry);
    entries.traffic = menu->GetObjectByID(kOptionsTrafficEntry);

    MapOptionsData record;
    const bool filled = GetFormatter()->GetData(record);
    // Looked up for all three menus, although only menu 214 writes to them.
    entries.routeOptions = &fillers::CheckedInRoot(kOptionsRouteOptionsButton);
    entries.nextTarget = &fillers::CheckedInRoot(kOptionsNextTargetButton);
    for (size_t i = 0; i < kOptionsCommonObjects.size(); ++i) {
        entries.common[i] = &fillers::CheckedInRoot(kOptionsCommonObjects[i]);
    }
    if (!filled) fillers::Fail(kOptionsNoData);

    switch (menuId) {
        case kNavigationMenu:
            FillNavigationMenu(entries, record);
            break;
        case kScrollingMenu:
            FillScrollingMenu(entries, record);
            break;
        case kCalculateRouteMenu:
            FillCalculateRouteMenu(entries, record);
            break;
        default:
            fillers::Fail(kOptionsUnknownMenu);
    }
}

// The record's fields in order: entry 5 enabled, common greyed, 187 greyed, 188 greyed,
// route button mode, entry 11 enabled, entry 217 enabled.
void ZorvatMapOptionsFiller::FillNavigationMenu(const Entries& entries, const MapOptionsData& record) {
    // Entry 5 is required and tested before the first write; the traffic entry may be missing.
    if (entries.destination == nullptr) fillers::Fail(kOptionsNoEntry);
    OptionsGreyUnless(entries.destination, record.hasPosition);
    if (!HasTMC() && entries.traffic != nullptr) entries.traffic->SetGrayedOut(true);
    entries.routeOptions->SetGrayedOut(record.routeOptionsOff2);
    entries.nextTarget->SetGrayedOut(record.atLastTarget);
    // 22 is also the button the map mode change arms to open this menu: greyed with the route
    // entries, the map screen would have no way back to the main menu while no route runs.
    for (CGUIObject* object : entries.common) {
        if (object->GetID() != kOptionsToolboxOpener) object->SetGrayedOut(record.routeOptionsOff);
    }
    CGUIObject& routeButton = *entries.common[0];
    // Read after the loop, so the gray state just written counts: with routeOptionsOff set the
    // button is gray and keeps its old command, label and images.
    if (routeButton.IsGrayedOut()) return;
    // The flag serves as the mode: 0 arms the button to close the popup under text 118, 1 to open
    // it under text 117.
    SetRouteButton(routeButton, record.notBlocked);
}

void ZorvatMapOptionsFiller::FillScrollingMenu(const Entries& entries, const MapOptionsData& record) {
    if (entries.destination == nullptr) fillers::Fail(kOptionsNoEntry);
    OptionsGreyUnless(entries.destination, record.hasPosition);
    if (!HasTMC() && entries.traffic != nullptr) entries.traffic->SetGrayedOut(true);
    OptionsGreyUnless(entries.trafficInfo, record.routeActive);
}

void ZorvatMapOptionsFiller::FillCalculateRouteMenu(const Entries& entries, const MapOptionsData& record) {
    // Button 208 is taken from the root and ungrayed on each run; only entry 217 follows the
    // record.
    fillers::CheckedInRoot(kOptionsStartRouteButton).SetGrayedOut(false);
    OptionsGreyUnless(entries.startRoute, record.canStartRoute);
}

void ZorvatMapOptionsFiller::SetRouteButton(CGUIObject& object, int32_t mode) {
    // Another mode leaves command, label and images as they are.
    if (mode != 0 && mode != 1) return;
    auto* button = dynamic_cast<CGUIButton*>(&object);
    if (button == nullptr) fillers::Fail(kOptionsNoEntry);
    const OptionsRouteButtonLook& look = mode == 0 ? kOptionsCloseLook : kOptionsOpenLook;
    button->SetCommand(OptionsRouteButtonCommand(mode));
    button->SetLabel(look.textId);
    // A plain CGUIButton gets the command and label only; the images need a CNavGenericButton.
    if (auto* generic = dynamic_cast<CNavGenericButton*>(button)) {
        const auto& i = look.images;
        generic->SetImages(i[0], i[1], i[2], i[3], i[4]);
    }
}
