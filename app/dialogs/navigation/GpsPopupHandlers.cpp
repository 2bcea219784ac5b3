#include "app/dialogs/navigation/GpsPopupHandlers.h"

#include <memory>
#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/fillers/CGPSDialogFillerCmd.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/route/RouteUpdates.h"
#include "app/formatters/status/CGPSInfoFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/QueueCommand.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"

namespace {

constexpr int32_t kGpsCloseButton = 356;
constexpr int32_t kGpsSaveButton = 100;
constexpr int32_t kGpsDataArea = 357;
constexpr int32_t kGpsFormatterKind = 3;
constexpr int32_t kGpsSaveTargetPopup = 111;
constexpr int32_t kGpsPortraitLabelFirst = 157;
constexpr int32_t kGpsPortraitLabelSecond = 158;
// 1.0 in 16.16.
constexpr int32_t kGpsPressedOffset = 0x10000;
constexpr int32_t kGpsStatusObject = 305;
constexpr int32_t kGpsDeviceStatusObject = 804;
constexpr int32_t kGpsDeviceFrontObject = 162;

struct GpsPopupTexts {
    const char* pointers;
    const char* popup;
    const char* parent;
};

constexpr GpsPopupTexts kGpsNavTexts = {"CNavHandleGPSPopupCmd::Do: One of the pointers is NULL.\n",
                                "CNavHandleGPSPopupCmd::Do: Did not find the GPS pop-up pointer.\n",
                                "CNavHandleGPSPopupCmd::Do: Did not find the GPS pop-up's parent pointer.\n"};
constexpr GpsPopupTexts kGpsZorvatTexts = {"CZorvatHandleGPSPopupCmd::Do: One of the pointers is NULL.\n",
                                   "CZorvatHandleGPSPopupCmd::Do: Did not find the GPS Status pop-up pointer.\n",
                                   "CZorvatHandleGPSPopupCmd::Do: Did not find the GPS pop-up's parent pointer.\n"};

struct GpsPopupButtons {
    CGUIButton* close;
    CGUIButton* save;
};

GpsPopupButtons FindGpsButtons(const GpsPopupTexts& texts) {
    GpsPopupButtons buttons{animationsteps::FindAs<CGUIButton>(kGpsCloseButton), animationsteps::FindAs<CGUIButton>(kGpsSaveButton)};
    if (buttons.close == nullptr || buttons.save == nullptr) animationsteps::Fail(texts.pointers);
    return buttons;
}

// The position becomes the last destination; the GPS popup closes and the save-destination
// popup opens with the keyboard in the same parent, then initialises itself.
void SaveGpsPosition(const GpsPopupTexts& texts, int32_t fadeObjectId) {
    QueueCommand(new CSelectCurrentPositionCmd());
    CGUIObject* popup = animationsteps::Find(CMyGUI::GetDialogObjectHandle(CNavHandleGPSPopupCmd::kPopupDialogId));
    if (popup == nullptr) animationsteps::Fail(texts.popup);
    CGUICompositeObject* parent = popup->GetParent();
    if (parent == nullptr) animationsteps::Fail(texts.parent);
    const int32_t parentId = parent->GetID();
    auto* save = new CNavHandleSaveTargetPopupCmd(0, CMyGUI::GetDialogIDByObjectHandle(parentId), fadeObjectId, true,
                                                  false, false, false);
    auto* load = new CNavLoadPopupCmd(kGpsSaveTargetPopup, parentId, fadeObjectId, true, save);
    popuphandlers::ClosePopup(CNavHandleGPSPopupCmd::kPopupDialogId, fadeObjectId, false, load);
}

CGUICompositeObject* GpsTopmostDialog() {
    CGUI* root = CGUI::GetInstance();
    if (root == nullptr || root->GetNumberOfChildren() == 0) return nullptr;
    return dynamic_cast<CGUICompositeObject*>(root->GetChild(root->GetNumberOfChildren() - 1));
}

// Inside the dialog, in its own parent: a composite's front takes only its own children.
void GpsBringToFrontIn(CGUICompositeObject* dialog, CGUIObject* object) {
    if (dialog == nullptr || object == nullptr || object->GetParent() == nullptr) return;
    object->GetParent()->BringObjectToFront(object);
}

}  // namespace

void GpsPopupHandlerBase::ReadFromStream() {
    popuphandlers::ReadVersion(className_);
    action_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
}

void GpsPopupHandlerBase::Do() {
    try {
        Run();
    } catch (...) {
        SetExecuteOnce(true);
        const std::string text =
            std::string(className_) + "::Do(): Something bad happens by executingthis command with given ID ";
        popuphandlers::CatchPath(text.c_str(), action_, kPopupDialogId, fadeObjectId_, false);
    }
}

void CNavHandleGPSPopupCmd::Run() {
    const GpsPopupButtons buttons = FindGpsButtons(kGpsNavTexts);
    if (action_ == 0) {
        QueueCommand(new CStatusGPSUpdateCmd(
            new CGPSDialogFillerCmd(kGpsDataArea, std::make_unique<CGPSInfoFormatter>(kGpsFormatterKind))));
        buttons.close->SetCommand(new CNavDestroyPopupCmd(kPopupDialogId, fadeObjectId_, false, nullptr));
        if (!IsLandscapeScreen()) {
            const CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
            if (texts != nullptr) {
                buttons.save->SetLabelText(texts->GetText(kGpsPortraitLabelFirst) + " " + texts->GetText(kGpsPortraitLabelSecond));
            }
        }
        buttons.save->SetCommand(new CNavHandleGPSPopupCmd(1, fadeObjectId_));
        if (auto* generic = dynamic_cast<CNavGenericButton*>(buttons.save)) {
            generic->SetSecondLabelPressedOffset(kGpsPressedOffset);
            generic->SetSecondLabelShadow(true);
        }
    } else if (action_ == 1) {
        SaveGpsPosition(kGpsNavTexts, fadeObjectId_);
    }
}

void CZorvatHandleGPSPopupCmd::Run() {
    const GpsPopupButtons buttons = FindGpsButtons(kGpsZorvatTexts);
    if (action_ == 0) {
        CGUICompositeObject* topmost = GpsTopmostDialog();
        if (topmost != nullptr) GpsBringToFrontIn(topmost, topmost->GetObjectByID(kGpsStatusObject));
        if (CGUIObject* status = animationsteps::Find(kGpsDeviceStatusObject)) GpsBringToFrontIn(topmost, status);
        QueueCommand(new CRoutePlanningListUpdateCmd(
            new CZorvatGPSDialogFillerCmd(kGpsDataArea, std::make_unique<CGPSInfoFormatter>(kGpsFormatterKind))));
        buttons.close->SetCommand(new CZorvatHandleGPSPopupCmd(2, fadeObjectId_));
        buttons.save->SetCommand(new CZorvatHandleGPSPopupCmd(1, fadeObjectId_));
    } else if (action_ == 1) {
        SaveGpsPosition(kGpsZorvatTexts, fadeObjectId_);
    } else if (action_ == 2) {
        QueueCommand(new CNavDestroyPopupCmd(kPopupDialogId, fadeObjectId_, false, nullptr));
        if (CGUICompositeObject* topmost = GpsTopmostDialog()) {
            GpsBringToFrontIn(topmost, topmost->GetObjectByID(kGpsDeviceFrontObject));
        }
    }
}
