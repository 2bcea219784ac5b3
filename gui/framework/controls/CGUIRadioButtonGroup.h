#pragma once
// Makes its radio-button children mutually exclusive: a child that becomes selected asks the
// group to deselect the others.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CGUIRadioButtonGroup : public CGUICompositeObject {
public:
    CGUIRadioButtonGroup();
    CGUIRadioButtonGroup(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         CGUICompositeObject* parent, const int32_t& objectId);

    // Every radio button among the children but the given one is deselected; other children
    // are left alone. Invalidates the group.
    virtual void DeselectOthers(CGUIObject* child);
    // Version (at most 1), then the composite's attributes.
    void ReadFromStream() override;
};
