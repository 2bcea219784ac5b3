#include "gui/framework/CGUITimer.h"

#include <cstdint>
#include <memory>

#include "foundation/threads/CGUITime.h"
#include "gui/framework/CGUIObject.h"

namespace {
std::unique_ptr<CGUITimer> g_timer;
constexpr double kOne = 65536.0;
constexpr int32_t kMinusOne = -65536;
constexpr double kLargest = 2147483647.0;
}  // namespace

CGUITimer* CGUITimer::CreateInstance() {
    if (!g_timer) g_timer.reset(new CGUITimer());
    return g_timer.get();
}
CGUITimer* CGUITimer::GetInstance() { return g_timer.get(); }
void CGUITimer::DeleteInstance() { g_timer.reset(); }

CGUITimer::CGUITimer() : lastTime_(CGUITimer::GetTime()) {}
CGUITimer::~CGUITimer() = default;

uint64_t CGUITimer::GetTime() { return static_cast<uint32_t>(CGUITime::CounterToMs(CGUITime::GetCounter())); }

void CGUITimer::AddAnimationCallback(CGUIObject* object, uint32_t intervalMs) {
    for (auto* node = callbacks_.GetFirst(); node; node = node->next) {
        if (node->element.object == object && node->element.remaining == intervalMs) return;
    }
    callbacks_.PushFront(Entry{intervalMs, intervalMs, object});
}

void CGUITimer::RemoveAnimationCallback(CGUIObject* object) {
    for (auto* node = callbacks_.GetFirst(); node; node = node->next) {
        if (node->element.object == object) {
            callbacks_.Remove(node);
            return;
        }
    }
}

void CGUITimer::Process() {
    const uint64_t now = GetTime();
    // The clock wraps after 2^32 ms: the difference is taken modulo 2^32, so a pass across
    // the wrap sees the few milliseconds that really passed.
    const uint64_t elapsed = static_cast<uint32_t>(now - lastTime_);
    lastTime_ = now;
    CGUIObjectList<Entry>::RegisteredIterator it(callbacks_, callbacks_.GetFirst());
    for (; it.IsValid(); it.Next()) {
        if (!it.GetNode()) continue;
        Entry& entry = it.Get();
        if (entry.remaining > elapsed) {
            entry.remaining -= elapsed;
            continue;
        }
        int32_t step = kMinusOne;
        if (entry.interval != 0) {
            const double interval = static_cast<double>(entry.interval);
            const double passed = interval - static_cast<double>(entry.remaining) + static_cast<double>(elapsed);
            // Saturated: a long stall over a short interval would not fit 32 bits.
            const double value = passed / interval * kOne;
            step = value >= kLargest ? INT32_MAX : static_cast<int32_t>(value);
        }
        entry.remaining = entry.interval;
        entry.object->DoAnimate(step);
    }
}
