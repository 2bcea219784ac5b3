#pragma once
// The bare exchange of one dialog for another: the dialog being left is deleted, its
// fillers swept from the registry, and the dialog being entered is found in the tree or
// loaded from its file, focused and hung as the last child into its parent. The switch-to
// commands derive from it and run its Do before they wire the new dialog.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUIObject;

class CNavBaseSwitchDialogCommand : public CGUICommand {
public:
    // Nothing to remove, no dialog, no parent: the stream sets them.
    CNavBaseSwitchDialogCommand() = default;
    // Old dialog -1: nothing is removed.
    CNavBaseSwitchDialogCommand(const int32_t& oldDialogId, const int32_t& newDialogId, const int32_t& parentObjectId);

    // Version, old dialog, new dialog, parent object.
    void ReadFromStream() override;
    // Logs and throws when a dialog or the parent cannot be had; what was done before stays.
    void Do() override;

    int32_t GetOldDialogId() const { return oldDialogId_; }
    int32_t GetNewDialogId() const { return newDialogId_; }
    int32_t GetParentObjectId() const { return parentObjectId_; }

protected:
    // Deletes a dialog being left (null: nothing) and sweeps its fillers from the registry,
    // so that none runs on its freed objects.
    static void DeleteLeftDialog(CGUIObject* dialog);

private:
    int32_t oldDialogId_ = -1;
    int32_t parentObjectId_ = 0;
    int32_t newDialogId_ = -1;
};

// The main dialog's wait animation (object 371): started from its first picture, or stopped
// and hidden at once. Nothing when the main dialog has none.
void StartWaitAnimation();
void StopWaitAnimation();
