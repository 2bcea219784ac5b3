#pragma once
// A menu panel that slides open from nothing to its full size and closes again. The
// background is drawn at full size and clipped to the panel, so growing reveals it.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CNavEnlargeMenu : public CGUICompositeObject {
public:
    // Opening directions: the edge named stays in place.
    static constexpr int32_t kGrowLeft = 0;  // right edge fixed
    static constexpr int32_t kGrowRight = 1;
    static constexpr int32_t kGrowUp = 2;  // bottom edge fixed
    static constexpr int32_t kGrowDown = 3;

    CNavEnlargeMenu();
    CNavEnlargeMenu(const int32_t& x, const int32_t& y, const int32_t& fullWidth, const int32_t& fullHeight,
                    CGUICompositeObject* parent, const int32_t& objectId, const int32_t& direction,
                    const int32_t& backgroundImage, const int32_t& speed, const int32_t& intervalMs);
    ~CNavEnlargeMenu() override;

    void ReadFromStream() override;
    bool DoDraw() override;
    void DoAnimate(int32_t step) override;
    // The menu itself never takes the focus.
    void SetFocussable(bool) override {}
    using CGUICompositeObject::SetFocussable;

    void Open();
    void Close();

    bool IsOpened() const { return opened_; }
    bool IsClosed() const { return closed_; }
    int32_t GetCurrentSize() const { return currentSize_; }

private:
    bool MovesHeight() const { return direction_ == kGrowUp || direction_ == kGrowDown; }
    void SetMovingSize(int32_t size);
    // Moves the x (or y) of the menus that grow toward it; others keep their position.
    void ShiftMovingEdge(int32_t delta);

    int32_t fullWidth_ = 0;
    int32_t fullHeight_ = 0;
    int32_t direction_ = 0;
    bool opening_ = false;
    int32_t speed_ = 0;
    int32_t intervalMs_ = 0;
    int32_t currentSize_ = 0;
    HeldImages<1> background_;
    bool closed_ = true;
    bool opened_ = false;
};
