#include "gui/framework/CGUIAttachedBehaviour.h"

#include "gui/framework/CGUIObject.h"

CGUIAttachedBehaviour::CGUIAttachedBehaviour(CGUIObject* owner) : owner_(owner) {
    if (owner) owner->SetBehaviour(this);
}

// The owner deletes its behaviour; nothing is detached here.
CGUIAttachedBehaviour::~CGUIAttachedBehaviour() { owner_ = nullptr; }
