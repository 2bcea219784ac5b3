#pragma once
// A stand-alone behaviour belonging to one GUI object, which owns and deletes it; it is
// offered the object's events before the object.
#include "gui/framework/CGUIBehaviour.h"

class CGUIAttachedBehaviour : public CGUIBehaviour {
public:
    // With an owner: becomes the owner's behaviour, deleting the one it had.
    explicit CGUIAttachedBehaviour(CGUIObject* owner = nullptr);
    ~CGUIAttachedBehaviour() override;

    void SetOwner(CGUIObject* owner) { owner_ = owner; }
    CGUIObject* GetOwner() const { return owner_; }

private:
    CGUIObject* owner_ = nullptr;
};
