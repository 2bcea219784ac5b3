#pragma once
// The overlay that dims the screen behind a popup or a menu: image 80 drawn from the
// screen's top-left corner with an alpha that rises to a target and falls back to 0, one
// unit per timer interval.
#include <cstdint>

#include "gui/framework/CGUIObject.h"
#include "gui/framework/controls/HeldImages.h"

class CNavFadeRectangle : public CGUIObject {
public:
    static constexpr int32_t kOverlayImage = 80;

    CNavFadeRectangle();
    // Only the low 8 bits of the target alpha count; 0 is refused.
    CNavFadeRectangle(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                      CGUICompositeObject* parent, const int32_t& objectId, const int32_t& targetAlpha,
                      const int32_t& fadeDurationMs);
    ~CNavFadeRectangle() override;

    void ReadFromStream() override;
    bool DoDraw() override;
    void DoAnimate(int32_t step) override;
    bool RequestFocus() override { return false; }
    void SetFocussable(bool) override {}

    void FadeIn();
    void FadeOut();

    uint8_t GetTargetAlpha() const { return targetAlpha_; }
    uint8_t GetCurrentAlpha() const { return currentAlpha_; }
    bool IsShown() const { return shown_; }
    int32_t GetIntervalMs() const;

private:
    void SetTargetAlpha(int32_t value);

    uint8_t targetAlpha_ = 0;
    uint8_t currentAlpha_ = 0;
    int32_t fadeDurationMs_ = 0;
    bool shown_ = false;
    HeldImages<1> overlay_;
};
