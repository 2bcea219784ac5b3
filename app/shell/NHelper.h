#pragma once
// The parts of the horizontal cyclic control: its children are layout composites, each
// holding the image, text field #1, text field #2 and, in layout 1, the left and right
// buttons, by position. A part that is missing or of another class logs and throws.
#include <cstdint>

class CGUIButton;
class CGUICompositeObject;
class CGUIImage;
class CGUITextField;

namespace NHelper {

CGUICompositeObject* GetLayout(CGUICompositeObject* control, int32_t layoutIndex);
CGUIImage* GetPOIImage(CGUICompositeObject* control, int32_t layoutIndex);
CGUITextField* GetTextField1(CGUICompositeObject* control, int32_t layoutIndex);
CGUITextField* GetTextField2(CGUICompositeObject* control, int32_t layoutIndex);
CGUIButton* GetButtonLeft(CGUICompositeObject* control);
CGUIButton* GetButtonRight(CGUICompositeObject* control);

}  // namespace NHelper
