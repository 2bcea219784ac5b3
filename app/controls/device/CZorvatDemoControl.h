#pragma once
// The demo dialog's control (object 1019): a slide show of full-control pictures with up to
// two texts, a sound at each page change, and after the last page, when the demo manager
// allows it, the demo drive: the control stays transparent, counts the drive's seconds and
// then asks the demo manager to end the drive, which starts the show again. The demo
// manager command drives it through the operations below; a click posts its command.
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/framework/CGUIButton.h"

class CGUIText;

class CZorvatDemoControl : public CGUIButton {
public:
    static constexpr int32_t kMaxPages = 64;
    // The demo manager's modes this control queues.
    static constexpr int32_t kEndDriveMode = 0;
    static constexpr int32_t kStartDriveMode = 1;
    static constexpr uint32_t kDriveStepMs = 1000;
    static constexpr int32_t kPageSoundFlags = 18;

    CZorvatDemoControl();
    ~CZorvatDemoControl() override;

    // Version, page count (0 to 64), per page a tagged image ID with its file path, per page
    // two texts, the page interval, page sound and drive duration, then the button.
    void ReadFromStream() override;
    // The current page while no drive runs; nothing during the drive.
    bool DoDraw() override;
    void DoAnimate(int32_t intervals) override;

    bool IsRunning() const { return running_; }
    void SetRunning(bool on) { running_ = on; }
    bool IsPaused() const { return paused_; }
    void SetPaused(bool on) { paused_ = on; }
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool on) { stopped_ = on; }
    bool IsDriveAfterShow() const { return driveAfterShow_; }
    void SetDriveAfterShow(bool on) { driveAfterShow_ = on; }
    // The demo manager's word on the current map: only with its demo files can a drive
    // follow the show, so this is the same flag.
    void SetDemoFilesAvailable(bool available) { driveAfterShow_ = available; }

    // From the first page, on the timer at the page interval; with no pages off the timer.
    void StartSlideShow();
    // The current page again, on the timer at the page interval.
    void ResumeSlideShow();
    void StopTimer();

    int32_t GetPageCount() const { return static_cast<int32_t>(pages_.size()); }
    int32_t GetCurrentPage() const { return currentPage_; }
    int32_t GetDriveCounter() const { return driveCounter_; }

private:
    struct Page {
        int32_t image = 0;
        std::unique_ptr<CGUIText> first;
        std::unique_ptr<CGUIText> second;
    };

    void ShowPage();
    // A single entry on the timer: a second one would double the steps.
    void Register(uint32_t intervalMs);
    // Input stays blocked until the CEnableInputCmd queued behind the mode has run.
    void HandOver(int32_t mode);
    std::unique_ptr<CGUIText> LoadText();

    std::vector<Page> pages_;
    int32_t currentPage_ = 0;
    int32_t pageInterval_ = 0;
    int32_t pageSound_ = 0;
    bool soundHeld_ = false;
    int32_t driveDuration_ = 0;
    int32_t driveCounter_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool stopped_ = false;
    bool driveAfterShow_ = false;
};
