#pragma once
// A popup that grows from a start point to its final rectangle, one pixel of height per
// timer interval, and shrinks back when it closes. Its children are the popup's content.
#include <cstdint>
#include <vector>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CNavAnimatedPopup : public CGUICompositeObject {
public:
    static constexpr int32_t kOpening = 0;
    static constexpr int32_t kClosing = 1;

    CNavAnimatedPopup();
    ~CNavAnimatedPopup() override;

    void ReadFromStream() override;
    bool DoDraw() override;
    void DoAnimate(int32_t step) override;

    bool Open();
    bool Close();
    bool IsFullyOpen() const { return GetWidth() == finalWidth_; }
    bool IsClosed() const { return closed_; }
    // 16.16 values; recomputes the ratio and the steps toward the final position.
    void SetFinalSize(int32_t width, int32_t height);

    int32_t GetFinalWidth() const { return finalWidth_; }
    int32_t GetFinalHeight() const { return finalHeight_; }

private:
    void AnimateOpening(bool on, int32_t step);
    void AnimateClosing(bool on, int32_t step);
    void Grow(int32_t step);
    void MoveBy(int32_t dx, int32_t dy);
    void MoveChildrenBy(int32_t dx, int32_t dy);
    void RestoreChildren();
    void SetChildrenInvisible(bool invisible);
    // Whole milliseconds per pixel of final height.
    int32_t IntervalFor(int32_t duration) const;

    int32_t state_ = kOpening;
    int32_t ratio_ = 0;
    int32_t finalHeight_ = 0;
    HeldImages<1> image_;
    int32_t finalWidth_ = 0;
    bool openAtStart_ = false;
    int32_t stepX_ = 0;
    int32_t stepY_ = 0;
    int32_t closingTime_ = 0;
    int32_t openingTime_ = 0;
    bool moveChildren_ = false;
    int32_t finalX_ = 0, finalY_ = 0;
    int32_t startX_ = 0, startY_ = 0;
    bool closed_ = true;
    bool childrenShifted_ = false;
    std::vector<int32_t> savedChildX_;
    std::vector<int32_t> savedChildY_;
};
