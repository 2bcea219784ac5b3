/*
 * Connects the control classes of this library to the creator slots through which other code makes
 * and calls them. RegisterControls fills the slots: two tables cover classes built with a default
 * constructor for the shell's slots, and lambdas cover the other creators and the calls on
 * existing objects. UnregisterControls empties the same slots again. The slots are global state,
 * so a control can be made through them only between the two calls. A class added to a table is
 * handled by both functions, while a slot filled by a lambda needs a line in each.
 */
#include "app/controls/ControlRegistration.h"

#include <utility>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animated/CNavCountdown.h"
#include "app/controls/animated/CNavEnlargeMenu.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/animated/CNavImageAnimator.h"
#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/base/CNavIconInfo.h"
#include "app/controls/base/CNavImage.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/commands/CNavCloseEnlargeMenuCommand.h"
#include "app/controls/commands/CNavCloseOpenRollMenuCommand.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavCloseRoutePlanningSubMenuCommand.h"
#include "app/controls/commands/CNavOpenEnlargeMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/device/CNavGfxWrap.h"
#include "app/controls/device/CZorvatDemoControl.h"
#include "app/controls/device/CZorvatImage.h"
#include "app/controls/device/CZorvatLevelIndicator.h"
#include "app/controls/device/CZorvatPhoneKeyboard.h"
#include "app/controls/device/CZorvatTextField.h"
#include "app/controls/device/CZorvatTimerButton.h"
#include "app/controls/device/CZorvatVolume.h"
#include "app/controls/device/CZorvatindicatorBar.h"
#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/dialogs/CNavLoadRouteDialog.h"
#include "app/controls/dialogs/CNavRecentDestinationsDialog.h"
#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchCityDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchNearbyByNameDialog.h"
#include "app/controls/dialogs/CZorvatTargetInputDialog.h"
#include "app/controls/fields/CNav2LineTextFieldStore.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavExtended2LineTextField.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavInfo.h"
#include "app/controls/fields/CNavKeyInputField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/fields/CNavTextField.h"
#include "app/controls/fields/CNavTextField3.h"
#include "app/controls/fields/CNavTextFieldAndImageButton.h"
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/controls/fields/CNavTextInfo.h"
#include "app/controls/fields/CTimeTextField.h"
#include "app/controls/guidance/CNavAbstractRouteControl.h"
#include "app/controls/guidance/CNavIntersection.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/guidance/CNavSignPostControl.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavPageView.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/map/CNavMap.h"
#include "app/controls/map/CNavToolToggle.h"
#include "app/controls/phone/CZorvatCallTime.h"
#include "app/controls/phone/CZorvatCallVolume.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/controls/volume/CNavVolume.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/route/CalculationCommands.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUITrace.h"

namespace {

// Gives the table below one function per class, all of the type CGUIObject* (*)(), since a
// constructor has no address to store. Control needs a default constructor and CGUIObject as an
// accessible base, or its row does not compile. Nothing here keeps a pointer to the new object.
// The table takes only the addresses of the slots, so it does not matter whether they are already
// constructed when the table is initialised.
template <class Control>
CGUIObject* MakeControl() {
    return new Control();
}

// The slot of each class built here, with its creator.
const std::pair<upper::ControlSlot*, CGUIObject* (*)()> kRegisteredControls[] = {
    {&upper::navGenericButton, &MakeControl<CNavGenericButton>},
    {&upper::navIconInfo, &MakeControl<CNavIconInfo>},
    {&upper::navGenericButtonExt, &MakeControl<CNavGenericButtonExt>},
    {&upper::navImage, &MakeControl<CNavImage>},
    {&upper::navGenericButtonToggle, &MakeControl<CNavGenericButtonToggle>},
    {&upper::navMap, &MakeControl<CNavMap>},
    {&upper::navFadeRectangle, &MakeControl<CNavFadeRectangle>},
    {&upper::navEnlargeMenu, &MakeControl<CNavEnlargeMenu>},
    {&upper::navHorizontalCyclicControl, &MakeControl<CNavHorizontalCyclicControl>},
    {&upper::navAnimatedPopup, &MakeControl<CNavAnimatedPopup>},
    {&upper::navCountdown, &MakeControl<CNavCountdown>},
    {&upper::navImageAnimator, &MakeControl<CNavImageAnimator>},
    {&upper::navRepositionCompositeObject, &MakeControl<CNavRepositionCompositeObject>},
    {&upper::navRollMenu, &MakeControl<CNavRollMenu>},
    {&upper::navTextField, &MakeControl<CNavTextField>},
    {&upper::navTextFieldAutoFontSize, &MakeControl<CNavTextFieldAutoFontSize>},
    {&upper::navTextInfo, &MakeControl<CNavTextInfo>},
    {&upper::navTextField3, &MakeControl<CNavTextField3>},
    {&upper::navTextFieldAndImageButton, &MakeControl<CNavTextFieldAndImageButton>},
    {&upper::navPictureAnimator, &MakeControl<CNavPictureAnimator>},
    {&upper::navKeyboard, &MakeControl<CNavKeyboard>},
    {&upper::navKeyInputField, &MakeControl<CNavKeyInputField>},
    {&upper::navSearchInputField, &MakeControl<CNavSearchInputField>},
    {&upper::navScrollBar, &MakeControl<CNavScrollBar>},
    {&upper::navScrollableList, &MakeControl<CNavScrollableList>},
    {&upper::navComplexList, &MakeControl<CNavComplexList>},
    {&upper::navPageView, &MakeControl<CNavPageView>},
    {&upper::navSelectionControl, &MakeControl<CNavSelectionControl>},
    {&upper::navVolume, &MakeControl<CNavVolume>},
    {&upper::navToolToggle, &MakeControl<CNavToolToggle>},
    {&upper::navTargetInputDialog, &MakeControl<CNavTargetInputDialog>},
    {&upper::navLoadRouteDialog, &MakeControl<CNavLoadRouteDialog>},
    {&upper::navRecentDestinationsDialog, &MakeControl<CNavRecentDestinationsDialog>},
    {&upper::navAddressbookDialog, &MakeControl<CNavAddressbookDialog>},
    {&upper::navSchematic, &MakeControl<CNavSchematic>},
    {&upper::navIntersection, &MakeControl<CNavIntersection>},
    {&upper::navSignPostControl, &MakeControl<CNavSignPostControl>},
    {&upper::navAbstractRouteControl, &MakeControl<CNavAbstractRouteControl>},
    {&upper::navTMCEntryControl, &MakeControl<CNavTMCEntryControl>},
    {&upper::navSettingsControl, &MakeControl<CNavSettingsControl>},
    {&upper::navInfo, &MakeControl<CNavInfo>},
    {&upper::navDbTextField, &MakeControl<CNavDbTextField>},
    {&upper::navExtended2LineTextField, &MakeControl<CNavExtended2LineTextField>},
    {&upper::navExtended3LineTextField, &MakeControl<CNavExtended3LineTextField>},
    {&upper::nav2LineTextFieldStore, &MakeControl<CNav2LineTextFieldStore>},
    // Device edition.
    {&upper::zorvatCallVolume, &MakeControl<CZorvatCallVolume>},
    {&upper::zorvatVolume, &MakeControl<CZorvatVolume>},
    {&upper::zorvatLevelIndicator, &MakeControl<CZorvatLevelIndicator>},
    {&upper::zorvatCallTime, &MakeControl<CZorvatCallTime>},
    {&upper::timeTextField, &MakeControl<CTimeTextField>},
    {&upper::zorvatDemoControl, &MakeControl<CZorvatDemoControl>},
    {&upper::zorvatTextField, &MakeControl<CZorvatTextField>},
    {&upper::zorvatPoiSearchDialog, &MakeControl<CZorvatPoiSearchDialog>},
    {&upper::zorvatPoiSearchCityDialog, &MakeControl<CZorvatPoiSearchCityDialog>},
    {&upper::zorvatTargetInputDialog, &MakeControl<CZorvatTargetInputDialog>},
    {&upper::zorvatPhoneKeyboard, &MakeControl<CZorvatPhoneKeyboard>},
    {&upper::zorvatPoiSearchNearbyByNameDialog, &MakeControl<CZorvatPoiSearchNearbyByNameDialog>},
    {&upper::zorvatImage, &MakeControl<CZorvatImage>},
    {&upper::zorvatTimerButton, &MakeControl<CZorvatTimerButton>},
    {&upper::zorvatindicatorBar, &MakeControl<CZorvatindicatorBar>},
};

// Does the same for commands: returning the base pointer lets the six menu commands share one
// table. A command that needs constructor arguments does not fit this form and gets a lambda in
// RegisterControls instead.
template <class Command>
CGUICommand* MakeCommand() {
    return new Command();
}

// The menu commands of the dialog files, default-constructed for the factory.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kRegisteredCommands[] = {
    {&upper::navOpenRollMenuCommand, &MakeCommand<CNavOpenRollMenuCommand>},
    {&upper::navCloseRollMenuCommand, &MakeCommand<CNavCloseRollMenuCommand>},
    {&upper::navCloseOpenRollMenuCommand, &MakeCommand<CNavCloseOpenRollMenuCommand>},
    {&upper::navOpenEnlargeMenuCommand, &MakeCommand<CNavOpenEnlargeMenuCommand>},
    {&upper::navCloseEnlargeMenuCommand, &MakeCommand<CNavCloseEnlargeMenuCommand>},
    {&upper::navCloseRoutePlanningSubMenuCommand, &MakeCommand<CNavCloseRoutePlanningSubMenuCommand>},
};

}  // namespace

// No control or command is constructed here: the slots only receive functions, which run when a
// slot is called later. The fills do not depend on one another, so their order is free. The slots
// themselves have to be constructed already, so this belongs in main and not in a static
// initialiser.
void RegisterControls() {
    for (const auto& [slot, creator] : kRegisteredControls) slot->Fill(creator);
    for (const auto& [slot, creator] : kRegisteredCommands) slot->Fill(creator);
    // This creator does not use new: the class's own static CreateInstance decides what to build,
    // and window goes to it as an untyped pointer without being looked at.
    upper::navGfxWrapCreate.Fill([](void* window) { return CNavGfxWrap::CreateInstance(window); });
    // The stated return type gives the lambda the slot's signature; left to deduction it would
    // return CShowMapAreaCmd*. The coordinates keep the order x1, y1, x2, y2, and swapping two of
    // them would still compile.
    ControlCommandMaker::showMapAreaCmd.Fill([](int32_t x1, int32_t y1, int32_t x2, int32_t y2) -> CGUICommand* {
        return new CShowMapAreaCmd(x1, y1, x2, y2);
    });
    ControlCommandMaker::resumeMapDrawingCmd.Fill([]() -> CGUICommand* { return new CResumeMapDrawingCmd(); });
    // The rows arrive by reference and are needed only during this call, as the command copies
    // them; the caller may change or drop its list afterwards.
    ControlCommandMaker::applySettingsListCmd.Fill(
        [](const SettingsRowList& rows) -> CGUICommand* { return new CApplySettingsListCmd(rows); });
    // The slot's caller holds a plain CGUIObject, so the type is checked at run time. Classes
    // derived from CNavMap pass too. A null pointer comes out of dynamic_cast as null, so it ends
    // in the same error as an object of another type.
    upper::navMapGetMapMode.Fill([](CGUIObject* map) {
        auto* control = dynamic_cast<CNavMap*>(map);
        if (control == nullptr) {
            // LogError returns the value that is thrown, so logging and raising the error are one
            // statement. The caller gets either the map's own mode or an exception, not a default.
            throw CGUITrace::GetInstance().LogError("ERROR: ", "CNavMap::GetMapMode: The object is no map control.\n");
        }
        return control->GetMapMode();
    });
    // Here a null or unfitting object is passed over without a message, unlike in the three calls
    // that throw: the caller gets no sign that nothing was started.
    upper::navPictureAnimatorStartAnimation.Fill([](CGUIObject* object, bool restart) {
        if (auto* animator = dynamic_cast<CNavPictureAnimator*>(object)) animator->StartAnimation(restart);
    });
    // The three layouts and the host's ID go on in order and unchanged. The object is tested
    // first, so on a null or wrong one the exception leaves before any layout is set.
    upper::navKeyboardSetKeyboardLayouts.Fill(
        [](CGUIObject* object, int32_t layout1, int32_t layout2, int32_t layout3, int32_t hostObjectId) {
            auto* keyboard = dynamic_cast<CNavKeyboard*>(object);
            if (keyboard == nullptr) {
                throw CGUITrace::GetInstance().LogError(
                    "ERROR: ", "CNavKeyboard::SetKeyboardLayouts: The object is no keyboard.\n");
            }
            keyboard->SetKeyboardLayouts(layout1, layout2, layout3, hostObjectId);
        });
    // Only the list is cast, because SetKeyboard is its member. The keyboard goes on as the
    // CGUIObject it came as, so any check of it is up to SetKeyboard.
    upper::navComplexListSetKeyboard.Fill([](CGUIObject* object, CGUIObject* keyboard, int32_t layout) {
        auto* list = dynamic_cast<CNavComplexList*>(object);
        if (list == nullptr) {
            throw CGUITrace::GetInstance().LogError("ERROR: ",
                                                    "CNavComplexList::SetKeyboard: The object is no complex list.\n");
        }
        list->SetKeyboard(keyboard, layout);
    });
}

// Each slot filled above is cleared here; the other slots of ControlCommandMaker are left alone,
// since RegisterControls does not fill them. Objects already made are not touched, only further
// requests find the slots empty. RegisterControls can be called again afterwards, as the tables
// are constant and keep their creators.
void UnregisterControls() {
    for (const auto& [slot, creator] : kRegisteredControls) slot->Clear();
    for (const auto& [slot, creator] : kRegisteredCommands) slot->Clear();
    upper::navGfxWrapCreate.Clear();
    // A stub that a test has put in one of these three slots goes too, as the slot is emptied
    // whatever filled it.
    ControlCommandMaker::showMapAreaCmd.Clear();
    ControlCommandMaker::resumeMapDrawingCmd.Clear();
    ControlCommandMaker::applySettingsListCmd.Clear();
    upper::navMapGetMapMode.Clear();
    upper::navPictureAnimatorStartAnimation.Clear();
    upper::navKeyboardSetKeyboardLayouts.Clear();
    upper::navComplexListSetKeyboard.Clear();
}
