/*
 * Gives requesters the common handling of a popup and of the commands that open, close and destroy
 * it. LoadPopup has to succeed first, because the child and composite helpers read the popup it
 * stores. The derived class then hands its commands to SetCommands, and ReleaseCommands takes them
 * back, at the latest in the destructor. A popup that never opens takes the other way out, through
 * DeletePopup and EndUnshown.
 */
#include "app/dialogs/navigation/CNavRequester.h"

#include <memory>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace steps = animationsteps;

CNavRequester::CNavRequester(int32_t popupDialogId, bool reusable, bool fadeFlag, int32_t popupObjectId)
    : CGUICommand(0),
      popupDialogId_(popupDialogId),
      reusable_(reusable),
      fadeFlag_(fadeFlag),
      popupObjectId_(popupObjectId) {}

CNavRequester::~CNavRequester() { ReleaseCommands(); }

void CNavRequester::LoadPopup(int32_t dialogId) {
    // An earlier popup is forgotten here, not deleted. If the load fails, GetPopup then returns
    // null and not the old pointer.
    popup_ = nullptr;
    const CGUIString path = GetDialogPath() + CMyGUI::GetDialogFilename(dialogId);
    // Owned here until the dialog on top takes it, so that a failure leaves nothing loaded.
    std::unique_ptr<CGUIObject> popup;
    // Other exception types pass through to the caller. A CGUIException leaves the pointer null
    // and ends in the same failure as a loader that returns nothing.
    try {
        popup.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(path));
    } catch (const CGUIException&) {
        // The loader has told why; for the requester it is a popup that is not there.
    }
    if (!popup) steps::Fail("CMessageBoxRequester::Do: The file name or path of the popup is wrong?\n");
    popup->SetID(popupObjectId_);
    CGUI* root = CGUI::GetInstance();
    if (!root) steps::Fail("CMessageBoxRequester::Do: No GUI object found.\n");
    const int32_t count = root->GetNumberOfChildren();
    if (count <= 0) steps::Fail("CMessageBoxRequester::Do: GUI object has no child.\n");
    // With three children the index is 2, the last one.
    CGUIObject* top = root->GetChild(count - 1);
    if (!top) steps::Fail("CMessageBoxRequester::Do: Could not get the last GUI object.\n");
    auto* dialog = top->IsCompositeObject() ? dynamic_cast<CGUICompositeObject*>(top) : nullptr;
    if (!dialog) {
        steps::Fail("CMessageBoxRequester::Do: Last child of GUI object is not a composite object and thus no dialog.\n");
    }
    // Ownership is given up only after SetParent has returned; if that call throws, the unique_ptr
    // still deletes the popup.
    popup->SetParent(dialog);
    popup_ = popup.release();
    fadeRectangleId_ = 0;
}

// The members are cleared before the removals, so a second call, such as the destructor's after an
// explicit release, finds only nulls and removes no command twice. The destructor command is
// merely forgotten, because removing it here as well would release it twice.
void CNavRequester::ReleaseCommands() {
    CGUICommand* open = openCommand_;
    CGUICommand* close = closeCommand_;
    openCommand_ = nullptr;
    closeCommand_ = nullptr;
    destructorCommand_ = nullptr;
    RemoveFromCommandHandler(open);
    RemoveFromCommandHandler(close);
}

CGUICompositeObject* CNavRequester::PopupComposite() const {
    return popup_ && popup_->IsCompositeObject() ? dynamic_cast<CGUICompositeObject*>(popup_) : nullptr;
}

// Also null before a popup is loaded, since a dynamic_cast of a null pointer gives null.
CNavAnimatedPopup* CNavRequester::AnimatedPopup() const { return dynamic_cast<CNavAnimatedPopup*>(popup_); }

CGUIObject* CNavRequester::PopupChild(int32_t index) const {
    CGUICompositeObject* popup = PopupComposite();
    return popup ? popup->GetChild(index) : nullptr;
}

// Pointers got earlier from PopupChild or PopupComposite must not be used after this. A second
// call does nothing.
void CNavRequester::DeletePopup() {
    delete popup_;
    popup_ = nullptr;
}

// Overwrites the stored pointers without releasing them, so a requester that runs again must have
// released its previous commands first.
void CNavRequester::SetCommands(CGUICommand* open, CGUICommand* destructor, CGUICommand* close) {
    openCommand_ = open;
    destructorCommand_ = destructor;
    closeCommand_ = close;
}

std::unique_ptr<CGUIText> CNavRequester::LiteralText(const CGUIString& text) {
    return std::make_unique<CGUIText>(nullptr, text, 0, 0, true);
}

std::unique_ptr<CGUIText> CNavRequester::IdText(int32_t textId) {
    return std::make_unique<CGUIText>(nullptr, textId, 0, 0, true);
}

void CNavRequester::ShowText(CGUIObject* child, const CGUIText* text) {
    // A null child fails the cast too, so the result of PopupChild can be passed in unchecked.
    auto* field = dynamic_cast<CGUITextField*>(child);
    if (!field || !text) return;
    if (text->HasTextID()) {
        field->SetLabel(text->GetTextID());
    } else {
        field->SetLabelText(text->GetTextString());
    }
}

void CNavRequester::EndUnshown() {
    if (reusable_) return;
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    // Outside the working queue the requester stays alive, and its owner remains responsible for
    // it.
    if (handler && handler->FindQueue(this) == CGUICommandHandler::Queue::Working) RemoveFromCommandHandler(this);
}
