#include "app/shell/factories/CScaledGUIFactory.h"

#include <memory>

#include "app/shell/factories/ControlScaling.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/controls/CGUIScrollableList.h"

void CScaledGUIFactory::CreateInstance(int32_t scaleX, int32_t scaleY) {
    if (!GetInstance()) InstallInstance(std::make_unique<CScaledGUIFactory>(scaleX, scaleY));
}

CGUIText* CScaledGUIFactory::LoadTextFromStream() {
    CGUIText* text = CGUIFactory::LoadTextFromStream();
    if (text) {
        ScaleTextOffsets(*text, scaleX_, scaleY_);
        text->SetTextWidth(FixMul(text->GetTextWidth(), scaleX_));
        text->SetTextHeight(FixMul(text->GetTextHeight(), scaleY_));
    }
    return text;
}

CGUIObject* CScaledGUIFactory::LoadControl(int32_t controlId) {
    std::unique_ptr<CGUIObject> control(CGUIFactory::LoadControl(controlId));
    if (control) ScaleControl(control.get(), controlId);
    return control.release();
}

void CScaledGUIFactory::ScaleControl(CGUIObject* control, int32_t controlId) const {
    ScaleGeometry(*control, scaleX_, scaleY_);
    if (controlId == kImageButtonId) {
        if (CGUIText* label = static_cast<CGUIImageButton*>(control)->GetLabel()) {
            ScaleTextOffsets(*label, scaleX_, scaleY_);
        }
    } else if (controlId == kScrollableListId) {
        auto* list = static_cast<CGUIScrollableList*>(control);
        list->SetVisibleHeight(FixMul(list->GetVisibleHeight(), scaleY_));
        list->SetItemHeight(FixMul(list->GetItemHeight(), scaleY_));
        list->SetGap(FixMul(list->GetGap(), scaleY_));
    }
}
