/*
 * Switches to the two POI searches by running the base dialog exchange and then one shared wiring
 * routine, fed with a constant layout for the city or the country. The wiring finds the new dialog
 * by its root ID, so the exchange has to come first. It then sets the search state and next
 * dialog, creates the keyboard and connects the input lists, which share one filler made for this
 * run. A wait animation guard spans the whole of Do.
 */
#include "app/dialogs/navigation/PoiSearchSwitchCommands.h"

#include <array>
#include <memory>

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/LanguageButtons.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/formatters/input/PoiPlaceSearchFormatters.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"

namespace poisearchswitch {

constexpr int32_t kPoiSearchInputMode = 3;
constexpr int32_t kSearchState = 7;
constexpr int32_t kConfirmationDialog = 64;
constexpr std::array<int32_t, 3> kDeviceLayouts = {71, 73, 72};
constexpr int32_t kKeyboardLayout = 1;
constexpr int32_t kStepButton = 936;
constexpr int32_t kSideButton = 1150;
constexpr int32_t kExtraObject = 937;
constexpr int32_t kCategoryList = 124;
constexpr int32_t kPlaceList = 131;
constexpr int32_t kCountryList = 52;
constexpr int32_t kCountryListButton = 126;
constexpr int32_t kPageSize = 15;

// What differs between the two searches. The factories are plain function pointers, so the lambdas
// in the tables cannot capture; whatever they need comes in as arguments or constants. Both return
// raw pointers that the caller has to hand on or delete.
struct PoiSearchLayout {
    int32_t rootId;
    int32_t nextDialogId;
    SearchDialogFillerIds fillerIds;
    CBaseFillerCmd* (*makeFiller)(int32_t rootId, const SearchDialogFillerIds& ids);
    CNavListSearchCommand* (*makeCategorySearch)();
    bool wiresPlaceList;
    int32_t countryRequestValue;
};

const PoiSearchLayout kCity = {
    939,
    501,
    {0, 0, 52, 131, 122, 123, 124, 0, 0, 0, 0, 0, 0, 0, 0},
    [](int32_t rootId, const SearchDialogFillerIds& ids) -> CBaseFillerCmd* {
        return new CZorvatPoiSearchCityDialogFillerCmd(rootId, std::make_unique<CPoiInCitySearchFormatter>(), ids,
                                                       kExtraObject);
    },
    []() -> CNavListSearchCommand* { return new CNavListSearchCommand7(2, kPageSize, 1); },
    true,
    15,
};
// Differs from the city in more than IDs: list 131 is not wired, the category search gets 0
// instead of 2 and 1 as its outer arguments, and the country request value is 10 instead of 15.
const PoiSearchLayout kNation = {
    935,
    502,
    {0, 0, 52, 122, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    [](int32_t rootId, const SearchDialogFillerIds& ids) -> CBaseFillerCmd* {
        return new CZorvatPoiSearchNationDialogFillerCmd(rootId, std::make_unique<CPoiInCountrySearchFormatter>(), ids,
                                                         kExtraObject);
    },
    []() -> CNavListSearchCommand* { return new CNavListSearchCommand7(0, kPageSize, 0); },
    false,
    10,
};

// Null when the object is no CNavComplexList; the callers then leave that list out and go on with
// the next.
CNavComplexList* ListIn(CGUICompositeObject& dialog, int32_t id) {
    return dynamic_cast<CNavComplexList*>(dialog.GetObjectByID(id));
}

// One filler serves up to three lists, so it is created before it is known whether a list will
// take it. handedOn records that at least one did, which decides at the end who deletes it.
void WireLists(const PoiSearchLayout& layout, CZorvatSearchDialogBase& dialog, CGUIObject* keyboard) {
    CBaseFillerCmd* filler = layout.makeFiller(layout.rootId, layout.fillerIds);
    bool handedOn = false;
    auto wire = [&](CNavComplexList& list, CNavListSearchCommand* search, int32_t listNumber) {
        WireInputList(dialog, list, search, {dialog.GetFillerCommand(), filler, keyboard, kKeyboardLayout, listNumber});
        handedOn = true;
    };
    // The search is created inside the branch, so a dialog without this list allocates no search
    // that nobody would own.
    if (CNavComplexList* list = ListIn(dialog, kCategoryList)) wire(*list, layout.makeCategorySearch(), 1);
    if (layout.wiresPlaceList) {
        if (CNavComplexList* list = ListIn(dialog, kPlaceList)) wire(*list, new CNavListSearchCommand2(kPageSize), 1);
    }
    if (CNavComplexList* list = ListIn(dialog, kCountryList)) {
        // The button, its command and the slot are optional: if one is missing, only this refresh
        // is left out and the country list is still wired below, as list number 0.
        auto* button = dynamic_cast<CGUIButton*>(dialog.GetObjectByID(kCountryListButton));
        // The country list button refreshes the dialog once the list closes.
        if (button && button->GetCommand() && upper::navOpenCloseCountryListSetFillerCommand.IsFilled()) {
            upper::navOpenCloseCountryListSetFillerCommand.Call(button->GetCommand(), dialog.GetFillerCommand());
        }
        wire(*list, new CNavListSearchCommand3(layout.countryRequestValue), 0);
    }
    // Only the lists' searches hand the filler on; without one it has no owner.
    if (!handedOn) delete filler;
}

// After the exchange; the caller's guard stops the wait animation.
void WirePoiSearch(const PoiSearchLayout& layout, int32_t oldDialogId) {
    // Set before the dialog is looked up, so the input mode changes even when the lookup fails and
    // the rest is skipped.
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetInputMode(kPoiSearchInputMode));
    CGUI* root = CGUI::GetInstance();
    auto* dialog = dynamic_cast<CZorvatSearchDialogBase*>(root ? root->GetObjectByID(layout.rootId) : nullptr);
    if (dialog == nullptr) return;
    // From the confirmation dialog the search keeps the state it had.
    if (oldDialogId != kConfirmationDialog) dialog->SetSearchState(kSearchState);
    dialog->SetNextDialogID(layout.nextDialogId);
    // Has to exist before WireLists, which passes the same keyboard to the wiring of each list it
    // finds.
    CGUIObject* keyboard = CGeneralHelper::GetInstance().CreateKeyboard(dialog, kDeviceLayouts);
    const int32_t language = languagebuttons::InterfaceLanguage();
    languagebuttons::SetConfirmButton(dialog->GetObjectByID(kStepButton), language);
    WireLists(layout, *dialog, keyboard);
    languagebuttons::SetSideButton(dialog->GetObjectByID(kSideButton), language);
}

}  // namespace poisearchswitch

CZorvatSwitchToPoiSearchCityDialogCommand::CZorvatSwitchToPoiSearchCityDialogCommand(const int32_t& oldDialogId,
                                                                                     const int32_t& parentObjectId,
                                                                                     const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CZorvatSwitchToPoiSearchCityDialogCommand::Do() {
    // Declared first so that it is destroyed last: the animation covers both the exchange and the
    // wiring, and ends on an early return or an exception too.
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    // The old dialog decides about the search state: coming from 64 it is left alone, from another
    // dialog such as 75 it is set to 7.
    poisearchswitch::WirePoiSearch(poisearchswitch::kCity, GetOldDialogId());
}

CZorvatSwitchToPoiSearchNationDialogCommand::CZorvatSwitchToPoiSearchNationDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId, const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CZorvatSwitchToPoiSearchNationDialogCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    poisearchswitch::WirePoiSearch(poisearchswitch::kNation, GetOldDialogId());
}
