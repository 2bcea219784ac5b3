#pragma once
// The street footer of the map screen: two text fields stacked in a composite over one or
// two background images. With both lines shown it is two lines high and the upper line
// carries the larger font; with only the lower line it shrinks to one line and moves down;
// without the lower line it disappears. It never takes the focus.
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIText;
class CGUITextField;

class CNavIntersection : public CGUICompositeObject {
public:
    CNavIntersection();
    ~CNavIntersection() override;

    // The footer's layout after the fillers changed the lines' visibility. The framework's
    // relayout of the children runs as well; the framework's own calls (a size change, the
    // read) re-place the lines only outside a layout already running.
    void UpdateLayout() override;
    // The label of line 0 or 1; none for another index or an unread footer.
    CGUIText* GetLineLabel(int32_t index) const;
    void SetBackgroundImages(int32_t first, int32_t second);
    // Unscaled; stored times the screen scale factors.
    void SetBackgroundPositions(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    using CGUICompositeObject::SetFocussable;
    // The footer never becomes focussable.
    void SetFocussable(bool value) override;

    int32_t GetTop() const { return top_; }
    int32_t GetMiddle() const { return middle_; }
    int32_t GetBottom() const { return bottom_; }
    int32_t GetLineGap() const { return lineGap_; }
    CGUITextField* GetFirstLine() const { return first_; }
    CGUITextField* GetSecondLine() const { return second_; }

    // Version, field images, line gap, backgrounds and their positions, then the
    // composite's attributes and children; the first two children must be text fields.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    void LayOut();
    void ExchangeFonts();
    void DrawBackground(int32_t imageId, int32_t x, int32_t y);

    HeldImages<2> fieldImages_;
    HeldImages<2> backgrounds_;
    int32_t background1X_ = 0, background1Y_ = 0;
    int32_t background2X_ = 0, background2Y_ = 0;
    int32_t lineGap_ = 0;
    int32_t top_ = 0, middle_ = 0, bottom_ = 0;
    CGUITextField* first_ = nullptr;
    CGUITextField* second_ = nullptr;
    bool layingOut_ = false;
};
