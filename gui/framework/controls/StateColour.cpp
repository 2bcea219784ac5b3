#include "gui/framework/controls/StateColour.h"

#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGfxWrap.h"

void UsePropertyColour(CGfxWrap& gfx, int32_t property) {
    gfx.SetForegroundColor(static_cast<uint32_t>(CGUIProperties::GetInstance()->GetGlobalIntegerProperty(property)));
}

void UseStateColour(CGfxWrap& gfx, CGUIObject& object) {
    if (object.IsPressed()) {
        UsePropertyColour(gfx, kPressedColourProperty);
    } else {
        UsePropertyColour(gfx, object.IsHighlighted() || object.IsFocussed() ? kFrameColourProperty
                                                                             : kStandardColourProperty);
    }
}
