/*
 * Plays a row of pictures on a worker thread, whose loop waits, takes the drawing lock, asks
 * ContinueThread whether to go on and runs one Step, which moves index_ and draws. StartAnimation
 * and StopAnimation change running_ under that same lock, so they fall between two steps. Where
 * both locks are held, the drawing lock is taken first and threadLock_ second. The image IDs are
 * requested through ReplaceImage and given back there, on a reread or in the destructor. At the
 * end of a pass the end command goes to the command handler.
 */
#include "app/controls/animator/CNavPictureAnimator.h"

#include <algorithm>
#include <string>

#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIStreamReader.h"

namespace {

// The graphics wrapper's drawing lock for a scope, when there is a wrapper.
class AnimatorDrawingHold {
public:
    // The wrapper is remembered so that the lock is left on the same object it was entered on.
    AnimatorDrawingHold() : gfx_(CGfxWrap::GetInstance()) {
        if (gfx_) gfx_->DrawingLock().Enter();
    }
    ~AnimatorDrawingHold() {
        if (gfx_) gfx_->DrawingLock().Leave();
    }
    AnimatorDrawingHold(const AnimatorDrawingHold&) = delete;
    AnimatorDrawingHold& operator=(const AnimatorDrawingHold&) = delete;

private:
    CGfxWrap* gfx_;
};

// Logs at once but only returns the exception; the caller has to throw it.
CGUIException AnimatorError(const std::string& message) {
    return CGUITrace::GetInstance().LogError("ERROR: ", message.c_str());
}

// 0 becomes 1, so the thread still pauses between two steps; 40 stays 40.
uint32_t SleepTime(int32_t interval) { return interval != 0 ? static_cast<uint32_t>(interval) : 1u; }

}  // namespace

CNavPictureAnimator::CNavPictureAnimator() = default;

CNavPictureAnimator::CNavPictureAnimator(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, CGUICompositeObject* parent,
                                         const int32_t& objectId, const int32_t& numberOfPictures,
                                         const int32_t& mode, const int32_t& interval, bool drawFirst,
                                         CGUICommand* endCommand)
    : CGUIObject(x, y, width, height, parent, objectId),
      mode_(mode),
      drawFirst_(drawFirst),
      interval_(interval),
      sleepMs_(SleepTime(interval)) {
    // A count of 0 or less leaves the list empty, and StartAnimation then refuses to run; 2000 is
    // cut to 1751.
    if (numberOfPictures > 0) pictures_.assign(static_cast<size_t>(std::min(numberOfPictures, kMaxPictures)), 0);
    SetInvisible(true);
    SetDisabled(true);
    TakeEndCommand(endCommand);
}

CNavPictureAnimator::~CNavPictureAnimator() {
    StopAnimation(true);
    // Must stay outside the drawing lock: the thread needs that lock once more to see that
    // running_ is false, so a join under it would wait for good.
    JoinThread();
    CGUIResourceManager* resources = CGUIResourceManager::GetInstance();
    if (resources) {
        resources->FreeImageResource(backgroundImage_);
        for (int32_t picture : pictures_) resources->FreeImageResource(picture);
    }
    ReleaseEndCommand();
}

void CNavPictureAnimator::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int32_t version = ReadControlInt();
    if (version != 1) {
        throw AnimatorError(
            "CNavPictureAnimator::ReadFromStream: Incompatible class version! Current version is 1, read version is " +
            std::to_string(version) + ". \n");
    }
    CGUIObject::ReadFromStream();
    mode_ = ReadControlInt();
    drawFirst_ = ReadControlBool();
    interval_ = ReadControlInt();
    xOffset_ = ReadControlFixedX();
    yOffset_ = ReadControlFixedY();
    running_ = false;
    sleepMs_ = SleepTime(interval_);
    const int32_t count = ReadControlInt();
    // Checked before the count sizes the list, since a negative one cast to size_t would ask for a
    // huge vector. The constructor clamps where this throws.
    if (count < 0 || count > kMaxPictures) {
        throw AnimatorError("CNavPictureAnimator::ReadFromStream: Illegal number of pictures " + std::to_string(count) +
                            ".\n");
    }
    reader.ReadComment();
    const int32_t background = reader.ReadInt();
    const CGUIString backgroundFile = reader.ReadString();
    if (background != 0) ReplaceImage(backgroundImage_, background, backgroundFile);
    reader.ReadComment();

    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    for (int32_t& picture : pictures_) {
        // Cleared before the free, so that if the call throws, the destructor does not free the
        // same ID again.
        const int32_t old = picture;
        picture = 0;
        resources.FreeImageResource(old);
    }
    // Zeros first, then one entry at a time: if a read throws midway, the list names only images
    // already requested.
    pictures_.assign(static_cast<size_t>(count), 0);
    for (int32_t i = 0; i < count; ++i) {
        reader.ReadComment();
        const int32_t picture = reader.ReadInt();
        const CGUIString file = reader.ReadString();
        reader.ReadComment();
        ReplaceImage(pictures_[static_cast<size_t>(i)], picture, file);
        if (i == 0 && drawFirst_) DrawFrame();
    }
    ReleaseEndCommand();
    TakeEndCommand(CGUIFactory::LoadCommandFromStream());
}

void CNavPictureAnimator::TakeEndCommand(CGUICommand* command) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    endCommand_ = command;
    // Settled once, on taking the command: one found in no queue, or taken while there is no
    // handler, is deleted by ReleaseEndCommand.
    ownsEndCommand_ = command != nullptr &&
                      (handler == nullptr || handler->FindQueue(command) == CGUICommandHandler::Queue::None);
}

void CNavPictureAnimator::ReleaseEndCommand() {
    CGUICommand* command = endCommand_;
    // Cleared first, so a second call finds null and does nothing.
    endCommand_ = nullptr;
    if (command == nullptr) return;
    if (ownsEndCommand_) {
        ownsEndCommand_ = false;
        delete command;
    } else if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        // Without a handler the one that registered it has deleted it already.
        handler->RemoveCommand(command);
    }
}

// The slot names an image only while this object holds a request for it. Going from 7 to 9, it
// turns 0, 7 is freed, 9 is requested and only then stored; if the request throws, the slot stays
// 0.
void CNavPictureAnimator::ReplaceImage(int32_t& slot, int32_t imageId, const CGUIString& path) {
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    const int32_t old = slot;
    slot = 0;
    resources.FreeImageResource(old);
    if (!path.IsEmpty()) resources.SetImageFile(path, imageId, false);
    resources.RequestImageResource(imageId);
    slot = imageId;
}

bool CNavPictureAnimator::HasLiveThread() const {
    const std::lock_guard hold(threadLock_);
    // The pointer outlives the thread's end, so it does not tell on its own.
    return thread_ != nullptr && !threadEnding_;
}

void CNavPictureAnimator::JoinThread() {
    std::unique_ptr<CThread> thread;
    {
        const std::lock_guard hold(threadLock_);
        // Moved out under the lock but joined without it, because the thread takes threadLock_ in
        // ContinueThread before it can end.
        thread = std::move(thread_);
    }
    if (thread) thread->Join();
}

void CNavPictureAnimator::StartAnimation(bool restart) {
    const AnimatorDrawingHold drawing;
    // Also withdraws a stop that was waiting for the end of the pass.
    stopRequested_ = false;
    // Nothing to show: also keeps Step from reading a picture of an empty list.
    if (interval_ == 0 || pictures_.empty()) return;
    if (restart) index_ = 0;
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // A running animation's screen shows its own picture: keep the copy taken at its start.
    if (backgroundImage_ == 0 && gfx && !running_) {
        savedBackground_.reset();
        savedBackground_ = gfx->CopyScreenArea(GetAbsoluteRect());
    }
    SetInvisible(false);

    const std::lock_guard hold(threadLock_);
    running_ = true;
    // A thread that was stopped but has not checked yet finds running_ true again and goes on. The
    // event must be cleared, or the manual reset would let each later wait return at once.
    if (thread_ && !threadEnding_) {
        wake_.Reset();
        return;
    }
    // The old thread has decided to end and left the drawing lock; it only returns now.
    if (thread_) thread_->Join();
    thread_ = std::make_unique<CThread>();
    threadEnding_ = false;
    wake_.Reset();
    // The new thread is held up by the drawing lock, or without a wrapper by threadLock_, until
    // this method is done with its state.
    if (thread_->Start(&CNavPictureAnimator::ThreadProc, this)) {
        ++threadsStarted_;
        return;
    }
    // Back to the state without a thread, so the next start can try again.
    thread_.reset();
    threadEnding_ = true;
    running_ = false;
    SetInvisible(true);
    CGUITrace::GetInstance().LogError("ERROR: ", "CNavPictureAnimator::StartAnimation(): could not create animator thread.\n");
    CGUITrace::GetInstance().LogError("ERROR: ",
                                      "CNavPictureAnimator::StartAnimation(): An exception occures during thread creation.\n");
}

// Step calls this on the animation thread too, so it must not join, and the drawing lock has to
// allow a second entry by its holder.
void CNavPictureAnimator::StopAnimation(bool immediately) {
    const AnimatorDrawingHold drawing;
    if (!running_) return;
    if (!immediately) {
        stopRequested_ = true;
        return;
    }
    // Has to come before running_ is cleared, as DrawFrame does nothing afterwards.
    DrawFrame();
    stopRequested_ = false;
    running_ = false;
    SetInvisible(true);
    // Cuts the current wait short, so a join need not sit out the interval.
    wake_.Set();
}

// Under threadLock_ a start either sets running_ before this test and keeps the thread, or finds
// threadEnding_ set and makes a new one.
bool CNavPictureAnimator::ContinueThread() {
    const std::lock_guard hold(threadLock_);
    if (running_) return true;
    threadEnding_ = true;
    return false;
}

uint32_t CNavPictureAnimator::ThreadProc(void* animator) {
    auto* self = static_cast<CNavPictureAnimator*>(animator);
    const int32_t live = ++self->liveThreads_;
    // Raises the recorded maximum to live. A failed exchange reloads seen and the loop compares
    // again; with live 2 and seen 1, 2 is stored.
    for (int32_t seen = self->maxLiveThreads_; live > seen && !self->maxLiveThreads_.compare_exchange_weak(seen, live);) {
    }
    struct LiveCount {
        std::atomic<int32_t>& count;
        ~LiveCount() { --count; }
    } liveCount{self->liveThreads_};
    for (bool first = true;; first = false) {
        // The first step comes without a delay. The wait is outside the drawing lock, so others
        // can draw meanwhile.
        if (!first) platform::WaitForSingleObject(&self->wake_, self->sleepMs_.load());
        // The check and the step under one hold: a stop from the GUI thread comes before or after both.
        const AnimatorDrawingHold drawing;
        if (!self->ContinueThread()) return 0;
        try {
            self->Step();
        } catch (...) {
            // Ends the thread at the next check; drawing again could fail the same way.
            CGUITrace::GetInstance().LogError("ERROR: ", "CNavPictureAnimator::ThreadProc: Drawing failed.\n");
            self->stopRequested_ = false;
            self->running_ = false;
        }
        {
            // Counted under the mutex so that WaitForThreadSteps cannot miss the change between
            // its test and its wait; a step that threw counts too.
            const std::lock_guard lock(self->stepsMutex_);
            ++self->threadSteps_;
        }
        self->stepsChanged_.notify_all();
    }
}

bool CNavPictureAnimator::WaitForThreadSteps(uint32_t steps, uint32_t realTimeoutMs) {
    std::unique_lock lock(stepsMutex_);
    return stepsChanged_.wait_for(lock, std::chrono::milliseconds(realTimeoutMs),
                                  [&] { return threadSteps_ >= steps; });
}

// A 0 ends the row: with 5, 6, 0, 7 there is no next picture after index 1. For an empty list the
// limit is -1, which no index passes.
bool CNavPictureAnimator::NextPictureExists(int32_t index) const {
    const auto count = static_cast<int32_t>(pictures_.size());
    return index >= 0 && index < count - 1 && pictures_[static_cast<size_t>(index) + 1] != 0;
}

void CNavPictureAnimator::EndPass() {
    if (endCommand_) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(endCommand_);
    }
    // Draws the picture index_ has just moved to if the animation goes on; after a stop, running_
    // is false and this does nothing.
    DrawFrame();
}

// A return means the pass goes on, a break ends it through EndPass. A requested stop is looked at
// only at the end of a pass, so the pass is played out first.
void CNavPictureAnimator::Step() {
    const int32_t i = index_;
    const bool next = NextPictureExists(i);
    switch (mode_) {
        case 0:
            // Once through: with three pictures, index 0 goes to 1 and 2, and the third step
            // stops.
            if (next) {
                index_ = i + 1;
                DrawFrame();
                return;
            }
            StopAnimation(true);
            break;
        case 1:
            // Back and forth: three pictures give 1, 2, 1, 0, 1, 2, with a pass ending at each
            // turn, as the step leaves 2 or 0. A single picture has no way back and stops.
            if (!backwards_) {
                if (next) {
                    index_ = i + 1;
                    DrawFrame();
                    return;
                }
                if (i > 0) {
                    backwards_ = true;
                    index_ = i - 1;
                    if (stopRequested_) StopAnimation(true);
                } else {
                    StopAnimation(true);
                }
                break;
            }
            if (i > 0) {
                index_ = i - 1;
                DrawFrame();
                return;
            }
            backwards_ = false;
            index_ = 1;
            if (stopRequested_) StopAnimation(true);
            break;
        case 2:
            // Round and round: three pictures give 1, 2, 0, 1, and the pass ends on the jump back
            // to 0.
            if (next) {
                index_ = i + 1;
                DrawFrame();
                return;
            }
            if (i > 0) {
                index_ = 0;
                if (stopRequested_) StopAnimation(true);
            } else {
                StopAnimation(true);
            }
            break;
        default:
            // Any other mode, such as the default 3, stops at its first step and still posts the
            // end command.
            StopAnimation(true);
            break;
    }
    EndPass();
}

void CNavPictureAnimator::DrawFrame() {
    if (!running_) return;
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) return;
    const RecursiveLockGuard drawing(gfx->DrawingLock());
    // The GUI's own pending area survives the animator's refresh.
    const CGUIRect pending = gfx->GetInvalidatedRect();
    const CGUIRect area = GetAbsoluteRect();
    gfx->SetInvalidatedRect(area);
    gfx->SetCliprect(area);
    // The backdrop goes first to cover the previous picture; a set background image takes
    // precedence over the saved screen copy.
    if (backgroundImage_ != 0) {
        BlitAtOffset(backgroundImage_, *this, 0, 0);
    } else if (savedBackground_) {
        gfx->RestoreScreenArea(*savedBackground_, GetAbsXPos(), GetAbsoluteY());
    }
    const int32_t i = index_;
    if (i >= 0 && i < static_cast<int32_t>(pictures_.size()) && pictures_[static_cast<size_t>(i)] != 0) {
        BlitAtOffset(pictures_[static_cast<size_t>(i)], *this, xOffset_, yOffset_);
    }
    gfx->Refresh();
    gfx->ResetCliprect();
    if (pending.IsValid()) {
        gfx->SetInvalidatedRect(pending);
    } else {
        gfx->ResetInvalidatedRect();
    }
}

void CNavPictureAnimator::SetMode(const int32_t& mode) {
    // Once this returns, the thread takes no step until a new start, so the value changes while no
    // step reads it. The setters below rely on the same.
    StopAnimation(true);
    mode_ = mode;
}

void CNavPictureAnimator::SetPictureOffset(const int32_t& x, const int32_t& y) {
    StopAnimation(true);
    xOffset_ = x;
    yOffset_ = y;
}

void CNavPictureAnimator::SetBackgroundImage(const int32_t& imageId, const CGUIString& path) {
    StopAnimation(true);
    ReplaceImage(backgroundImage_, imageId, path);
}

bool CNavPictureAnimator::SetPicture(const int32_t& index, const int32_t& imageId, const CGUIString& path) {
    // Tested before the stop, so a bad index leaves a running animation alone.
    if (index < 0 || index >= static_cast<int32_t>(pictures_.size())) return false;
    StopAnimation(true);
    ReplaceImage(pictures_[static_cast<size_t>(index)], imageId, path);
    return true;
}
