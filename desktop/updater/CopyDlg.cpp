#include "desktop/updater/CopyDlg.h"

#include <cstdint>
#include <cwchar>
#include <utility>

#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/CopyShared.h"
#include "desktop/updater/IDesktopUi.h"

namespace {

// Truncated; a count far past the total (files that grew since) stays within an int.
int ToInt(double value) {
    if (value >= 1e9) return 1000000000;
    if (value <= -1e9) return -1000000000;
    return static_cast<int>(value);
}

}  // namespace

CopyDlg::CopyDlg(IDesktopUi& ui, CopyShared& shared, std::function<bool()> startWorker)
    : ui_(ui), shared_(shared), startWorker_(std::move(startWorker)) {
    shared_.texts.SelectLanguage(1);
}

bool CopyDlg::OnInitDialog(void* window) {
    ui_.SetBarRange(0, kBarUpper);
    shared_.dialogWindow.store(window);
    transferred_ = 0;
    ui_.SetTitle(kProductName);
    suffix_ = shared_.texts.Text(kSlotPercentSuffix);
    ui_.SetLabel(shared_.texts.Text(kSlotPleaseWait));
    if (!startWorker_ || !startWorker_()) {
        ui_.MessageBox(shared_.texts.Text(kSlotError), kProductName, BoxIcon::Error, true);
        EndDialog(kCopyResultNoWorker);
        return false;
    }
    return true;
}

bool CopyDlg::OnMessage(uint32_t message, uintptr_t, intptr_t lParam) {
    if (ended_) return message >= WM_APP_PROGRESS && message <= WM_APP_FINISH;
    switch (message) {
        case WM_APP_PROGRESS:
            OnProgress(lParam);
            return true;
        case WM_APP_FAILED:
            shared_.stop.store(false);
            ui_.SetBarPosition(0);
            ui_.MessageBox(shared_.texts.Text(kSlotError), kProductName, BoxIcon::Error, false);
            EndDialog(kCopyResultDone);
            return true;
        case WM_APP_STOPPED:
            shared_.stop.store(false);
            ui_.SetBarPosition(0);
            return true;
        case WM_APP_FILE_DONE:
            shared_.stop.store(false);
            return true;
        case WM_APP_ALL_DONE:
            transferred_ = 0;
            shared_.stop.store(false);
            ui_.SetBarPosition(0);
            allDone_ = true;
            ui_.MessageBox(shared_.texts.Text(kSlotFinished), kProductName, BoxIcon::Information, false);
            EndDialog(kCopyResultDone);
            return true;
        case WM_APP_FINISH:
            transferred_ = 0;
            shared_.stop.store(false);
            ui_.SetBarPosition(0);
            EndDialog(kCopyResultDone);
            return true;
        case platform::kWmClose:
            EndDialog(kCopyResultCancelled);
            return true;
        default:
            return false;
    }
}

void CopyDlg::OnProgress(intptr_t bytes) {
    // Saturating: the count comes in a message anyone may post.
    if (__builtin_add_overflow(transferred_, static_cast<int64_t>(bytes), &transferred_)) {
        transferred_ = bytes > 0 ? INT64_MAX : INT64_MIN;
    }
    const uint64_t total = shared_.totalBytes.load();
    // Nothing to show a share of (a file that grew since it was counted still moves on).
    if (total == 0) return;
    const double done = static_cast<double>(transferred_);
    const int percent = ToInt(100.0 / static_cast<double>(total) * done);
    if (percent == lastPercent_) return;
    wchar_t label[64];
    std::swprintf(label, sizeof(label) / sizeof(label[0]), L"\r\n%i%ls", percent, suffix_.c_str());
    ui_.SetLabel(label);
    lastPercent_ = percent;
    ui_.SetBarPosition(ToInt(static_cast<double>(kBarUpper) / static_cast<double>(total) * done));
}

void CopyDlg::Close() { EndDialog(kCopyResultCancelled); }

void CopyDlg::EndDialog(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    ui_.End(result);
}
