#pragma once
// The kit's screen: a bitmap in the instance's screen format that the display shows.
// Flip hands the changed area to whoever shows it (the window, or nobody when headless).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/kit/KitBitmap.h"

namespace kit {

class KitScreen final : public KitBitmap {
public:
    using Presenter = std::function<void(const gfx::Surface&, const gfx::IntRect&)>;

    static std::unique_ptr<KitScreen> Create(gfx::PixelFormat format, int32_t width, int32_t height);

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // Shows the rectangles unlocked since the last flip.
    void Flip();
    uint32_t FlipCount() const { return flips_; }

private:
    KitScreen() = default;
    Presenter presenter_;
    uint32_t flips_ = 0;
};

}  // namespace kit
