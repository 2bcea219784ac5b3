#include "app/dialogs/navigation/CNavHandleInfoPopupCmd.h"

#include <memory>

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"
#include "app/dialogs/commands/CNavReportSelectionOfInfoPopupCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/CInfoPopupHeaderFillerCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/info/CInfoPopupHeaderFormatter.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kInfoPopupRoot = 304;
constexpr int32_t kInfoCyclic = 338;
constexpr int32_t kInfoLeftArrow = 383;
constexpr int32_t kInfoRightArrow = 384;
constexpr int32_t kInfoCloseButton = 386;
constexpr int32_t kInfoCancelButton = 3;
constexpr int32_t kInfoSelectButton = 385;
constexpr int32_t kInfoSearchMode = 1;
constexpr int32_t kInfoDestinationDialog = 3;
constexpr int32_t kInfoSwitchParent = 389;
// The lists of the dialog below that may take the result, and those that may take the focus
// back, in the order they are asked.
constexpr int32_t kInfoTakingLists[] = {52, 131, 122, 123, 49, 50, 51, 124};
constexpr int32_t kInfoFocusLists[] = {52, 131, 49, 50, 51, 124};

[[noreturn]] void InfoFail(const char* message) { mc::Fail(CGUIString(message)); }

CGUIObject* InfoFindIn(CGUICompositeObject& parent, int32_t id) { return parent.GetObjectByID(id); }

CGUICompositeObject& InfoPopup() {
    auto* popup = dynamic_cast<CGUICompositeObject*>(mc::Find(kInfoPopupRoot));
    if (popup == nullptr) InfoFail("CNavHandleInfoPopupCmd::Do: Pointer to pop-up is NULL.\n");
    return *popup;
}

CNavHorizontalCyclicControl& InfoCyclic(CGUICompositeObject& popup) {
    auto* cyclic = dynamic_cast<CNavHorizontalCyclicControl*>(InfoFindIn(popup, kInfoCyclic));
    if (cyclic == nullptr) InfoFail("CNavHandleInfoPopupCmd::Do: Pointer to horizontal cyclic control is NULL.\n");
    return *cyclic;
}

CGUIButton& InfoButton(CGUICompositeObject& popup, int32_t id, const char* missing) {
    auto* button = dynamic_cast<CGUIButton*>(InfoFindIn(popup, id));
    if (button == nullptr) InfoFail(missing);
    return *button;
}

void SetArrowResume(CGUICompositeObject& popup, int32_t id, const char* missing, const char* noCommand, bool resume) {
    CGUIButton& arrow = InfoButton(popup, id, missing);
    auto* command = dynamic_cast<CNavHandleHorizontalCyclicCommands*>(arrow.GetCommand());
    if (command == nullptr) InfoFail(noCommand);
    command->SetResumeSearch(resume);
}

// Search modes 1 to 4 as the cyclic control, the header filler and its formatter know them.
int32_t InternalMode(int32_t searchMode) {
    switch (searchMode) {
        case 1: return 1;
        case 2: return 5;
        case 3: return 7;
        case 4: return 6;
        default: InfoFail("CNavHandleInfoPopupCmd::Do: Unknown search mode.\n");
    }
}

}  // namespace

void CNavHandleInfoPopupCmd::ReadFromStream() {
    CheckClassVersionWithTexts("CNavHandleInfoPopupCmd::ReadFromStream: Incompatible class version. Current version is ",
                               ", read version is ", ".\n", ReadControlInt());
    popupDialogId_ = ReadControlInt();
    dialogObjectId_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
    action_ = ReadControlInt();
    searchMode_ = ReadControlInt();
}

void CNavHandleInfoPopupCmd::Do() {
    try {
        Run();
    } catch (...) {
        mc::LogError("CNavHandleInfoPopupCmd::Do: An exception occurred.\n");
    }
}

void CNavHandleInfoPopupCmd::Run() {
    const int32_t mode = InternalMode(searchMode_);
    switch (action_) {
        case kInitialise: Initialise(mode); break;
        case kTake:
            if (mode == kInfoSearchMode) Take();
            break;
        case kSelectAndSwitch: SelectAndSwitch(mode); break;
        case kClose:
            if (mode == kInfoSearchMode) Close();
            break;
        default: break;
    }
}

void CNavHandleInfoPopupCmd::Initialise(int32_t mode) {
    CGUICompositeObject& popup = InfoPopup();
    InfoCyclic(popup).SetInfoMode(mode);
    const bool resume = searchMode_ == kInfoSearchMode;
    SetArrowResume(popup, kInfoLeftArrow, "CNavHandleInfoPopupCmd::Do: Pointer to 'arrow left' button is NULL.\n",
                   "CNavHandleInfoPopupCmd::Do: Command of 'arrow left' button is NULL.\n", resume);
    SetArrowResume(popup, kInfoRightArrow, "CNavHandleInfoPopupCmd::Do: Pointer to 'arrow right' button is NULL.\n",
                   "CNavHandleInfoPopupCmd::Do: Command of 'arrow right' button is NULL.\n", resume);
    InfoButton(popup, kInfoCloseButton, "CNavHandleInfoPopupCmd::Do: Pointer to 'close' button is NULL.\n")
        .SetCommand(DestroyThen(kClose));
    InfoButton(popup, kInfoCancelButton, "CNavHandleInfoPopupCmd::Do: Pointer to 'cancel' button is NULL.\n")
        .SetCommand(DestroyThen(kClose));
    InfoButton(popup, kInfoSelectButton, "CNavHandleInfoPopupCmd::Do: Pointer to 'select' button is NULL.\n")
        .SetCommand(new CNavReportSelectionOfInfoPopupCommand(DestroyThen(kTake)));
    auto* filler = new CInfoPopupHeaderFillerCmd(mode, dialogObjectId_,
                                                 std::make_unique<CInfoPopupHeaderFormatter>(mode, startIndex_));
    if (mode == kInfoSearchMode) {
        // The filler stays registered and runs again as the search delivers results.
        mc::Queue(new NavigationManagement::CRegisterToCurSearchCmd(filler));
        mc::Queue(filler);
    } else {
        mc::RunOnce(filler);
    }
}

// The first active list takes the shown result.
void CNavHandleInfoPopupCmd::Take() {
    mc::Queue(new CStopFillerUpdatesCmd(dialogObjectId_));
    CGUICompositeObject& dialog = Dialog();
    for (int32_t id : kInfoTakingLists) {
        auto* list = dynamic_cast<CNavComplexList*>(InfoFindIn(dialog, id));
        if (list == nullptr || !list->IsEditing()) continue;
        list->Commit();
        if (list->IsFocussed()) list->InvalidateArea();
        return;
    }
}

void CNavHandleInfoPopupCmd::SelectAndSwitch(int32_t mode) {
    if (mode == kInfoSearchMode) mc::Queue(new CStopFillerUpdatesCmd(dialogObjectId_));
    CGUICompositeObject& popup = InfoPopup();
    CNavHorizontalCyclicControl& cyclic = InfoCyclic(popup);
    // An empty control shows no entry.
    const int32_t id = cyclic.GetEntryCount() > 0 ? cyclic.GetCurrentValue() : 0;
    if (id == 0) return;
    mc::Queue(new CSetSelectedResultIdCmd(id));
    mc::Queue(new CCommitSearchSelectionCmd());
    mc::RunOnce(new CNavSwitchDialogCommand(CMyGUI::GetDialogIDByObjectHandle(dialogObjectId_), kInfoDestinationDialog,
                                            kInfoSwitchParent, nullptr, true));
}

// The first active list takes the focus back.
void CNavHandleInfoPopupCmd::Close() {
    mc::Queue(new CStopFillerUpdatesCmd(dialogObjectId_));
    CGUICompositeObject& dialog = Dialog();
    for (int32_t id : kInfoFocusLists) {
        auto* list = dynamic_cast<CNavComplexList*>(InfoFindIn(dialog, id));
        if (list == nullptr || !list->IsEditing()) continue;
        static_cast<void>(list->RequestFocus());
        return;
    }
}

CGUICompositeObject& CNavHandleInfoPopupCmd::Dialog() const {
    auto* dialog = dynamic_cast<CGUICompositeObject*>(mc::Find(dialogObjectId_));
    if (dialog == nullptr) InfoFail("CNavHandleInfoPopupCmd::Do: Pointer to dialog is NULL.\n");
    return *dialog;
}

CGUICommand* CNavHandleInfoPopupCmd::DestroyThen(int32_t action) const {
    return new CNavDestroyPopupCmd(popupDialogId_, fadeObjectId_, false,
                                   new CNavHandleInfoPopupCmd(popupDialogId_, dialogObjectId_, fadeObjectId_, action,
                                                              kInfoSearchMode, -1));
}
