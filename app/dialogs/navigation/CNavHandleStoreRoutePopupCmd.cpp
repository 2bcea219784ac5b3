#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"

#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavExtended2LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/formatters/route/RouteStorageCommands.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr const char* kStoreRouteClassName = "CNavHandleStoreRoutePopupCmd";
constexpr int32_t kStoreRouteCancelButton = 464;
constexpr int32_t kStoreRouteOkButton = 463;
constexpr int32_t kStoreRouteNameField = 462;
constexpr int32_t kStoreRouteStoreButtonBelow = 963;
constexpr int32_t kStoreRouteStoreRouteState = 6;

}  // namespace

CNavHandleStoreRoutePopupCmd::CNavHandleStoreRoutePopupCmd(int32_t action, int32_t routeKind, int32_t fadeObjectId,
                                                           bool destroyKeyboard)
    : CGUICommand(0),
      action_(action),
      routeKind_(routeKind),
      fadeObjectId_(fadeObjectId),
      destroyKeyboard_(destroyKeyboard) {}

void CNavHandleStoreRoutePopupCmd::ReadFromStream() {
    popuphandlers::ReadVersion(kStoreRouteClassName);
    action_ = ReadControlInt();
    routeKind_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
    destroyKeyboard_ = CGUIStreamReader::GetInstance()->ReadBool("DestroyKeyboard");
}

void CNavHandleStoreRoutePopupCmd::Do() {
    try {
        if (action_ == 0) Initialise();
        if (action_ == 1) Store();
    } catch (...) {
        popuphandlers::CatchPath(
            "CNavHandleStoreRoutePopupCmd::Do(): Something bad happens by executingthis command with given ID ",
            action_, kPopupDialogId, fadeObjectId_, destroyKeyboard_);
    }
}

void CNavHandleStoreRoutePopupCmd::Initialise() {
    auto* cancel = animationsteps::FindAs<CGUIButton>(kStoreRouteCancelButton);
    auto* ok = animationsteps::FindAs<CGUIButton>(kStoreRouteOkButton);
    if (cancel == nullptr || ok == nullptr) {
        animationsteps::Fail("CNavHandleStoreRoutePopupCmd::Do: One of the pointers is NULL.\n");
    }
    cancel->SetCommand(new CNavDestroyPopupCmd(kPopupDialogId, fadeObjectId_, destroyKeyboard_, nullptr));
    ok->SetCommand(new CNavHandleStoreRoutePopupCmd(1, routeKind_, fadeObjectId_, destroyKeyboard_));
    bool focused = false;
    try {
        auto* field = animationsteps::FindAs<CNavExtended2LineTextField>(kStoreRouteNameField);
        CNavDbTextField* lines = field ? field->GetDoubleTextField() : nullptr;
        CNavSearchInputField* line = lines ? lines->GetLine(1) : nullptr;
        focused = line != nullptr && line->RequestFocus();
    } catch (...) {
        focused = false;
    }
    if (!focused) animationsteps::LogError("CNavHandleStoreRoutePopupCmd::Do: Could not set focus to input field.\n");
}

void CNavHandleStoreRoutePopupCmd::Store() {
    const CountedPtr<CDialogStateStack> states = CDialogStateStack::GetInstance();
    const int32_t stateType = states ? states->GetCurrentType() : 0;
    auto* field = animationsteps::FindAs<CNavExtended2LineTextField>(kStoreRouteNameField);
    if (field == nullptr) {
        animationsteps::Fail("CNavHandleStoreRoutePopupCmd::Do: Did not find the name text field object.\n");
    }
    CNavDbTextField* lines = field->GetDoubleTextField();
    if (lines == nullptr) {
        animationsteps::Fail("CNavHandleStoreRoutePopupCmd::Do: Did not find the double text field object.\n");
    }
    CNavSearchInputField* line = lines->GetLine(1);
    if (line == nullptr || line->GetText() == nullptr) {
        animationsteps::Fail("CNavHandleStoreRoutePopupCmd::Do: Did not find the route name label object.\n");
    }
    const std::wstring name = popuphandlers::PlainName(GUIStringToWString(line->GetText()->GetTextString()));
    if (name.empty()) {
        // Route files are named after it: nothing is stored and the user may type again.
        popuphandlers::LogNotPlainName(kStoreRouteClassName);
        static_cast<void>(line->RequestFocus());
        return;
    }
    CGUICommand* store = nullptr;
    CGUICommand* destroy = nullptr;
    if (routeKind_ == 0) {
        store = new CSaveRoutePlanCmd(name, false);
        destroy = new CNavDestroyPopupCmd(kPopupDialogId, fadeObjectId_, destroyKeyboard_, nullptr);
        if (stateType == kStoreRouteStoreRouteState) {
            if (CGUIObject* below = animationsteps::Find(kStoreRouteStoreButtonBelow)) below->SetGrayedOut(false);
        }
    } else if (routeKind_ == 1) {
        // The rename closes the popup itself.
        store = new CRenameSelectedRouteCmd(name, false);
    }
    popuphandlers::QueueOnce(store);
    popuphandlers::QueueOnce(destroy);
}
