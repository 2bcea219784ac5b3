/*
 * Finds the focused GUI object, turns its ID into a selector number and a description text ID, and
 * writes both into the two labels of the description control. Do only wraps Describe, so that a
 * CGUIException ends in a log entry. A missing control or label stops Describe before the repaint
 * is requested.
 */
#include "app/dialogs/commands/CNavSelectorDescriptionCmd.h"

#include <string>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIText.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kFirstSelectorButton = 259;
constexpr int32_t kLastSelectorButton = 267;
constexpr int32_t kSelectorDescription = 268;

}  // namespace

void CNavSelectorDescriptionCmd::Do() {
    try {
        Describe();
    } catch (const CGUIException&) {
        mc::LogError("CNavSelectorDescriptionCmd::Do: An Exception is caught.\n");
    }
}

void CNavSelectorDescriptionCmd::Describe() {
    CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    CGUIObject* focused = events != nullptr ? events->GetFocussedObject() : nullptr;
    const int32_t id = focused != nullptr ? focused->GetID() : 0;
    std::string number;
    int32_t textId = 0;
    // ID 259 gives "1" and text 260, ID 267 gives "9" and text 268. With no focus or another
    // object focused, the number stays empty and the text ID 0, so the earlier description is
    // replaced.
    if (id >= kFirstSelectorButton && id <= kLastSelectorButton) {
        number = std::to_string(id - kFirstSelectorButton + 1);
        textId = id + 1;
    }
    auto* control = dynamic_cast<CNavGenericButton*>(&mc::CheckedNamed(kSelectorDescription, "Selector Description"));
    if (control == nullptr) {
        // Fail has to throw, since control is dereferenced right below.
        mc::Fail("CNavSelectorDescriptionCmd::Do: The selector description control is not a two-label button.\n");
    }
    CGUIText* label = control->GetLabel();
    if (label == nullptr) {
        mc::Fail("CNavSelectorDescriptionCmd::Do: No fist label exists in the selecor description control.\n");
    }
    label->SetText(CGUIString(number.c_str()));
    CGUIText* second = control->GetSecondLabel();
    if (second == nullptr) {
        mc::Fail("CNavSelectorDescriptionCmd::Do: No second label exists in the selecor description control.\n");
    }
    second->SetTextID(textId);
    control->InvalidateArea();
}
