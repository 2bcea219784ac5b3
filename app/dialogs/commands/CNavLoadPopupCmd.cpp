/*
 * Loads a popup, and the on-screen keyboard when asked, into a parent object and follows the
 * opening animation over several runs of one command object. The first run of Step adds the
 * dialogs and starts the animation; later runs check that the dialogs still exist and wait. The
 * last run resets the state, brings the keyboard to the front, queues the follow-up and releases
 * the open command. The fields started_, raised_ and open_ carry the progress, and an exception at
 * any point resets them so that the command can be queued again.
 */
#include "app/dialogs/commands/CNavLoadPopupCmd.h"

#include <memory>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/dialogs/commands/CNavShowHideKeyboardCmd.h"
#include "app/dialogs/fillers/CFastAccessFillerCmd.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/formatters/search/CFastAccessFormatter.h"
#include "app/formatters/search/CSetUseReferencePositionCmd.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"

namespace steps = animationsteps;

namespace {

constexpr int32_t kLanguageButtonId = 1150;
constexpr int32_t kNavLoadPopupCmdUsEnglish = 21;
constexpr int32_t kNavLoadPopupCmdDefaultLanguage = 2;
constexpr int32_t kFastAccessListId = 953;
constexpr int32_t kFastAccessCategories = 3;
constexpr int32_t kKeyboardLayouts[3] = {71, 73, 72};

// The dialog file of the ID; a loader that throws counts as one that found nothing.
std::unique_ptr<CGUIObject> LoadDialog(int32_t dialogId) {
    const CGUIString path = GetDialogPath() + CMyGUI::GetDialogFilename(dialogId);
    try {
        return std::unique_ptr<CGUIObject>(CGUIFactory::GetInstance()->LoadDialogFromFile(path));
    } catch (const CGUIException&) {
        return nullptr;
    }
}

CGUIObject* FindDialog(int32_t dialogId) { return steps::Find(CMyGUI::GetDialogObjectHandle(dialogId)); }

int32_t NavLoadPopupCmdInterfaceLanguage() {
    // The default is set first and stands when there is no settings store.
    int32_t language = kNavLoadPopupCmdDefaultLanguage;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetInt(SettingsStore::kUserSettingsLanguage, L"/Settings/Language", language));
    }
    return language;
}

}  // namespace

CNavLoadPopupCmd::CNavLoadPopupCmd(int32_t popupDialogId, int32_t parentObjectId, int32_t fadeRectangleId,
                                   bool loadKeyboard, CGUICommand* followUp)
    : CGUICommand(0),
      popupDialogId_(popupDialogId),
      parentObjectId_(parentObjectId),
      fadeRectangleId_(fadeRectangleId),
      loadKeyboard_(loadKeyboard),
      followUp_(followUp) {}

// The follow-up belongs to this command, so it is taken off the command handler here, even if it
// has been queued already.
CNavLoadPopupCmd::~CNavLoadPopupCmd() { RemoveFromCommandHandler(followUp_); }

void CNavLoadPopupCmd::ReadFromStream() {
    ReadControlVersion("CNavLoadPopupCmd::ReadFromStream");
    popupDialogId_ = ReadControlInt();
    parentObjectId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    loadKeyboard_ = reader.ReadBool("LoadKeyboard");
    modal_ = reader.ReadBool("SetModalDialog");
    // Releasing and clearing come before the load, so that an exception from the stream leaves
    // null behind and not a pointer to a released command.
    RemoveFromCommandHandler(followUp_);
    followUp_ = nullptr;
    followUp_ = CGUIFactory::LoadCommandFromStream();
}

void CNavLoadPopupCmd::ReleaseOpenCommand() {
    // Clearing the member first makes a repeated call harmless, for instance from the catch block
    // in Do after Step has already released the command.
    CGUICommand* open = open_;
    open_ = nullptr;
    RemoveFromCommandHandler(open);
}

void CNavLoadPopupCmd::Do() {
    try {
        Step();
    } catch (...) {
        SetExecuteOnce(true);
        ReleaseOpenCommand();
        // A popup button of a dialog file queues the same command again: it must start over.
        started_ = false;
        raised_ = false;
        steps::LogError("CNavLoadPopupCmd::Do: An exception happens when trying to load the popup with dialog ID " +
                        CGUIString(popupDialogId_) + ".\n");
    }
}

void CNavLoadPopupCmd::Step() {
    if (!started_) {
        // Set before the work starts; if LoadPopup or the animation start throws, Do resets it.
        // The execute-once flag is cleared only after both have succeeded, which keeps the command
        // running for the later polls.
        started_ = true;
        LoadPopup();
        StartOpenAnimation();
        SetExecuteOnce(false);
    }
    CGUIObject* keyboard = FindDialog(kKeyboardDialogId);
    // The keyboard is required only when this command was asked to load it. One left by another
    // dialog is still picked up by the lookup and reset to layout 1 below.
    if (loadKeyboard_ && (!keyboard || !keyboard->GetParent())) {
        steps::Fail("CNavLoadPopupCmd::Do: Keyboard or the parent of keyboard is not found.\n");
    }
    if (auto* navKeyboard = dynamic_cast<CNavKeyboard*>(keyboard)) navKeyboard->SwitchLayout(1);
    CGUIObject* popup = FindDialog(popupDialogId_);
    if (!popup || !popup->GetParent()) steps::Fail("CNavLoadPopupCmd::Do: the popup or the parent of popup is not found.\n");
    if (popupDialogId_ == kFastAccessPopupId) QueueFastAccessCommands();
    // The open command sets its execute-once flag when it is done; until then the popup counts as
    // opening.
    const bool opening = open_ && !open_->IsExecuteOnce();
    // Raising happens once per opening, not on each poll. The popup is raised last, so it lies
    // above the keyboard while the animation runs.
    if (!raised_ && opening) {
        raised_ = true;
        steps::BringToFront(keyboard);
        steps::BringToFront(popup);
    }
    auto* animated = dynamic_cast<CNavAnimatedPopup*>(popup);
    // Both signs are needed for an animated popup: the open command has finished and the popup
    // reports itself fully open. Other popups wait for the command alone.
    if (opening || (animated && !animated->IsFullyOpen())) return;
    // The progress is reset before the closing steps, so the same command object, queued again by
    // its button, loads the popup anew.
    started_ = false;
    raised_ = false;
    SetExecuteOnce(true);
    if (keyboard) {
        steps::SetDisabledTree(keyboard, true, false);
        // Now the keyboard goes in front of the popup, the reverse of the order used during the
        // animation.
        steps::BringToFront(keyboard);
        keyboard->InvalidateArea();
    }
    // The follow-up is queued last, when the popup is in the tree and open, so its handler can
    // look up the popup's objects.
    if (followUp_) static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(followUp_));
    ReleaseOpenCommand();
}

void CNavLoadPopupCmd::QueueFastAccessCommands() {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    // The object the popup was opened from selects the reference-position setting: parent 53
    // queues the command with 0, the map dialog 149 with 1. Other parents leave the setting as it
    // was. The command is queued ahead of the filler below.
    switch (parentObjectId_) {
        case 14:
        case 53:
        case 1061:
        case 1062:
            helper.ExecuteOnce(new CSetUseReferencePositionCmd(0));
            break;
        case 149:
        case 563:
            helper.ExecuteOnce(new CSetUseReferencePositionCmd(1));
            break;
        default:
            break;
    }
    helper.ExecuteOnce(new CFastAccessFillerCmd(kFastAccessListId, std::make_unique<CFastAccessFormatter>(kFastAccessCategories)));
}

void CNavLoadPopupCmd::LoadPopup() {
    // The parent is checked before any dialog file is read, so a wrong parent ID fails without
    // creating objects.
    CGUIObject* found = steps::Find(parentObjectId_);
    if (!found) steps::Fail("CNavLoadPopupCmd::LoadPopup: The parent of the popup pointer is NULL.\n");
    auto* parent = found->IsCompositeObject() ? dynamic_cast<CGUICompositeObject*>(found) : nullptr;
    if (!parent) steps::Fail("CNavLoadPopupCmd::LoadPopup: The given parent is not a composite object.\n");
    std::unique_ptr<CGUIObject> popup = LoadDialog(popupDialogId_);
    if (!popup) steps::Fail("CNavLoadPopupCmd::LoadPopup: The popup pointer is NULL.\n");
    // A plain pointer is kept because release hands the popup over to the parent; the keyboard and
    // button setup below still need the object.
    CGUIObject* added = popup.get();
    parent->AddObject(popup.release());
    if (!loadKeyboard_) return;
    std::unique_ptr<CGUIObject> loaded = LoadDialog(kKeyboardDialogId);
    // The cast does not take ownership: if the file holds something other than a keyboard, the
    // unique_ptr still deletes the loaded object.
    auto* keyboard = dynamic_cast<CNavKeyboard*>(loaded.get());
    if (!keyboard) steps::Fail("CNavLoadPopupCmd::LoadPopup: The keyboard pointer is NULL.\n");
    // The keyboard is told the popup's object ID, so the popup has to be loaded before it.
    keyboard->SetKeyboardLayouts(kKeyboardLayouts[0], kKeyboardLayouts[1], kKeyboardLayouts[2], added->GetID());
    parent->AddObject(loaded.release());
    auto* popupComposite = dynamic_cast<CGUICompositeObject*>(added);
    auto* button = popupComposite ? dynamic_cast<CNavGenericButton*>(popupComposite->GetObjectByID(kLanguageButtonId))
                                  : nullptr;
    // A popup without the language button needs no further setup and is complete here.
    if (!button) return;
    // The button shows either its label or its images: for language 21 the images are set to 0 and
    // the label stays, for others the label is replaced by a blank and the images stay.
    if (NavLoadPopupCmdInterfaceLanguage() == kNavLoadPopupCmdUsEnglish) {
        button->SetImages(0, 0, 0, 0, 0);
    } else if (CGUIText* label = button->GetLabel()) {
        label->SetText(CGUIString(" "));
    }
}

void CNavLoadPopupCmd::StartOpenAnimation() {
    auto* open = new CNavOpenAnimatePopupCommand(CMyGUI::GetDialogObjectHandle(popupDialogId_), fadeRectangleId_,
                                                 nullptr, true);
    // The modal setting is passed on before the command is queued, so it is in place when the
    // animation starts.
    open->SetModalDialog(modal_);
    // The pointer is kept after queuing, because Step polls its execute-once flag and releases it
    // at the end.
    open_ = open;
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(open_));
    if (loadKeyboard_) CGeneralHelper::GetInstance().ExecuteOnce(new CNavShowHideKeyboardCmd(true));
}
