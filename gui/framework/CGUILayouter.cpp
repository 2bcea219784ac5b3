#include "gui/framework/CGUILayouter.h"

#include "gui/framework/CGUIObject.h"

void CGUILayouter::SetObject(CGUIObject* owner) {
    owner_ = owner;
    if (owner) owner->SetLayouter(this);
}
