/*
 * Gives a control its label by updating, creating or loading one, held by a unique_ptr.
 */
#include "gui/framework/ControlLabel.h"

#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"

void SetOrMakeLabel(std::unique_ptr<CGUIText>& label, CGUIObject* owner, const int32_t& textId) {
    // An existing label is changed in place, so pointers to it stay valid.
    if (label) {
        label->SetTextID(textId);
    } else {
        label = std::make_unique<CGUIText>(owner, textId, 0, 0, true);
    }
}

void SetOrMakeLabel(std::unique_ptr<CGUIText>& label, CGUIObject* owner, const CGUIString& text) {
    if (label) {
        label->SetText(text);
    } else {
        label = std::make_unique<CGUIText>(owner, text, 0, 0, true);
    }
}

std::unique_ptr<CGUIText> LoadOwnedLabel(CGUIObject* owner) {
    std::unique_ptr<CGUIText> label(CGUIFactory::GetInstance()->LoadTextFromStream());
    // Set after loading, since the factory call is not told the owner.
    if (label) label->SetOwner(owner);
    return label;
}
