/*
 * Decides what a click on a settings control does. Do resolves the control, either from the
 * pointer given to SetControl or by object ID, drops clicks on rows out of view and on controls
 * without a choice, and then branches on the control's mode. List controls get a modal selection
 * popup whose handler finds them by ID; inline and level controls are advanced in place. For the
 * volume switch, the stepping also keeps the stored volume-zero flag and the control's images in
 * agreement.
 */
#include "app/dialogs/commands/CNavHandleSettingsControlCommands.h"

#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/SettingsCommandSteps.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ClassVersion.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace settingscontrol {

constexpr int32_t kNoFadeRectangle = 0;

std::wstring LabelOf(const CNavSettingsControl& control) {
    const CGUIText* label = control.GetLabel();
    return label ? GUIStringToWString(label->GetTextString()) : std::wstring();
}

}  // namespace settingscontrol

CNavHandleSettingsControlCommands::CNavHandleSettingsControlCommands() : CGUICommand(0) {}

void CNavHandleSettingsControlCommands::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CNavHandleSettingsControlCommands::ReadFromStream:             Incompatible class version! Current version "
        "is ",
        ", read version is", ".\n", ReadControlInt());
    objectId_ = ReadControlInt();
}

void CNavHandleSettingsControlCommands::SetControl(CNavSettingsControl* control) {
    // The pointer takes precedence over the ID in Do and is not checked for validity there, so the
    // control must outlive its use by this command.
    control_ = control;
    objectId_ = control ? control->GetID() : 0;
}

void CNavHandleSettingsControlCommands::Do() {
    if (control_ == nullptr && objectId_ == 0) return;
    CNavSettingsControl* control = control_;
    if (control == nullptr) {
        control = dynamic_cast<CNavSettingsControl*>(settingscmd::FindObject(objectId_));
        if (control == nullptr) return;
    }
    if (!IsRowVisible(*control)) return;
    // With fewer than two entries there is nothing to choose or step to.
    if (control->GetNumberOfEntries() < 2) return;
    switch (control->GetMode()) {
        case CNavSettingsControl::kList: OpenSelectionPopup(*control); break;
        case CNavSettingsControl::kInline:
        case CNavSettingsControl::kLevel: StepEntry(*control); break;
        default: break;
    }
}

bool CNavHandleSettingsControlCommands::IsRowVisible(const CNavSettingsControl& control) const {
    const CountedPtr<CDialogStateStack> states = CDialogStateStack::GetInstance();
    // The row limit applies to the settings dialog alone; in other states, or without the list,
    // the click goes through.
    if (!states || states->GetCurrentType() != kSettingsDialogState) return true;
    const auto* list = dynamic_cast<CNavScrollableList*>(settingscmd::FindObject(kSettingsList));
    if (list == nullptr) return true;
    // Unsigned, so that a row above the first visible one is refused too.
    const uint32_t below = control.GetSettingsEntryIndex() - static_cast<uint32_t>(list->GetFirstVisibleIndex());
    return below <= kVisibleRowsBelow;
}

void CNavHandleSettingsControlCommands::OpenSelectionPopup(CNavSettingsControl& control) {
    // A control set by pointer may have ID 0, by which the popup's handler could not find it, so
    // it gets the default ID before the handler is created.
    if (objectId_ == 0) control.SetID(kDefaultControlId);
    if (control.GetParentDialog() == 0) {
        CGUI* root = CGUI::GetInstance();
        const int32_t children = root ? root->GetNumberOfChildren() : 0;
        // When no parent was set, the last child of the GUI root stands in, and its ID is stored
        // in the control for later clicks.
        CGUIObject* last = children > 0 ? root->GetChild(children - 1) : nullptr;
        const int32_t parentId = last ? last->GetID() : 0;
        control.SetParentDialog(parentId);
        if (parentId == 0) {
            settingscmd::Fail(
                "CNavHandleSettingsControlCommands::Do: No Object ID was set. Please set the object ID of the "
                "parent!!! \n");
        }
    }
    // The popup's handler finds the control by the ID it has now.
    CGUICommand* handler = upper::navHandleSettings2PopupCmdFor.Create(control.GetID(), 0, 0);
    auto* load = new CNavLoadPopupCmd(kSelectionPopup, control.GetParentDialog(), settingscontrol::kNoFadeRectangle,
                                      false, handler);
    load->SetModalDialog(true);
    CGeneralHelper::GetInstance().ExecuteOnce(load);
}

void CNavHandleSettingsControlCommands::StepEntry(CNavSettingsControl& control) {
    // The volume switch is recognised by its label text, not by an ID, so changing the label takes
    // the special handling away.
    const bool volumeSwitch = settingscontrol::LabelOf(control) == LocalisedText(kVolumeSwitchText);
    const uint32_t current = control.GetCurrentEntry();
    // Entries count from 0: with 3 entries, clicks go 0, 1, 2 and back to 0. For the volume switch
    // this wrap to 0 is what turns the volume off.
    if (current + 1 >= control.GetNumberOfEntries()) {
        control.SetCurrentEntry(0);
        if (volumeSwitch) {
            control.SetLevelImages(kVolumeOffImage, kVolumeOffImage);
            SettingsStore::SetVolumeZeroFlag(true);
        }
    } else {
        uint32_t next = current + 1;
        // The first click after switching off clears the flag and keeps the entry. With 3 entries,
        // a click on entry 2 gives 0 with the flag set, the next stays on 0 with the flag cleared,
        // and the one after gives 1.
        if (volumeSwitch && SettingsStore::IsVolumeZeroFlag()) {
            control.SetLevelImages(kVolumeOnImage, kVolumeOffImage);
            SettingsStore::SetVolumeZeroFlag(false);
            next = current;
        }
        control.SetCurrentEntry(next);
    }
    control.UpdateSelection();
}
