#include "app/dialogs/navigation/CNavHandleSettings2PopupCmd.h"

#include <memory>
#include <vector>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/fillers/CachedDialogFile.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace settings2popup {

constexpr int32_t kCloseButton = 423;
constexpr int32_t kOkButton = 424;
constexpr int32_t kTitleField = 425;
constexpr int32_t kRowList = 426;
constexpr int32_t kClose = 2;
constexpr int32_t kAccept = 1;
constexpr int32_t kAppend = -1;

struct Settings2Objects {
    CGUIButton* close = nullptr;
    CGUIButton* ok = nullptr;
    CNavScrollableList* list = nullptr;
};

Settings2Objects FindObjects() {
    return {animationsteps::FindAs<CGUIButton>(kCloseButton), animationsteps::FindAs<CGUIButton>(kOkButton),
            animationsteps::FindAs<CNavScrollableList>(kRowList)};
}

// Dialog 126 read once for all rows; null when it does not open.
std::unique_ptr<CachedDialogFile> OpenRowFile() {
    try {
        return std::make_unique<CachedDialogFile>(GetDialogPath() +
                                                  CMyGUI::GetDialogFilename(CNavHandleSettings2PopupCmd::kRowDialogId));
    } catch (...) {
        return nullptr;
    }
}

// One row of dialog 126; a file that does not open or stream, or streams something else,
// counts as not loaded.
std::unique_ptr<CNavSelectionControl> LoadRow(const CachedDialogFile* rows) {
    std::unique_ptr<CGUIObject> loaded;
    try {
        if (rows != nullptr) loaded.reset(rows->Build());
    } catch (...) {
        loaded.reset();
    }
    auto* row = dynamic_cast<CNavSelectionControl*>(loaded.get());
    if (row == nullptr) {
        animationsteps::Fail("CNavHandleSettings2PopupCmd::Do(), the point to the selection control is NULL\n");
    }
    static_cast<void>(loaded.release());
    return std::unique_ptr<CNavSelectionControl>(row);
}

}  // namespace settings2popup

CNavHandleSettings2PopupCmd::CNavHandleSettings2PopupCmd(int32_t controlId, int32_t action, int32_t fadeObjectId)
    : CGUICommand(0), controlId_(controlId), action_(action), fadeObjectId_(fadeObjectId) {}

void CNavHandleSettings2PopupCmd::ReadFromStream() {
    popuphandlers::ReadVersion("CNavHandleSettings2PopupCmd");
    action_ = ReadControlInt();
}

void CNavHandleSettings2PopupCmd::Do() {
    try {
        Run();
    } catch (...) {
        SetExecuteOnce(true);
        popuphandlers::CatchPath(
            "CNavHandleSettings2PopupCmd::Do(): Something bad happens by executingthis command with given ID ", action_,
            kPopupDialogId, 0, false);
    }
}

void CNavHandleSettings2PopupCmd::Run() {
    const settings2popup::Settings2Objects objects = settings2popup::FindObjects();
    CNavSettingsControl* control = nullptr;
    if (controlId_ != 0) {
        control = animationsteps::FindAs<CNavSettingsControl>(controlId_);
    } else {
        control = animationsteps::FindAs<CNavSettingsControl>(kDefaultControlId);
        controlId_ = kDefaultControlId;
    }
    if (objects.close == nullptr || objects.ok == nullptr || objects.list == nullptr || control == nullptr) return;
    switch (action_) {
        case 0:
            objects.close->SetCommand(
                new CNavHandleSettings2PopupCmd(controlId_, settings2popup::kClose, fadeObjectId_));
            objects.ok->SetCommand(
                new CNavHandleSettings2PopupCmd(controlId_, settings2popup::kAccept, fadeObjectId_));
            Initialise(*control, *objects.list);
            break;
        case settings2popup::kAccept: Accept(*control, *objects.list); break;
        case settings2popup::kClose: Close(*control); break;
        default: break;
    }
}

void CNavHandleSettings2PopupCmd::Initialise(CNavSettingsControl& control, CNavScrollableList& list) {
    auto* title = animationsteps::FindAs<CGUITextField>(settings2popup::kTitleField);
    if (title == nullptr) {
        animationsteps::Fail("CNavHandleSettings2PopupCmd::Do(), the point to the textfield of Label is NULL\n");
    }
    title->SetLabelText(control.GetLabel() != nullptr ? control.GetLabel()->GetTextString() : CGUIString(""));
    title->InvalidateArea();

    const bool multiSelect = control.IsMultiSelect();
    std::unique_ptr<CachedDialogFile> rows;
    if (!control.GetEntries().empty()) rows = settings2popup::OpenRowFile();
    for (const SettingsControlEntry& entry : control.GetEntries()) {
        std::unique_ptr<CNavSelectionControl> row = settings2popup::LoadRow(rows.get());
        row->SetMultiSelect(multiSelect);
        row->SetTexts(entry.text != nullptr ? entry.text->GetTextString() : CGUIString(""), CGUIString(""));
        row->SetIcon(entry.icon);
        row->SetSelected(entry.selected);
        CNavSelectionControl* added = row.release();
        list.AddEntry(added, settings2popup::kAppend, 0);
        if (entry.selected && !multiSelect) static_cast<void>(added->RequestFocus());
    }
    if (multiSelect) {
        if (CGUIObject* first = list.GetEntry(0)) static_cast<void>(first->RequestFocus());
    }
    // Re-laid at once, without the opening animation.
    list.Open(0);
}

void CNavHandleSettings2PopupCmd::Accept(CNavSettingsControl& control, const CNavScrollableList& list) {
    std::vector<SettingsControlEntry>& entries = control.GetEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool selected = popuphandlers::IsEntrySelected(list.GetEntry(static_cast<int32_t>(i)));
        entries[i].selected = selected;
        // A single-selection control keeps one chosen entry: the last one chosen.
        if (selected) control.SetCurrentEntry(static_cast<uint32_t>(i));
    }
    control.UpdateSelection();
    popuphandlers::QueueOnce(new CNavHandleSettings2PopupCmd(control.GetID(), settings2popup::kClose, 0));
}

void CNavHandleSettings2PopupCmd::Close(CNavSettingsControl& control) {
    static_cast<void>(control.RequestFocus());
    // The control made from the dialog file lends the default ID only while its popup is open.
    if (controlId_ == kDefaultControlId) control.SetID(0);
    popuphandlers::ClosePopup(kPopupDialogId, fadeObjectId_, false);
}
