#include "app/controls/lists/CNavSelectionControl.h"

#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/shell/CConfigReader.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"

namespace {

void RequestImage(int32_t imageId) {
    if (IsDrawableImage(imageId)) CGUIResourceManager::GetInstance()->RequestImageResource(imageId);
}

void FreeImage(int32_t imageId) {
    if (IsDrawableImage(imageId)) CGUIResourceManager::GiveBackImageUse(imageId);
}

// The held ID becomes the new one: the old use goes back before the new one is taken.
void ReplaceImage(int32_t& held, int32_t imageId) {
    const int32_t old = held;
    held = 0;
    FreeImage(old);
    RequestImage(imageId);
    held = imageId;
}

std::unique_ptr<CGUIText> BlankSecondText(CGUIObject* owner) {
    return std::make_unique<CGUIText>(owner, CGUIString(" "), 0, 0, true);
}

}  // namespace

CNavSelectionControl::CNavSelectionControl() : secondText_(BlankSecondText(this)) {}

CNavSelectionControl::CNavSelectionControl(const CNavSelectionControl& templateRow)
    : CGUIBehaviour(), CGUIImageButton() {
    Create(templateRow.GetRelativeX(), templateRow.GetRelativeY(), templateRow.GetWidth(), templateRow.GetHeight(),
           templateRow.GetParent());
    SetID(templateRow.GetID());
    SetCommand(nullptr);
    OwnedLabel() = DuplicateOwnedText(std::move(OwnedLabel()), templateRow.GetLabel(), this);
    secondText_ = DuplicateOwnedText(nullptr, templateRow.GetSecondText(), this);
    CGUIImageButton::SetImages(templateRow.GetStandardImage(), templateRow.GetPressedImage(),
                               templateRow.GetHighlightedImage(), templateRow.GetGrayedOutImage(),
                               templateRow.GetFocusedImage());
    ReplaceImage(markOff_, templateRow.markOff_);
    ReplaceImage(markOn_, templateRow.markOn_);
    ReplaceImage(icon_, templateRow.icon_);
    for (int i = 0; i < 2; ++i) {
        singleMarks_[i] = templateRow.singleMarks_[i];
        multiMarks_[i] = templateRow.multiMarks_[i];
    }
    sizeX_ = templateRow.sizeX_;
    sizeY_ = templateRow.sizeY_;
    multiSelect_ = templateRow.multiSelect_;
    markX_ = templateRow.markX_;
    markY_ = templateRow.markY_;
    tickX_ = templateRow.tickX_;
    tickY_ = templateRow.tickY_;
    iconX_ = templateRow.iconX_;
    iconY_ = templateRow.iconY_;
    labelWidthWithIcon_ = templateRow.labelWidthWithIcon_;
    labelXWithIcon_ = templateRow.labelXWithIcon_;
    normalColour_ = templateRow.normalColour_;
    selectedColour_ = templateRow.selectedColour_;
}

CNavSelectionControl::~CNavSelectionControl() {
    FreeImage(markOff_);
    FreeImage(markOn_);
    FreeImage(icon_);
}

void CNavSelectionControl::ReadFromStream() {
    CheckClassVersionWithTexts("CNavSelectionControl::ReadFromStream: Incompatible class version!          Current version is ",
                               ", read version is ", ". \n", ReadControlInt());
    const bool multiSelect = ReadControlBool();
    multiMarks_[0] = ReadControlInt();
    multiMarks_[1] = ReadControlInt();
    singleMarks_[0] = ReadControlInt();
    singleMarks_[1] = ReadControlInt();
    normalColour_ = static_cast<uint32_t>(ReadControlInt());
    selectedColour_ = static_cast<uint32_t>(ReadControlInt());
    markX_ = ReadControlFixedX();
    markY_ = ReadControlFixedY();
    tickX_ = ReadControlFixedX();
    tickY_ = ReadControlFixedY();
    const int32_t icon = ReadControlInt();
    iconX_ = ReadControlFixedX();
    iconY_ = ReadControlFixedY();
    sizeX_ = ReadControlFixedX();
    sizeY_ = ReadControlFixedY();
    if (std::unique_ptr<CGUIText> second{CGUIFactory::GetInstance()->LoadTextFromStream()}) {
        second->SetOwner(this);
        secondText_ = std::move(second);
    }
    CGUIImageButton::ReadFromStream();
    if (CGUIText* label = GetLabel()) {
        labelWidthWithIcon_ = label->GetTextWidth();
        labelXWithIcon_ = label->GetXOffset();
    }
    SetMultiSelect(multiSelect);
    SetIcon(icon);
}

void CNavSelectionControl::SetSelected(bool selected) {
    selected_ = selected;
    ApplySelectionColors();
}

void CNavSelectionControl::ToggleSelected() { SetSelected(!selected_); }

void CNavSelectionControl::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    const int32_t* marks = multiSelect ? multiMarks_ : singleMarks_;
    ReplaceImage(markOff_, marks[0]);
    ReplaceImage(markOn_, marks[1]);
}

void CNavSelectionControl::SetTexts(const CGUIString& label, const CGUIString& second) {
    if (CGUIText* text = GetLabel()) text->SetText(label);
    if (secondText_) secondText_->SetText(second);
}

void CNavSelectionControl::SetIcon(int32_t imageId) {
    CGUIText* label = GetLabel();
    if (imageId != 0) {
        ReplaceImage(icon_, imageId);
        if (label) {
            label->SetXOffset(labelXWithIcon_);
            label->SetTextWidth(labelWidthWithIcon_);
        }
        return;
    }
    if (iconX_ == 0 || !label) return;
    // The text takes the icon's place; its right edge stays.
    const int32_t moved = FixSub(label->GetXOffset(), iconX_);
    label->SetXOffset(iconX_);
    label->SetTextWidth(FixAdd(label->GetTextWidth(), moved));
}

void CNavSelectionControl::SetSelectionColors(uint32_t normal, uint32_t selected) {
    normalColour_ = normal;
    selectedColour_ = selected;
}

void CNavSelectionControl::SetMarkImages(bool multiSelect, int32_t off, int32_t on) {
    multiSelect_ = multiSelect;
    int32_t* marks = multiSelect ? multiMarks_ : singleMarks_;
    marks[0] = off;
    marks[1] = on;
}

void CNavSelectionControl::SetMarkOffset(int32_t x, int32_t y) {
    markX_ = FixMul(x, GetScaleFactorX());
    markY_ = FixMul(y, GetScaleFactorY());
}

void CNavSelectionControl::SetTickOffset(int32_t x, int32_t y) {
    tickX_ = FixMul(x, GetScaleFactorX());
    tickY_ = FixMul(y, GetScaleFactorY());
}

void CNavSelectionControl::SetIconOffset(int32_t x, int32_t y) {
    iconX_ = FixMul(x, GetScaleFactorX());
    iconY_ = FixMul(y, GetScaleFactorY());
}

void CNavSelectionControl::SetSize(int32_t x, int32_t y) {
    if (x == 0 || y == 0) return;
    sizeX_ = x;
    sizeY_ = y;
}

void CNavSelectionControl::ApplySelectionColors() {
    CGUIText* label = GetLabel();
    if (normalColour_ == selectedColour_ || !label) return;
    uint32_t standard = 0, highlighted = 0, grayedOut = 0, pressed = 0;
    label->GetTextColors(standard, highlighted, grayedOut, pressed);
    if (selected_) {
        label->SetTextColors(selectedColour_, selectedColour_, grayedOut, pressed);
        if (secondText_) secondText_->SetTextColors(selectedColour_, selectedColour_, grayedOut, pressed);
    } else {
        label->SetTextColors(grayedOut, grayedOut, grayedOut, pressed);
        if (secondText_) secondText_->SetTextColors(normalColour_, normalColour_, grayedOut, pressed);
    }
}

bool CNavSelectionControl::DoDraw() {
    CGUIImageButton::DoDraw();
    if (IsDrawableImage(icon_)) BlitAtOffset(icon_, *this, iconX_, iconY_);
    if (selected_ && multiSelect_) {
        if (IsDrawableImage(markOn_)) BlitAtOffset(markOn_, *this, FixAdd(markX_, tickX_), FixAdd(markY_, tickY_));
    } else {
        const int32_t mark = (selected_ && !multiSelect_) ? markOn_ : markOff_;
        if (IsDrawableImage(mark)) BlitAtOffset(mark, *this, markX_, markY_);
    }
    if (secondText_) secondText_->Draw();
    return true;
}

bool CNavSelectionControl::DoClick(const int32_t&, const int32_t&) {
    CGUICommand* command = GetCommand();
    if (!command) return false;
    // A list answers for itself at index -1; only its shown rows post their commands.
    auto* list = dynamic_cast<CNavScrollableList*>(GetParent());
    if (list && list->GetObjectByIndex(-1) == list && !list->IsInVisibleRows(this)) return false;
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(command));
    return false;
}
