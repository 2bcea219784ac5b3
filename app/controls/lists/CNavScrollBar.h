#pragma once
// The vertical scroll bar of the list and the page view: an up and a down button and an
// optional background image. It moves nothing itself; its owner places it, grays its
// buttons and tells their clicks apart by comparing the pressed object with them.
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIImageButton;

class CNavScrollBar : public CGUICompositeObject {
public:
    // For the factory: no buttons until ReadFromStream.
    CNavScrollBar();
    // For code: size 0; creates the up button (child 0) and the down button (child 1).
    CNavScrollBar(const int32_t& x, const int32_t& y, CGUICompositeObject* parent, const int32_t& objectId);
    ~CNavScrollBar() override;

    CGUIImageButton* GetUpButton() const { return up_; }
    CGUIImageButton* GetDownButton() const { return down_; }
    int32_t GetButtonGap() const { return gap_; }
    int32_t GetBackgroundImage() const { return background_[0]; }

    // Moves the buttons in from the top and bottom edges; sizes and x stay.
    void SetButtonGap(const int32_t& gap);
    // A real image sizes the bar to it and centres the buttons at their own image sizes;
    // image 0 puts the buttons flush with the edges.
    void SetBackgroundImage(const int32_t& imageId);

    // Version, gap, background image, then the composite with the two buttons first.
    void ReadFromStream() override;
    // Lets the bar and its buttons draw 9 pixels below the area the parent allows.
    bool HandleDraw(const CGUIRect& area) override;
    bool DoDraw() override;

private:
    CGUIImageButton* up_ = nullptr;
    CGUIImageButton* down_ = nullptr;
    int32_t gap_ = 0;
    HeldImages<1> background_;
};
