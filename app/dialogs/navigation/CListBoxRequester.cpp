/*
 * Shows a modal popup in which the user picks one entry from a list that a filler builds out of
 * search results. Do loads the popup, builds its commands and queues the open command; that
 * command carries the registration which connects the filler to its search. The selection
 * reporting command links the two halves: loading creates it for the confirm button, and building
 * gives it its targets and hands it to the filler. Most pointers here belong to others, so
 * ReleaseFiller undoes the links in a fixed order before the popup or the requester goes.
 */
#include "app/dialogs/navigation/CListBoxRequester.h"

#include <utility>

#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/PopupBoundFiller.h"
#include "app/formatters/search/CSearchUpdateCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/ISearchRequest.h"

namespace steps = animationsteps;

namespace {

constexpr int32_t kTitleChild = 0;
constexpr int32_t kConfirmButtonChild = 1;

// Whether the command handler still holds the command (it deletes what it lets go).
bool IsHeldByHandler(CGUICommand* command) {
    // The pointer is only looked up and not dereferenced here, because the command behind it may
    // already be deleted. A null command or an absent handler counts as not held.
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    return command && handler && handler->IsRegistered(command);
}

}  // namespace

// The public constructors both delegate here and differ only in how they make the title: from a
// literal string or from a text ID.
CListBoxRequester::CListBoxRequester(std::unique_ptr<CGUIText> title, const CGUIString& secondText,
                                     CGUICommand* immediateCommand, CGUICommand* selectionCommand,
                                     std::unique_ptr<CFormatter> formatter, SearchRequestPtr search, bool fadeFlag,
                                     bool listFlag)
    : CNavRequester(kPopupDialogId, false, fadeFlag, 0),
      title_(std::move(title)),
      secondText_(LiteralText(secondText)),
      immediateCommand_(immediateCommand),
      selectionCommand_(selectionCommand),
      formatter_(std::move(formatter)),
      search_(std::move(search)),
      listFlag_(listFlag) {}

CListBoxRequester::CListBoxRequester(const CGUIString& title, const CGUIString& secondText,
                                     CGUICommand* immediateCommand, CGUICommand* selectionCommand,
                                     std::unique_ptr<CFormatter> formatter, SearchRequestPtr search, bool fadeFlag,
                                     bool listFlag)
    : CListBoxRequester(LiteralText(title), secondText, immediateCommand, selectionCommand, std::move(formatter),
                        std::move(search), fadeFlag, listFlag) {}

CListBoxRequester::CListBoxRequester(int32_t titleTextId, const CGUIString& secondText,
                                     CGUICommand* immediateCommand, CGUICommand* selectionCommand,
                                     std::unique_ptr<CFormatter> formatter, SearchRequestPtr search, bool fadeFlag,
                                     bool listFlag)
    : CListBoxRequester(std::make_unique<CGUIText>(nullptr, titleTextId, 0, 0, true), secondText, immediateCommand,
                        selectionCommand, std::move(formatter), std::move(search), fadeFlag, listFlag) {}

// The filler goes first, as it still refers to the popup and the search. The immediate command is
// null by now if BuildCommands has passed it on, so it is not removed a second time.
CListBoxRequester::~CListBoxRequester() {
    ReleaseFiller();
    ReleaseCommands();
    RemoveFromCommandHandler(immediateCommand_);
    RemoveFromCommandHandler(selectionCommand_);
}

// Can be called twice: after a failed Do the destructor comes here again, finds both members null
// and does nothing. The registration is dealt with before the filler because it was built around
// the filler's pointer.
void CListBoxRequester::ReleaseFiller() {
    // Not yet run, the registration still holds the filler; once run it has gone by itself.
    if (IsHeldByHandler(registration_)) RemoveFromCommandHandler(registration_);
    registration_ = nullptr;
    PopupBoundFiller* filler = filler_;
    filler_ = nullptr;
    // A filler the handler let go is deleted already.
    if (!IsHeldByHandler(filler)) return;
    // The popup, the search and the update registry must all drop the filler before the handler
    // removes it at the end, since each of these calls still needs a live object.
    filler->DetachPopup();
    if (search_) static_cast<void>(search_->RemoveFiller(filler));
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        static_cast<void>(registry->Unregister(filler));
    }
    RemoveFromCommandHandler(filler);
}

void CListBoxRequester::LoadPopup(int32_t dialogId) {
    CNavRequester::LoadPopup(dialogId);
    CGUIObject* title = PopupChild(kTitleChild);
    ShowText(title, title_.get());
    if (listFlag_) {
        // Set after ShowText so that the fixed list title replaces the caller's title. With the
        // flag set and a child 0 that is no text field, this step is skipped.
        if (auto* field = dynamic_cast<CGUITextField*>(title)) field->SetLabel(kListTitleTextId);
    }
    selectionReporting_ = upper::listBoxSelectionCmd.Create(selectionCommand_);
    auto* button = dynamic_cast<CGUIButton*>(PopupChild(kConfirmButtonChild));
    if (!button) {
        // Without a button the reporting command has no owner, so it is removed here and its
        // pointer cleared before Fail throws into the catch block of Do.
        RemoveFromCommandHandler(selectionReporting_);
        selectionReporting_ = nullptr;
        steps::Fail("CListBoxRequester::Do: Pointer to the button is NULL.\n");
    }
    button->SetCommand(selectionReporting_);
}

// Works once per requester: the immediate command and the formatter are both given away on the way
// through.
void CListBoxRequester::BuildCommands() {
    CGUICommand* destructor =
        upper::destructorCommand.Create(selectionCommand_, nullptr, nullptr, GetPopup(), this, false);
    auto* close = new CNavCloseAnimatePopupCommand(AnimatedPopup(), 0, 0, destructor);
    // Stored before the open command exists, so the requester already holds both if one of the
    // following steps throws. The call at the end stores them again together with the open
    // command.
    SetCommands(nullptr, destructor, close);
    // The reporting command was created during loading, before the destructor and close commands
    // existed, so its targets can only be set now.
    if (selectionReporting_) upper::userActionReportingSetTargets.Call(selectionReporting_, destructor, close);
    CGUICommand* immediate = immediateCommand_;
    // Cleared before the hand-over: from here on the command is no longer the requester's, and its
    // destructor must not remove it.
    immediateCommand_ = nullptr;
    CGeneralHelper::GetInstance().ExecuteOnce(immediate);
    // The formatter moves into the filler. If no filler comes back, the registration stays null
    // and the open command is given nothing to queue.
    filler_ = upper::listBoxFillerCmd.Create(PopupComposite(), std::move(formatter_), selectionReporting_, listFlag_);
    if (filler_) {
        // A search passed by the caller takes precedence; only without one does the filler
        // register with the current search.
        if (search_) {
            registration_ = new CSearchUpdateCmd(search_, filler_);
        } else {
            registration_ = new NavigationManagement::CRegisterToCurSearchCmd(filler_);
        }
    }
    auto* open = new CNavOpenAnimatePopupCommand(AnimatedPopup(), 0, registration_, false);
    open->SetModalDialog(true);
    SetCommands(open, destructor, close);
}

void CListBoxRequester::Do() {
    bool shown = false;
    try {
        LoadPopup(kPopupDialogId);
        BuildCommands();
        static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(GetOpenCommand()));
        // Reached only when every step above has gone through, so an exception at any point leads
        // to the cleanup below.
        shown = true;
    } catch (...) {
        steps::LogError("CListBoxRequester::Do: An exception was caught. The command failed.\n");
    }
    steps::QueueEnableInput();
    if (!shown) {
        // Nothing will close a popup that failed to open: it goes with the requester, and
        // the filler first lets go of it.
        ReleaseFiller();
        DeletePopup();
        // Comes last, so that no member is touched after the requester has been told to end.
        EndUnshown();
    }
}
