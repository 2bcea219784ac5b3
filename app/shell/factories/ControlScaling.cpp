#include "app/shell/factories/ControlScaling.h"

#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/FixedPoint.h"

void ScaleGeometry(CGUIObject& control, int32_t scaleX, int32_t scaleY) {
    control.SetRelativeX(FixMul(control.GetRelativeX(), scaleX));
    control.SetRelativeY(FixMul(control.GetRelativeY(), scaleY));
    control.SetWidth(FixMul(control.GetWidth(), scaleX));
    control.SetHeight(FixMul(control.GetHeight(), scaleY));
}

void ScaleTextOffsets(CGUIText& text, int32_t scaleX, int32_t scaleY) {
    text.SetXOffset(FixMul(text.GetXOffset(), scaleX));
    text.SetYOffset(FixMul(text.GetYOffset(), scaleY));
}
