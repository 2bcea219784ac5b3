/*
 * Shows a call popup whose buttons each report an answer command and then close it. ShowPopup
 * drives the work: it loads the dialog and its texts, builds the open, destructor and close
 * commands, binds the buttons to them and queues the open command last. That order matters,
 * because binding reads the popup's children and the commands built just before. The popup type
 * decides which children must exist and which answers the destructor command is given. A popup
 * that could not be shown is ended by Do, while a shown one ends through its own commands.
 */
#include "app/dialogs/navigation/CCallPopupRequester.h"

#include "app/controls/animated/CNavImageAnimator.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace steps = animationsteps;

namespace {

constexpr int32_t kTextAChild = 1;
constexpr int32_t kButton1Child = 2;
constexpr int32_t kButton2Child = 3;
constexpr int32_t kTextBChild = 4;
constexpr const char* kUnknownType = "CCallPopupRequester::Do: Unknown Callrequester type. The command failed.\n";

}  // namespace

// Type 0 is neither of the accepted types, so ShowPopup returns false until ReadFromStream has set
// a real one.
CCallPopupRequester::CCallPopupRequester() : CNavRequester(-1, true, false, 0), type_(0) {}

// The type is stored unchecked; ShowPopup is what turns away a value other than 1 or 2.
CCallPopupRequester::CCallPopupRequester(int32_t type, int32_t popupDialogId, const CGUIString& textA,
                                         const CGUIString& textB, int32_t button1TextId, CGUICommand* button1Command,
                                         int32_t button2TextId, CGUICommand* button2Command, bool fadeFlag)
    : CNavRequester(popupDialogId, false, fadeFlag, 0),
      type_(type),
      textA_(LiteralText(textA)),
      textB_(LiteralText(textB)),
      button1Text_(IdText(button1TextId)),
      button2Text_(IdText(button2TextId)),
      button1Command_(button1Command),
      button2Command_(button2Command) {}

// The second button's text and command stay null. If this constructor is given type 1, child 3 is
// still required and is bound with a null answer.
CCallPopupRequester::CCallPopupRequester(int32_t type, int32_t popupDialogId, const CGUIString& textA,
                                         const CGUIString& textB, int32_t button1TextId, CGUICommand* button1Command,
                                         bool fadeFlag)
    : CNavRequester(popupDialogId, false, fadeFlag, 0),
      type_(type),
      textA_(LiteralText(textA)),
      textB_(LiteralText(textB)),
      button1Text_(IdText(button1TextId)),
      button1Command_(button1Command) {}

CCallPopupRequester::~CCallPopupRequester() { ReleaseButtonCommands(); }

// Both members are cleared before the commands are taken off the handler, so a later call, such as
// the destructor's after a reload, does not meet the old pointers again.
void CCallPopupRequester::ReleaseButtonCommands() {
    CGUICommand* first = button1Command_;
    CGUICommand* second = button2Command_;
    button1Command_ = nullptr;
    button2Command_ = nullptr;
    RemoveFromCommandHandler(first);
    // Both buttons may share one command, which must be taken off only once.
    if (second != first) RemoveFromCommandHandler(second);
}

// The order of the reads is the stream format: moving one would shift every value after it.
void CCallPopupRequester::ReadFromStream() {
    ReadControlVersion("CCallPopupRequester::ReadFromStream");
    type_ = ReadControlInt();
    popupDialogId_ = ReadControlInt();
    CGUIFactory& factory = *CGUIFactory::GetInstance();
    textA_.reset(factory.LoadTextFromStream());
    textB_.reset(factory.LoadTextFromStream());
    fadeFlag_ = ReadControlBool();
    // The old commands must go before the reads below overwrite their pointers, or a second read
    // into the same requester would lose them.
    ReleaseButtonCommands();
    button1Text_.reset(factory.LoadTextFromStream());
    button1Command_ = CGUIFactory::LoadCommandFromStream();
    button2Text_.reset(factory.LoadTextFromStream());
    button2Command_ = CGUIFactory::LoadCommandFromStream();
}

void CCallPopupRequester::LoadPopup(int32_t dialogId) {
    CNavRequester::LoadPopup(dialogId);
    ShowText(PopupChild(kTextAChild), textA_.get());
    ShowText(PopupChild(kTextBChild), textB_.get());
    // Cleared after the base has loaded the popup, so the open and close commands built later both
    // receive 0.
    fadeRectangleId_ = 0;
}

// Needs a loaded popup, since the commands take it as an argument. The destructor command is built
// before the close command because the close command is given it as its final step.
void CCallPopupRequester::BuildCommands() {
    auto* open = new CNavOpenAnimatePopupCommand(AnimatedPopup(), fadeRectangleId_, nullptr, true);
    open->SetModalDialog(true);
    CGUICommand* destructor = nullptr;
    if (type_ == kTwoButtons) {
        destructor =
            upper::destructorCommand.Create(button1Command_, button2Command_, nullptr, GetPopup(), this, reusable_);
    } else if (type_ == kOneButtonAnimated) {
        destructor = upper::destructorCommand.Create(button1Command_, nullptr, nullptr, GetPopup(), this, reusable_);
    } else {
        // The destructor stays null here. ShowPopup filters unknown types beforehand, so this
        // branch matters to other callers of this virtual method.
        steps::LogError(kUnknownType);
    }
    auto* close = new CNavCloseAnimatePopupCommand(AnimatedPopup(), fadeRectangleId_, 0, destructor);
    SetCommands(open, destructor, close);
}

// Must run after BuildCommands: the destructor and close commands are read at this moment, and a
// button bound earlier would not get the new ones.
void CCallPopupRequester::BindButton(CGUIObject* button, CGUICommand* answer) {
    auto* target = dynamic_cast<CGUIButton*>(button);
    if (!target) return;
    target->SetCommand(upper::userActionReportingCommand.Create(GetDestructorCommand(), answer, GetCloseCommand()));
}

bool CCallPopupRequester::BindButtons() {
    auto* button1 = dynamic_cast<CGUIButton*>(PopupChild(kButton1Child));
    if (type_ == kTwoButtons) {
        auto* button2 = dynamic_cast<CGUIButton*>(PopupChild(kButton2Child));
        // Both buttons are checked before either is bound, so a missing child never leaves just
        // one of them wired.
        if (!button1 || !button2) return false;
        BindButton(button1, button1Command_);
        BindButton(button2, button2Command_);
        return true;
    }
    // Every type other than 1 takes this path; ShowPopup lets only type 2 get this far.
    CGUICompositeObject* popup = PopupComposite();
    auto* animator = popup ? dynamic_cast<CNavImageAnimator*>(popup->GetObjectByID(kAnimatorObjectId)) : nullptr;
    if (!animator) return false;
    animator->Start();
    if (!button1) return false;
    BindButton(button1, button1Command_);
    return true;
}

bool CCallPopupRequester::ShowPopup() {
    bool shown = false;
    try {
        LoadPopup(popupDialogId_);
        if (type_ != kTwoButtons && type_ != kOneButtonAnimated) {
            // No button could close it: the popup would only lock the screen.
            steps::LogError(kUnknownType);
            DeletePopup();
        } else {
            BuildCommands();
            if (BindButtons()) {
                // Opening is queued only once the buttons are bound, so the user cannot meet a
                // popup without a way to answer it.
                static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(GetOpenCommand()));
                shown = true;
            }
        }
    } catch (...) {
        steps::LogError("CCallPopupRequester::Do: An exception was caught. The command failed.\n");
    }
    // Placed after the catch block so that it runs for a shown popup, a refused type, a missing
    // child and a caught exception alike.
    steps::QueueEnableInput();
    return shown;
}

void CCallPopupRequester::Do() {
    if (!ShowPopup()) EndUnshown();
}
