#include "gui/framework/controls/CGUICursor.h"

#include "gui/framework/CGUIProperties.h"

namespace {
constexpr int32_t kCursorColourProperty = -26;
}

CGUICursor::CGUICursor() {
    SetFocussable(false);
    SetInvisible(true);
}

CGUICursor::CGUICursor(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const int32_t& blinkInterval, const bool& invisible, CGUICompositeObject* parent,
                       const int32_t& objectId)
    : CGUIObject(x, y, width, height, parent, objectId),
      colour_(static_cast<uint32_t>(CGUIProperties::GetInstance()->GetGlobalIntegerProperty(kCursorColourProperty))),
      blinkInterval_(blinkInterval),
      onPhase_(true) {
    SetFocussable(false);
    SetInvisible(invisible);
}
