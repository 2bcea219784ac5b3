#include "engine/render/engine/DrawingThread.h"

#include "engine/render/engine/DrawRequest.h"
#include "platform/threads/Thread.h"
#include "platform/time/Clock.h"

DrawingThread::DrawingThread(IDrawingThreadClient& client, bool animated) : client_(client), animated_(animated) {}

DrawingThread::~DrawingThread() = default;

bool DrawingThread::Start(int priority) {
    if (!CThread::Start(&DrawingThread::Entry, this)) return false;
    // Priorities are advisory on this platform; a refused level changes nothing.
    if (auto* thread = static_cast<platform::ThreadObject*>(GetHandle())) {
        static_cast<void>(thread->SetPriority(priority));
    }
    return GetThreadId() != 0;
}

void DrawingThread::Stop() {
    GetEvent().Set();
    static_cast<void>(Join());
}

void DrawingThread::Suspend() { runEvent_.Reset(); }

void DrawingThread::Resume() {
    runEvent_.Set();
    // A frame skipped while suspended is drawn on resume, not left for the next record.
    if (owed_.load()) requestEvent_.Set();
}

bool DrawingThread::IsSuspended() const {
    return platform::WaitForSingleObject(&runEvent_, 0) != platform::kWaitObject0;
}

void DrawingThread::Wake(bool force) {
    if (force) force_ = true;
    requestEvent_.Set();
}

void DrawingThread::PostRequest(const PositionInfo& record) {
    RecursiveLockGuard guard(lock_);
    pending_ = record;
}

PositionInfo DrawingThread::TakePending() {
    RecursiveLockGuard guard(lock_);
    return pending_;
}

uint32_t DrawingThread::Entry(void* self) { return static_cast<DrawingThread*>(self)->Run(); }

uint32_t DrawingThread::Run() {
    if (animated_) {
        while (AnimatedRound()) {
        }
    } else {
        while (PlainRound()) {
        }
    }
    return 0;
}

bool DrawingThread::WaitWhileSuspended() {
    return platform::WaitForSingleObject(&runEvent_, platform::kInfinite) == platform::kWaitObject0;
}

bool DrawingThread::PlainRound() {
    platform::Waitable* events[] = {&GetEvent(), &requestEvent_};
    const uint32_t result = platform::WaitForMultipleObjects(2, events, false, platform::kInfinite);
    // A wait that fails would fail again at once: end the loop rather than spin.
    if (result == platform::kWaitFailed) return false;
    const bool exit = result == platform::kWaitObject0;
    if (result == platform::kWaitObject0 + 1) {
        PositionDrawRequest request(TakePending());
        // As in the animated loop, the request is current for the whole record.
        current_ = &request;
        // The controllers run even while suspended, so the view keeps up with the vehicle.
        if (client_.ApplyViewControllers(request) || force_.load() || owed_.load()) {
            // Owed before the check, so a resume racing it still finds the debt and wakes us.
            owed_ = true;
            if (!IsSuspended()) {
                owed_ = false;
                force_ = false;
                client_.Draw(true);
            }
        }
        current_ = nullptr;
    }
    if (!WaitWhileSuspended()) return false;
    return !exit;
}

bool DrawingThread::AnimatedRound() {
    platform::Waitable* events[] = {&GetEvent(), &requestEvent_};
    const uint32_t result = platform::WaitForMultipleObjects(2, events, false, platform::kInfinite);
    if (result == platform::kWaitObject0 || result == platform::kWaitFailed) return false;
    AnimatedDrawRequest request(TakePending());
    current_ = &request;
    const bool exit = Animate(request);
    current_ = nullptr;
    if (!WaitWhileSuspended()) return false;
    return !exit;
}

bool DrawingThread::Animate(DrawRequest& request) {
    uint32_t slotStart = platform::GetTickCount();
    bool exit = false;
    while (!request.AtEnd()) {
        if (platform::WaitForSingleObject(&requestEvent_, 0) == platform::kWaitObject0) {
            // A newer record waits: hand it to the outer wait at once.
            requestEvent_.Set();
            break;
        }
        // A forced frame is owed until drawn; marked before the check, as in the plain loop.
        if (force_.load()) owed_ = true;
        if (IsSuspended()) break;
        const uint32_t slotEnd = slotStart + kFrameMs;
        uint32_t now = platform::GetTickCount();
        // Tick counts wrap: compare by difference.
        if (static_cast<int32_t>(now - slotEnd) < 0) {
            if (client_.ApplyViewControllers(request) || force_.load() || owed_.load()) {
                force_ = false;
                owed_ = false;
                client_.Draw(true);
            }
            now = platform::GetTickCount();
            const int32_t left = static_cast<int32_t>(slotEnd - now) - static_cast<int32_t>(kFrameHeadroomMs);
            const uint32_t sleepMs = left > 0 ? static_cast<uint32_t>(left) : 0;
            if (platform::WaitForSingleObject(&GetEvent(), sleepMs) == platform::kWaitObject0) exit = true;
        }
        request.Next();
        if (exit) break;
        slotStart = slotEnd;
    }
    return exit;
}
