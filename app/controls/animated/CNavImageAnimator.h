#pragma once
// An image control that plays a loop of frames over its own image, one frame per timer
// call, each frame centred in the control at its own size.
#include <cstdint>
#include <vector>

#include "gui/framework/CGUIImage.h"

class CNavImageAnimator : public CGUIImage {
public:
    // The only mode that cycles through the frames.
    static constexpr int32_t kCycleMode = 2;

    CNavImageAnimator();
    CNavImageAnimator(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                      CGUICompositeObject* parent, const int32_t& objectId);
    ~CNavImageAnimator() override;

    void ReadFromStream() override;
    bool DoDraw() override;
    void DoAnimate(int32_t step) override;

    void Start(bool flag = false);
    void Stop(bool flag = false);
    void SetMode(int32_t mode);
    void SetInterval(int32_t intervalMs) { intervalMs_ = intervalMs; }
    void AddFrame(int32_t imageId);

    int32_t GetMode() const { return mode_; }
    int32_t GetCurrentFrameImage() const { return currentFrame_; }
    bool IsRunning() const { return running_; }
    uint32_t GetFrameCount() const { return static_cast<uint32_t>(frames_.size()); }

private:
    int32_t mode_ = 4;
    int32_t intervalMs_ = 0;
    int32_t currentFrame_ = 0;
    bool running_ = false;
    uint32_t frameIndex_ = 0;
    std::vector<int32_t> frames_;
};
