#pragma once
// A flip-book of pictures on a thread of its own, so the busy and start-up animations keep
// running while the GUI thread is busy. The thread draws straight to the screen under the
// graphics wrapper's drawing lock and posts the end command through the command handler.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGfxWrap.h"
#include "platform/threads/Sync.h"

class CGUICommand;
class CGUIString;
class CThread;

class CNavPictureAnimator : public CGUIObject {
public:
    // As many pictures as the image table holds.
    static constexpr int32_t kMaxPictures = 1751;

    CNavPictureAnimator();
    // Hidden and disabled, all pictures 0; takes the end command.
    CNavPictureAnimator(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        CGUICompositeObject* parent, const int32_t& objectId, const int32_t& numberOfPictures,
                        const int32_t& mode, const int32_t& interval, bool drawFirst, CGUICommand* endCommand);
    // Stops at once and joins the thread before anything it uses goes.
    ~CNavPictureAnimator() override;

    void ReadFromStream() override;

    // A thread of this animator that is still alive goes on (from picture 0 with restart);
    // no second one is started.
    void StartAnimation(bool restart);
    void StopAnimation(bool immediately);
    bool IsRunning() const { return running_.load(); }

    // Each of these stops a running animation at once first.
    void SetMode(const int32_t& mode);
    void SetPictureOffset(const int32_t& x, const int32_t& y);
    void SetBackgroundImage(const int32_t& imageId, const CGUIString& path);
    // False, nothing changed, for an index beyond the pictures.
    bool SetPicture(const int32_t& index, const int32_t& imageId, const CGUIString& path);
    // Takes effect at the next start.
    void SetInterval(const int32_t& milliseconds) { interval_ = milliseconds; }

    int32_t GetMode() const { return mode_; }
    int32_t GetCurrentIndex() const { return index_.load(); }
    int32_t GetNumberOfPictures() const { return static_cast<int32_t>(pictures_.size()); }
    // True while a thread of this animator has not ended yet.
    bool HasLiveThread() const;

    // Test tooling: blocks (really, at most the time-out) until the thread has run this many
    // steps since the animator was made; false on time-out.
    bool WaitForThreadSteps(uint32_t steps, uint32_t realTimeoutMs = 10000);
    // Test tooling: the most threads of this animator that were alive at once, and the
    // number of threads it started.
    int32_t MaxLiveThreadsForTesting() const { return maxLiveThreads_.load(); }
    int32_t ThreadsStartedForTesting() const { return threadsStarted_.load(); }

    // One turn of the animation; the thread runs it each interval.
    void Step();
    // Clip, background, picture and refresh, under the drawing lock; only while running.
    void DrawFrame();

private:
    static uint32_t ThreadProc(void* animator);
    // False once the thread is to end (it ends right after).
    bool ContinueThread();
    // Posts the end command and draws.
    void EndPass();
    bool NextPictureExists(int32_t index) const;
    // The end command has one owner: the command handler that registered it, which deletes
    // it with itself, or this animator for one made while no handler existed.
    void TakeEndCommand(CGUICommand* command);
    void ReleaseEndCommand();
    void ReplaceImage(int32_t& slot, int32_t imageId, const CGUIString& path);
    void JoinThread();

    int32_t mode_ = 3;
    std::unique_ptr<CGfxWrap::ScreenCopy> savedBackground_;
    int32_t backgroundImage_ = 0;
    CGUICommand* endCommand_ = nullptr;
    bool ownsEndCommand_ = false;
    std::atomic<int32_t> index_{0};
    std::vector<int32_t> pictures_;
    std::atomic<bool> backwards_{false};
    bool drawFirst_ = false;
    std::atomic<bool> stopRequested_{true};
    int32_t interval_ = 0;
    int32_t xOffset_ = 0;
    int32_t yOffset_ = 0;
    std::atomic<bool> running_{false};
    std::atomic<uint32_t> sleepMs_{1};

    // Guards the thread's decision to end against a start that would keep it.
    mutable std::mutex threadLock_;
    bool threadEnding_ = true;
    // Wakes the thread's sleep at a stop (manual reset: cleared at each start).
    platform::Event wake_{true, false};
    std::unique_ptr<CThread> thread_;

    std::mutex stepsMutex_;
    std::condition_variable stepsChanged_;
    uint32_t threadSteps_ = 0;
    std::atomic<int32_t> liveThreads_{0};
    std::atomic<int32_t> maxLiveThreads_{0};
    std::atomic<int32_t> threadsStarted_{0};
};
