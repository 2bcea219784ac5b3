#include "app/controls/fields/TextFieldLine.h"

#include "gui/framework/CGUITextField.h"

CGUITextField* MakeTextFieldLine(const TextFieldLabel& label, int32_t x, int32_t y, int32_t width, int32_t height,
                                 CGUICompositeObject* parent) {
    // The parent owns the line as its child.
    if (label.text) return new CGUITextField(x, y, width, height, *label.text, parent, 0, 0);
    return new CGUITextField(x, y, width, height, label.textId, parent, 0, 0);
}
