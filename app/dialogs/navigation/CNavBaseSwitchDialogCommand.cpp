/*
 * Replaces one dialog in the GUI tree by another. Do works in a strict order: it deletes the old
 * dialog and sweeps the fillers, finds or loads the new dialog, gives it the focus and attaches it
 * to its parent. Dialog IDs are first translated to object handles, while the parent is given
 * directly as an object ID. A failure throws, and the steps already taken are not undone.
 */
#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

#include <memory>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CMyGUI.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"

namespace {

constexpr int32_t kNoDialog = -1;
constexpr int32_t kWaitAnimationId = 371;

CNavPictureAnimator* WaitAnimation() { return animationsteps::FindAs<CNavPictureAnimator>(kWaitAnimationId); }

// The object with the ID under the GUI root, the root itself included.
CGUIObject* FindInTree(int32_t id) {
    // Null also when there is no GUI yet, so callers treat a missing root like a missing object.
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

}  // namespace

CNavBaseSwitchDialogCommand::CNavBaseSwitchDialogCommand(const int32_t& oldDialogId, const int32_t& newDialogId,
                                                         const int32_t& parentObjectId)
    : oldDialogId_(oldDialogId), parentObjectId_(parentObjectId), newDialogId_(newDialogId) {}

void CNavBaseSwitchDialogCommand::ReadFromStream() {
    ReadControlVersion("CNavBaseSwitchDialogCommand::ReadFromStream");
    oldDialogId_ = ReadControlInt();
    newDialogId_ = ReadControlInt();
    parentObjectId_ = ReadControlInt();
}

void CNavBaseSwitchDialogCommand::DeleteLeftDialog(CGUIObject* dialog) {
    delete dialog;
    // The fillers of the deleted dialog must not run on its freed objects.
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        static_cast<void>(registry->Sweep());
    }
}

void CNavBaseSwitchDialogCommand::Do() {
    const CGUIString fileName = CMyGUI::GetDialogFilename(newDialogId_);
    if (oldDialogId_ != kNoDialog) {
        CGUIObject* oldDialog = FindInTree(CMyGUI::GetDialogObjectHandle(oldDialogId_));
        // Thrown before anything has been deleted, so a wrong old dialog ID leaves the tree as it
        // was.
        if (!oldDialog) animationsteps::Fail("CNavBaseSwitchDialogCommand::Do: The old dialog pointer is NULL.\n");
        DeleteLeftDialog(oldDialog);
    } else {
        // No dialog is deleted, but the call still sweeps the registry.
        DeleteLeftDialog(nullptr);
    }

    // Looked up only after the deletion. If old and new are the same dialog, say 5 and 5, an
    // earlier lookup would have returned the object that was just freed.
    CGUIObject* newDialog = FindInTree(CMyGUI::GetDialogObjectHandle(newDialogId_));
    std::unique_ptr<CGUIObject> loaded;
    if (!newDialog) {
        // Only a freshly loaded dialog is held by the smart pointer; one found in the tree already
        // has an owner and must not be freed on failure.
        loaded.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() + fileName));
        if (!loaded) animationsteps::Fail("CNavBaseSwitchDialogCommand::Do: The new dialog file name or path is wrong?\n");
        newDialog = loaded.get();
    }
    static_cast<void>(newDialog->FocusFirstObject());

    // A freshly loaded dialog that finds no parent is freed with `loaded`.
    CGUIObject* parentObject = FindInTree(parentObjectId_);
    if (!parentObject) animationsteps::Fail("CNavBaseSwitchDialogCommand::Do: The new dialog parent pointer is NULL.\n");
    auto* parent = dynamic_cast<CGUICompositeObject*>(parentObject);
    // The cast and the object's own answer must both say composite before a child is attached.
    if (!parent || !parentObject->IsCompositeObject()) {
        animationsteps::Fail(
            "CNavBaseSwitchDialogCommand::Do: The new dialog's parent must be a composite object but is not!\n");
    }
    // SetParent keeps a dialog that is already the parent's child where it is; it must end last.
    if (newDialog->GetParent() == parent) newDialog->SetParent(nullptr);
    newDialog->SetParent(parent);
    // Released only after the parent has taken the dialog: any earlier, and a failed parent check
    // would leak it. For a dialog found in the tree the pointer is empty and this does nothing.
    static_cast<void>(loaded.release());
}

void StartWaitAnimation() {
    if (CNavPictureAnimator* animation = WaitAnimation()) animation->StartAnimation(true);
}

void StopWaitAnimation() {
    if (CNavPictureAnimator* animation = WaitAnimation()) animation->StopAnimation(true);
}
