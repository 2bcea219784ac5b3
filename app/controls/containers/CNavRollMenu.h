#pragma once
// A menu that rolls its one content object open and closed on the GUI timer, in one of four
// directions, revealing a background image with it. Keyboard pages and the menus of several
// dialogs are roll menus.
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUICompositeObject.h"

class CNavRollMenu : public CGUICompositeObject {
public:
    // Grows leftwards with the right edge at home x; slides the content in from the left;
    // grows upwards with the bottom edge at home y; slides the content in from above.
    enum Direction : int32_t { kLeftwards = 0, kFromLeft = 1, kUpwards = 2, kFromAbove = 3 };

    CNavRollMenu();
    // Builds its content as a stacking composite of that size; the menu starts closed.
    CNavRollMenu(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 CGUICompositeObject* parent, const int32_t& objectId, const int32_t& direction,
                 const int32_t& backgroundImage, const int32_t& duration, const int32_t& spacing);
    ~CNavRollMenu() override;

    // Either reverses a movement under way from the extent shown.
    void Open();
    void Close();
    bool IsOpened() const { return opened_; }
    bool IsClosed() const { return closed_; }
    // Restacks the content; only while the menu is closed.
    void RepositionElements();
    CGUIObject* GetContent() const { return content_; }
    int32_t GetDirection() const { return direction_; }
    int32_t GetCurrentExtent() const { return extent_; }
    int32_t GetHomeX() const { return homeX_; }
    int32_t GetHomeY() const { return homeY_; }

    // Version, direction, duration, background image, then the composite with its child.
    void ReadFromStream() override;
    void DoAnimate(int32_t step) override;
    bool DoDraw() override;
    // The menu keeps its own disabled flag: the plain setter does nothing, the recursive one
    // passes the children's value on and leaves the menu disabled.
    void SetDisabled(bool value) override;
    void SetDisabled(bool own, bool children) override;
    using CGUICompositeObject::SetFocussable;
    using CGUICompositeObject::SetGrayedOut;
    using CGUICompositeObject::SetInvisible;
    // Only a first child is taken.
    void AddObject(CGUIObject* object) override;
    bool RemoveObject(CGUIObject* object) override;

private:
    // Width for the horizontal directions, height for the vertical ones; 0 without content.
    int32_t ContentExtent() const;
    // On the timer for a whole roll over the content's extent.
    void StartMoving();
    void StepOpening(int32_t step, bool whole);
    void StepClosing(int32_t step, bool whole);
    void Stop();

    CGUIObject* content_ = nullptr;
    int32_t direction_ = kLeftwards;
    bool opening_ = false;
    int32_t duration_ = 0;
    int32_t extent_ = 0;
    HeldImages<1> background_;
    bool closed_ = true;
    bool opened_ = false;
    int32_t homeX_ = 0;
    int32_t homeY_ = 0;
    // While the stream's children are read: the ones not taken belong to nobody else.
    bool reading_ = false;
};
