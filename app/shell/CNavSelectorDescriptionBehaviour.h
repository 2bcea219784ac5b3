#pragma once
// Runs the selector description command on each of the four direction keys, so the
// description labels follow the selection; the key is never consumed.
#include "gui/framework/CGUIAttachedBehaviour.h"

class CNavSelectorDescriptionBehaviour : public CGUIAttachedBehaviour {
public:
    CNavSelectorDescriptionBehaviour() = default;

    // Class version (at most 1).
    void ReadFromStream() override;
    // Always false.
    bool DoUserEvent(CGUIEvent* event) override;
};
