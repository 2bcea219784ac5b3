#pragma once
// The main map's drawing worker. Producers leave the newest position record in one pending
// slot and wake the thread; the thread lets its client apply the record to the view and
// draws when the view changed or a redraw was forced. The animated loop plays the record's
// ten predicted positions as frames 80 ms apart, dropping late ones; a newer record ends
// the animation at the next frame boundary.
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/routing/position/PositionInfo.h"
#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class DrawRequest;

// What the loops call: the engine, or a test's stand-in.
class IDrawingThreadClient {
public:
    virtual ~IDrawingThreadClient() = default;
    // True when the view changed.
    virtual bool ApplyViewControllers(const DrawRequest& request) = 0;
    virtual void Draw(bool onDrawingThread) = 0;
};

class DrawingThread final : public CThread {
public:
    static constexpr uint32_t kFrameMs = 80;
    // Time left before a slot ends that the thread does not sleep into.
    static constexpr uint32_t kFrameHeadroomMs = 20;
    // The platform's below-normal level (0 time-critical to 7 idle).
    static constexpr int kPriority = 4;

    DrawingThread(IDrawingThreadClient& client, bool animated);
    // The owner stops the thread first.
    ~DrawingThread() override;

    // False when the thread could not be made.
    [[nodiscard]] bool Start(int priority);
    // Ends the loop at its next wait and joins. A suspended thread must be resumed first.
    void Stop();
    void Suspend();
    void Resume();
    bool IsSuspended() const;
    void Wake(bool force);
    // A frame is owed without waking: drawn at the next record, or at once on resume.
    void OweFrame() { owed_ = true; }
    // Replaces the pending record; does not wake.
    void PostRequest(const PositionInfo& record);
    // The request being processed, null between records.
    const DrawRequest* GetCurrentRequest() const { return current_.load(); }
    bool IsAnimated() const { return animated_; }

private:
    static uint32_t Entry(void* self);
    uint32_t Run();
    // Each returns false when the thread is to end.
    bool PlainRound();
    bool AnimatedRound();
    // Plays one record; true when the stop event was seen.
    bool Animate(DrawRequest& request);
    PositionInfo TakePending();
    // Blocks while suspended; false when that wait fails.
    bool WaitWhileSuspended();

    IDrawingThreadClient& client_;
    const bool animated_;
    platform::Event requestEvent_{false, false};
    mutable platform::Event runEvent_{true, true};
    RecursiveLock lock_;  // guards pending_ only
    PositionInfo pending_;
    std::atomic<const DrawRequest*> current_{nullptr};
    std::atomic<bool> force_{false};
    // A frame skipped while suspended, or owed to a thread that has drawn none yet.
    std::atomic<bool> owed_{false};
};
