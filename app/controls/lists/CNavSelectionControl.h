#pragma once
// One selectable row of a choice list: an image button with a label, an optional icon, a
// second text and a mark drawn as a radio button (single-select) or a check box
// (multi-select). The scrollable list gives the rows their radio or check-box behaviour;
// a row only reports its state and posts its command when clicked while shown.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIImageButton.h"

class CGUIString;
class CGUIText;

class CNavSelectionControl : public CGUIImageButton {
public:
    // For the factory: the second text is a blank, everything else 0.
    CNavSelectionControl();
    // A row like the template (a child of its parent, same ID), without command, unselected
    // and with user value 0.
    CNavSelectionControl(const CNavSelectionControl& templateRow);
    CNavSelectionControl& operator=(const CNavSelectionControl&) = delete;
    ~CNavSelectionControl() override;

    void ReadFromStream() override;

    void SetSelected(bool selected);
    void ToggleSelected();
    bool IsSelected() const { return selected_; }
    bool IsMultiSelect() const { return multiSelect_; }
    // Takes the marks of that kind as the marks in use.
    void SetMultiSelect(bool multiSelect);
    void SetTexts(const CGUIString& label, const CGUIString& second);
    CGUIText* GetSecondText() const { return secondText_.get(); }
    // 0 gives the icon's place to the label when the icon has an x offset.
    void SetIcon(int32_t imageId);
    void SetUserValue(uintptr_t value) { userValue_ = value; }
    uintptr_t GetUserValue() const { return userValue_; }

    void SetSelectionColors(uint32_t normal, uint32_t selected);
    // Stores the pair of that kind; the marks in use and the resource uses stay.
    void SetMarkImages(bool multiSelect, int32_t off, int32_t on);
    // Offsets are scaled to the screen before they are stored.
    void SetMarkOffset(int32_t x, int32_t y);
    void SetTickOffset(int32_t x, int32_t y);
    void SetIconOffset(int32_t x, int32_t y);
    // Stored only when both are non-zero; not used otherwise.
    void SetSize(int32_t x, int32_t y);

    bool DoDraw() override;
    // Posts the command (in a list only while the row is shown); never handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;

    int32_t GetMarkOffImage() const { return markOff_; }
    int32_t GetMarkOnImage() const { return markOn_; }
    int32_t GetIcon() const { return icon_; }
    uint32_t GetNormalColor() const { return normalColour_; }
    uint32_t GetSelectedColor() const { return selectedColour_; }
    int32_t GetMarkOffsetX() const { return markX_; }
    int32_t GetMarkOffsetY() const { return markY_; }
    int32_t GetTickOffsetX() const { return tickX_; }
    int32_t GetTickOffsetY() const { return tickY_; }
    int32_t GetIconOffsetX() const { return iconX_; }
    int32_t GetIconOffsetY() const { return iconY_; }
    int32_t GetSizeX() const { return sizeX_; }
    int32_t GetSizeY() const { return sizeY_; }
    int32_t GetLabelWidthWithIcon() const { return labelWidthWithIcon_; }
    int32_t GetLabelXWithIcon() const { return labelXWithIcon_; }

private:
    void ApplySelectionColors();

    int32_t markOff_ = 0;
    int32_t markOn_ = 0;
    int32_t singleMarks_[2] = {0, 0};
    int32_t multiMarks_[2] = {0, 0};
    int32_t icon_ = 0;
    int32_t sizeX_ = 0;
    int32_t sizeY_ = 0;
    bool selected_ = false;
    bool multiSelect_ = false;
    int32_t markX_ = 0;
    int32_t markY_ = 0;
    int32_t tickX_ = 0;
    int32_t tickY_ = 0;
    int32_t iconX_ = 0;
    int32_t iconY_ = 0;
    std::unique_ptr<CGUIText> secondText_;
    int32_t labelWidthWithIcon_ = 0;
    int32_t labelXWithIcon_ = 0;
    uint32_t normalColour_ = 0;
    uint32_t selectedColour_ = 0;
    uintptr_t userValue_ = 0;
};
