#include "app/dialogs/navigation/CNavHandleFastAccessPopupCmd.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/fillers/CFastAccessPopupFillerCmd.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/CFastAccessPopupFormatter.h"
#include "app/formatters/search/CFastAccessPopupTitleFormatter.h"
#include "app/formatters/search/CFastAccessSearchRequest.h"
#include "app/formatters/search/CSearchUpdateCmd.h"
#include "app/formatters/search/CSetFastAccessSearchReferenceCmd.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/strings/CGUIString.h"

namespace {

constexpr int32_t kFastAccessList = 493;
constexpr int32_t kFastAccessTitle = 495;
constexpr int32_t kFastAccessInputMode = 3;
constexpr uint32_t kFastAccessPageSize = 15;
constexpr int32_t kFastAccessFromDialog = 8;
constexpr int32_t kFastAccessDestinationDialog = 64;
constexpr int32_t kFastAccessSwitchParent = 505;

}  // namespace

CNavHandleFastAccessPopupCmd::CNavHandleFastAccessPopupCmd(int32_t action, int32_t id, int32_t fadeObjectId)
    : CGUICommand(0), action_(action), id_(id), fadeObjectId_(fadeObjectId) {}

void CNavHandleFastAccessPopupCmd::ReadFromStream() {
    ReadControlVersionBlankEnd("CNavHandleFastAccessPopupCmd::ReadFromStream");
    CGUICommand::ReadFromStream();
    action_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
    id_ = ReadControlInt();
}

void CNavHandleFastAccessPopupCmd::Do() {
    try {
        Run();
    } catch (...) {
        SetExecuteOnce(true);
        popuphandlers::CatchPath(
            "CNavHandleFastAccessPopupCmd::Do(): Something bad happens by executingthis command with given ID ", action_,
            kPopupDialogId, fadeObjectId_, false);
    }
}

void CNavHandleFastAccessPopupCmd::Run() {
    switch (action_) {
        case 0:
            // The search ends before the list that shows it goes (action 1).
            QueueCommand(new NavigationManagement::CStopCurSearchCmd());
            QueueCommand(new NavigationManagement::CRemoveSearchCmd(id_));
            QueueCommand(new CNavHandleFastAccessPopupCmd(1, 0, 0));
            break;
        case 1:
            delete animationsteps::Find(kFastAccessList);
            break;
        case 2: {
            if (const CountedPtr<CDialogStateStack> states = CDialogStateStack::GetInstance()) {
                static_cast<void>(states->SetTargetInputMode(kFastAccessInputMode));
            }
            QueueCommand(new CSetFastAccessSearchReferenceCmd());
            const SearchRequestPtr request(new CFastAccessSearchRequest(CGUIString(""), kFastAccessPageSize, id_));
            QueueCommand(new CSearchUpdateCmd(
                request, new CFastAccessPopupFillerCmd(kFastAccessList, std::make_unique<CFastAccessPopupFormatter>())));
            popuphandlers::QueueOnce(new CFastAccessPopupTitleFillerCmd(
                kFastAccessTitle, std::make_unique<CFastAccessPopupTitleFormatter>()));
            break;
        }
        case 3:
            QueueCommand(new CSetSelectedResultIdCmd(id_));
            QueueCommand(new CCommitSearchSelectionCmd());
            popuphandlers::QueueOnce(new ZorvatSwitchDialogCommand(kFastAccessFromDialog, kFastAccessDestinationDialog,
                                                                   kFastAccessSwitchParent, nullptr, true));
            break;
        default:
            break;
    }
}
