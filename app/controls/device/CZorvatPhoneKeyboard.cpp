/*
 * Keeps one exchangeable key layout as a child of the keypad. The layout comes either from the
 * stream, as the first child, or from a dialog file through SetKeyboardLayouts, which loads the
 * new one, drops the old one and then installs the new one. currentLayout_ points to the child in
 * use and has to be cleared whenever that child goes.
 */
#include "app/controls/device/CZorvatPhoneKeyboard.h"

#include <memory>

#include "app/controls/base/ControlTexts.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

// The root of the layout file, or null when the file does not load or its root is no
// composite (the factory has logged why).
std::unique_ptr<CGUICompositeObject> LoadPhoneKeypadLayout(int32_t dialogId) {
    std::unique_ptr<CGUIObject> root;
    try {
        root.reset(
            CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(dialogId)));
    } catch (...) {
        // Any exception while loading becomes null, so the caller has a single failure case to
        // handle.
        return nullptr;
    }
    // A root that is no composite is still owned by root and is deleted on this return.
    if (!root || !root->IsCompositeObject()) return nullptr;
    return std::unique_ptr<CGUICompositeObject>(static_cast<CGUICompositeObject*>(root.release()));
}

}  // namespace

CZorvatPhoneKeyboard::CZorvatPhoneKeyboard() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

void CZorvatPhoneKeyboard::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CZorvatPhoneKeyboard::ReadFromStream: \t\t\t\t\t\t\t\t\t   Incompatible class version! Current version is ",
        ", read version is", ".\n", CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
    CGUIObject* first = GetChild(0);
    // The cast relies on the IsCompositeObject check; a missing or plain first child means no
    // layout.
    currentLayout_ = (first && first->IsCompositeObject()) ? static_cast<CGUICompositeObject*>(first) : nullptr;
    if (currentLayout_) currentLayout_->SetClickThrough(true);
    SetClickThrough(true);
}

void CZorvatPhoneKeyboard::SetKeyboardLayouts(int32_t dialogId) {
    std::unique_ptr<CGUICompositeObject> layout = LoadPhoneKeypadLayout(dialogId);
    // An old layout left behind would stay hittable wherever the new one has no key.
    DropCurrentLayout();
    if (!layout) ThrowControlError("CZorvatPhoneKeyboard::SetKeyboardLayouts: Can't find Keyboard layout file.\n");
    layout->SetClickThrough(true);
    // The unique_ptr keeps ownership during AddObject, so an exception there still frees the
    // layout; release follows once the child is installed.
    AddObject(layout.get());
    currentLayout_ = layout.release();
    layoutMode_ = kModeAfterLoad;
}

void CZorvatPhoneKeyboard::DropCurrentLayout() {
    if (currentLayout_ == nullptr) return;
    // The old layout is deleted when this pointer leaves scope, after RemoveObject has detached
    // it.
    std::unique_ptr<CGUICompositeObject> old(currentLayout_);
    currentLayout_ = nullptr;
    static_cast<void>(RemoveObject(old.get()));
}
