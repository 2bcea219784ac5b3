/*
 * Hands out one static instance and counts its users under a mutex. Release only lowers the count;
 * the object itself lives until the program exits, so a later Acquire returns the same one.
 */
#include "platform/kit/KitInstance.h"

#include <mutex>

#include "platform/kit/KitScreen.h"

namespace kit {
namespace {
std::mutex gLock;
uint32_t gCount = 0;
}  // namespace

KitInstance& KitInstance::Acquire() {
    static KitInstance instance;
    std::lock_guard<std::mutex> hold(gLock);
    ++gCount;
    return instance;
}

void KitInstance::Release() {
    std::lock_guard<std::mutex> hold(gLock);
    // The count is unsigned, so an extra Release must stop at 0 and not wrap.
    if (gCount > 0) --gCount;
}

uint32_t KitInstance::AcquireCount() {
    std::lock_guard<std::mutex> hold(gLock);
    return gCount;
}

std::unique_ptr<KitScreen> KitInstance::CreateScreen(int32_t width, int32_t height) const {
    return KitScreen::Create(ScreenFormat(), width, height);
}

std::unique_ptr<KitScreen> KitInstance::CreateScreen(gfx::PixelFormat format, int32_t width, int32_t height) const {
    return KitScreen::Create(format, width, height);
}

}  // namespace kit
