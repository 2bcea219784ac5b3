#pragma once
// A viewport for one content object taller than the view (the body of an info popup): the
// scroll bar's up and down buttons move the content by a fixed step, a fraction of the
// view's height, and are grayed out where there is nothing more to scroll.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CNavScrollBar;

class CNavPageView : public CGUICompositeObject {
public:
    CNavPageView();
    // Creates its scroll bar at the right edge, both buttons grayed.
    CNavPageView(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 CGUICompositeObject* parent, const int32_t& objectId);

    // Version, then the composite whose first child is the scroll bar.
    void ReadFromStream() override;
    // The fraction must lie in (0.0, 1.0]; nothing changes otherwise.
    void ExchangeContentObject(CGUIObject* content, double scrollFraction);
    // Only one content, ever: a second one is refused.
    void ExchangeContentObject(CGUIObject* content);
    // Steps the content on its buttons' clicks; never handled, so the click goes on.
    bool DoClick(const int32_t& x, const int32_t& y) override;

    CNavScrollBar* GetScrollBar() const { return scrollBar_; }
    CGUIObject* GetContent() const { return content_; }
    int32_t GetScrollStep() const { return step_; }
    double GetScrollFraction() const { return fraction_; }

    bool RemoveObject(CGUIObject* object) override;

private:
    void CreateScrollBar();
    // Bottom overflow of the content below the view.
    int32_t Overflow() const;

    CNavScrollBar* scrollBar_ = nullptr;
    int32_t step_ = 0;
    double fraction_ = 0;
    CGUIObject* content_ = nullptr;
};
