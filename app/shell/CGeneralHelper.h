#pragma once
// What commands, fillers and controls all over the program need of the shell: objects by
// ID that must be there, a command run once, optional texts copied, the on-screen keyboard.
#include <array>
#include <cstdint>
#include <memory>

class CGUICommand;
class CGUICompositeObject;
class CGUIObject;
class CGUIString;
class CGUIText;

class CGeneralHelper {
public:
    static CGeneralHelper& GetInstance();

    // The parent's object with the ID; a missing one (or no parent) logs and throws.
    CGUIObject* GetAndCheckObjectByID(CGUICompositeObject* parent, int32_t objectId);
    // The same; the name only enters the message.
    CGUIObject* GetAndCheckObjectByIDNamed(CGUICompositeObject* parent, int32_t objectId, const CGUIString& name);
    CGUICompositeObject* GetAndCheckParent(CGUIObject* object);
    // Queued for one run, after which the command handler deletes it; null queues nothing.
    void ExecuteOnce(CGUICommand* command);
    // Source and target: the target becomes a copy of the source. Source only: a new copy.
    // No source: the target is deleted and the result is none.
    std::unique_ptr<CGUIText> AssignText(std::unique_ptr<CGUIText> target, const CGUIText* source);
    // Loads dialog 128 from the dialog folder, gives it the layout dialogs 140, 141 and 142
    // for the parent, and adds it to the parent (not null), which owns it then.
    CGUIObject* CreateKeyboard(CGUICompositeObject* parent);
    // The same with the device dialogs' layout dialogs (71, 73, 72, for example).
    CGUIObject* CreateKeyboard(CGUICompositeObject* parent, const std::array<int32_t, 3>& layoutDialogIds);
    void AttachKeyboard(CGUIObject* list, CGUIObject* keyboard, int32_t layoutIndex);

    static constexpr int32_t kKeyboardDialogId = 128;
    static constexpr int32_t kKeyboardLayoutDialogIds[3] = {140, 141, 142};

private:
    CGeneralHelper() = default;
};
