/*
 * Creates screens on allocated surfaces and, on Flip, hands the presenter the changed area
 * gathered so far.
 */
#include "platform/kit/KitScreen.h"

#include <utility>

namespace kit {

std::unique_ptr<KitScreen> KitScreen::Create(gfx::PixelFormat format, int32_t width, int32_t height) {
    if (!gfx::IsKitFormat(format)) return nullptr;
    std::unique_ptr<KitScreen> screen(new KitScreen());
    if (!screen->surface_.Allocate(format, width, height)) return nullptr;
    return screen;
}

void KitScreen::Flip() {
    ++flips_;
    // Taken even without a presenter, so a presenter set later does not receive these changes.
    const gfx::IntRect dirty = TakeDirty();
    if (presenter_ && !dirty.IsEmpty()) presenter_(Pixels(), dirty);
}

}  // namespace kit
