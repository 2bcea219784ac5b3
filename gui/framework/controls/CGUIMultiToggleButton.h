#pragma once
// Shows one of its children at a time; a click hides the visible child and shows the next,
// cycling back to the first. Serves buttons with several faces.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CGUIMultiToggleButton : public CGUICompositeObject {
public:
    CGUIMultiToggleButton();
    CGUIMultiToggleButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                          CGUICompositeObject* parent, const int32_t& objectId);

    // Only the first child starts visible, whatever its own flag said.
    void AddObject(CGUIObject* object) override;
    // The first child not flagged invisible; logs and throws when every child is.
    virtual int32_t GetIndexOfVisibleChild();
    virtual CGUIObject* GetVisibleChild();
    // Steps to the next face; never handled, so the click goes on to the parents.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Version (at most 1), then the composite's attributes.
    void ReadFromStream() override;
};
