#include "gui/framework/controls/FramedPanel.h"

#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGfxWrap.h"

void FillFramed(CGfxWrap& gfx, const CGUIObject& object, int32_t inset) {
    gfx.FilledRect(FixAdd(object.GetAbsXPos(), inset), FixAdd(object.GetAbsoluteY(), inset),
                   FixAdd(object.GetAbsXPosREdge(), -inset), FixAdd(object.GetAbsoluteBottom(), -inset));
}
