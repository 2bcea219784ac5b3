#include "gui/framework/controls/CGUIRadioButtonGroup.h"

#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/CGUIRadioButton.h"

CGUIRadioButtonGroup::CGUIRadioButtonGroup() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CGUIRadioButtonGroup::CGUIRadioButtonGroup(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {}

void CGUIRadioButtonGroup::DeselectOthers(CGUIObject* child) {
    for (int32_t i = 0; CGUIObject* other = GetChild(i); ++i) {
        if (other == child) continue;
        if (auto* button = dynamic_cast<CGUIRadioButton*>(other)) button->SetSelected(false);
    }
    InvalidateArea();
}

void CGUIRadioButtonGroup::ReadFromStream() {
    CheckClassVersion("CGUIRadioButtonGroup::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
}
