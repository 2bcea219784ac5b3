#pragma once
// The progress dialog's logic: the bar (0..1000), the bytes transferred so far, the last
// percentage shown and the reactions to the transfer's messages, on an IDesktopUi.
#include <cstdint>
#include <functional>
#include <string>

#include "desktop/updater/Forward.h"

class CopyDlg {
public:
    static constexpr int kBarUpper = 1000;

    // startWorker starts the worker thread; false when it cannot.
    CopyDlg(IDesktopUi& ui, CopyShared& shared, std::function<bool()> startWorker);

    // Publishes the window, sets up bar, title and label, starts the worker. False (the
    // dialog ended with result 1) when the worker cannot be started.
    bool OnInitDialog(void* window);
    // The transfer's messages and WM_CLOSE; false for any other message.
    bool OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

    bool Ended() const { return ended_; }
    int Result() const { return result_; }
    // True once WM_APP_ALL_DONE arrived: the only success.
    bool AllDone() const { return allDone_; }
    // Ends as cancelled, as the dialog's close does.
    void Close();

private:
    void OnProgress(intptr_t bytes);
    void EndDialog(int result);

    IDesktopUi& ui_;
    CopyShared& shared_;
    std::function<bool()> startWorker_;
    int64_t transferred_ = 0;
    int lastPercent_ = -1;
    std::wstring suffix_;
    bool ended_ = false;
    bool allDone_ = false;
    int result_ = 0;
};
