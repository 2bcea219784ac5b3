#pragma once
// The program: the progress dialog as a window of the main thread, the worker started by
// it, and the message loop that feeds the dialog until it ends. The exit status is 0 only
// when the transfer reported that every file arrived.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "desktop/updater/CopyShared.h"
#include "desktop/updater/Forward.h"

class IRemoteApi;

namespace platform {
class ThreadObject;
}

class CopyApp {
public:
    struct Parts {
        IDesktopUi& ui;
        IRemoteApi& api;
        IRegistry& registry;
        IOsVersion& os;
        ILocalFiles& files;
        std::wstring programFolder;
        std::function<void(uint32_t ms)> sleep;  // empty: the platform clock's
        // Set (from a signal handler) when the user asks to stop; null: never.
        const std::atomic<bool>* interrupted = nullptr;
        // Test hook: whether the worker thread may start.
        bool workerCanStart = true;
    };

    explicit CopyApp(Parts parts);
    // Waits for the worker.
    ~CopyApp();
    CopyApp(const CopyApp&) = delete;
    CopyApp& operator=(const CopyApp&) = delete;

    // Runs the dialog to its end; the exit status.
    int Run();

    CopyShared& Shared() { return shared_; }
    void SetInterruptFlag(const std::atomic<bool>* interrupted) { parts_.interrupted = interrupted; }
    // The dialog's result once Run has returned.
    int DialogResult() const { return dialogResult_; }

private:
    bool StartWorker();
    void WaitForWorker();

    Parts parts_;
    CopyShared shared_;
    std::unique_ptr<UpdateWorker> worker_;
    std::unique_ptr<platform::ThreadObject> workerThread_;
    int dialogResult_ = 0;
};
