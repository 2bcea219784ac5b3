// The GUI thread's draw pass (a grid of 100 images, the whole screen invalidated) while a
// picture animator draws at a 40 ms interval on its own thread: the longest time the pass
// waits for the graphics wrapper's drawing lock, which the animator holds for one frame.
// Peer: the form one would write first, a std::mutex that the animation thread holds for
// its whole frame period (draw, then sleep). Counter "max_wait_ms" per run; lower is better.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrap.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t kInterval = 40;
constexpr int32_t kImage = 1;

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

struct AnimatorScene {
    AnimatorScene() {
        gfx = testsupport::RecordingGfxWrap::CreateInstance(800, 480);
        root = std::make_unique<CGUI>(0, 0, Px(800), Px(480), 1);
        for (int32_t id = kImage; id <= kImage + 3; ++id) gfx->SetImageSize(id, 32, 32);
        CGUIResourceManager::GetInstance()->SetImageFile(CGUIString("icon.png"), kImage, false);
        auto* dialog = new CGUICompositeObject(0, 0, Px(800), Px(480), root.get(), 2);
        for (int i = 0; i < 100; ++i) {
            new CGUIImage(Px(i % 20 * 40), Px(i / 20 * 48), Px(40), Px(48), kImage, dialog, 10 + i, false);
        }
    }
    ~AnimatorScene() {
        root.reset();
        CGfxWrap::DeleteInstance();
    }
    // One pass; the wait for the lock in milliseconds.
    double Pass(const std::function<void()>& lock, const std::function<void()>& unlock) {
        const auto start = Clock::now();
        lock();
        const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        gfx->SetInvalidatedRect(0, 0, Px(800), Px(480));
        root->RunOnce();
        gfx->ClearCalls();
        unlock();
        return waited;
    }
    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
};

void BM_DrawingLockWithAnimator(benchmark::State& state) {
    AnimatorScene scene;
    auto* animator = new CNavPictureAnimator(Px(300), Px(200), Px(64), Px(64), scene.root.get(), 371, 3, 2,
                                             kInterval, false, nullptr);
    for (int32_t i = 0; i < 3; ++i) animator->SetPicture(i, kImage + 1 + i, CGUIString());
    animator->StartAnimation(true);
    RecursiveLock& lock = scene.gfx->DrawingLock();
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, scene.Pass([&] { lock.Enter(); }, [&] { lock.Leave(); }));
    }
    delete animator;
    state.counters["max_wait_ms"] = longest;
}
BENCHMARK(BM_DrawingLockWithAnimator)->MinTime(1.0)->UseRealTime();

void BM_PlainMutexHeldForAFrame(benchmark::State& state) {
    AnimatorScene scene;
    std::mutex frame;
    std::atomic<bool> stop{false};
    CGfxWrap& gfx = *scene.gfx;
    std::thread painter([&] {
        while (!stop) {
            const std::lock_guard hold(frame);
            gfx.BlitImg(kImage + 1, Px(300), Px(200), Px(64), Px(64), true, 255);
            gfx.Refresh();
            std::this_thread::sleep_for(std::chrono::milliseconds(kInterval));
        }
    });
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, scene.Pass([&] { frame.lock(); }, [&] { frame.unlock(); }));
    }
    stop = true;
    painter.join();
    state.counters["max_wait_ms"] = longest;
}
BENCHMARK(BM_PlainMutexHeldForAFrame)->MinTime(1.0)->UseRealTime();

}  // namespace
