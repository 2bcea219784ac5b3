/*
 * Finds the parts of a cyclic control by child position and checks the class of each with a
 * dynamic cast. The getters for a part first fetch the layout through GetLayout, then a child of
 * it, both by way of ChildAs. A missing layout is therefore reported with GetLayout's message, not
 * with that of the part asked for. No getter returns null.
 */
#include "app/shell/NHelper.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUITextField.h"

namespace {

// The positions follow the order of a layout's children, so a change of that order has to be made
// here too.
constexpr int32_t kImageIndex = 0;
constexpr int32_t kTextField1Index = 1;
constexpr int32_t kTextField2Index = 2;
constexpr int32_t kButtonLeftIndex = 3;
constexpr int32_t kButtonRightIndex = 4;
// The buttons are always those of this layout.
constexpr int32_t kButtonLayout = 1;

// Child index of the composite as a Part, or the logged and thrown message.
template <class Part>
Part* ChildAs(CGUICompositeObject* composite, int32_t index, const char* message) {
    // A null composite, a missing child and a child of another class all end as a null part and
    // share the one throw below.
    CGUIObject* child = composite ? composite->GetChild(index) : nullptr;
    Part* part = dynamic_cast<Part*>(child);
    if (part == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", message);
    return part;
}

}  // namespace

namespace NHelper {

CGUICompositeObject* GetLayout(CGUICompositeObject* control, int32_t layoutIndex) {
    return ChildAs<CGUICompositeObject>(
        control, layoutIndex, "NHelper::GetLayout: Pointer to layout of horizontal cyclic control is NULL.\n");
}

CGUIImage* GetPOIImage(CGUICompositeObject* control, int32_t layoutIndex) {
    return ChildAs<CGUIImage>(GetLayout(control, layoutIndex), kImageIndex,
                              "NHelper::GetPOIImage: Pointer to image of horizontal cyclic control is NULL.\n");
}

CGUITextField* GetTextField1(CGUICompositeObject* control, int32_t layoutIndex) {
    return ChildAs<CGUITextField>(
        GetLayout(control, layoutIndex), kTextField1Index,
        "NHelper::GetTextField1: Pointer to text field #1 of horizontal cyclic control is NULL.\n");
}

CGUITextField* GetTextField2(CGUICompositeObject* control, int32_t layoutIndex) {
    return ChildAs<CGUITextField>(
        GetLayout(control, layoutIndex), kTextField2Index,
        "NHelper::GetTextField2: Pointer to text field #2 of horizontal cyclic control is NULL.\n");
}

CGUIButton* GetButtonLeft(CGUICompositeObject* control) {
    // Reads child 3 of the control's child 1; the other layouts are not looked at.
    return ChildAs<CGUIButton>(GetLayout(control, kButtonLayout), kButtonLeftIndex,
                               "NHelper::GetButtonLeft: Pointer to left button of horizontal cyclic control is NULL.\n");
}

CGUIButton* GetButtonRight(CGUICompositeObject* control) {
    return ChildAs<CGUIButton>(
        GetLayout(control, kButtonLayout), kButtonRightIndex,
        "NHelper::GetButtonRight: Pointer to right button of horizontal cyclic control is NULL.\n");
}

}  // namespace NHelper
