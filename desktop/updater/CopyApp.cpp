#include "desktop/updater/CopyApp.h"

#include "desktop/updater/CopyDlg.h"
#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/UpdateWorker.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/windows/Window.h"

namespace {

constexpr wchar_t kDialogClass[] = L"qelmoCopyDlg";
// How often the loop looks at the stop request while nothing arrives.
constexpr uint32_t kInterruptPollMs = 100;

intptr_t DialogProcedure(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == platform::kWmCreate) {
        const auto* create = reinterpret_cast<const platform::CreateParams*>(lParam);
        platform::SetWindowLong(window, 0, reinterpret_cast<intptr_t>(create->createParams));
        return 0;
    }
    auto* dialog = reinterpret_cast<CopyDlg*>(platform::GetWindowLong(window, 0));
    if (dialog != nullptr && dialog->OnMessage(message, wParam, lParam)) return 0;
    // WM_CLOSE ends the dialog above; the window itself goes at the end of Run.
    return message == platform::kWmClose ? 0 : platform::DefWindowProc(window, message, wParam, lParam);
}

bool RegisterDialogClass() {
    platform::WindowClass windowClass;
    windowClass.procedure = &DialogProcedure;
    windowClass.windowExtraWords = 1;
    windowClass.className = kDialogClass;
    platform::WindowClass existing;
    return platform::GetClassInfo(kDialogClass, &existing) || platform::RegisterClass(windowClass);
}

uint32_t WorkerThread(void* worker) {
    static_cast<UpdateWorker*>(worker)->Run();
    return 0;
}

}  // namespace

CopyApp::CopyApp(Parts parts) : parts_(std::move(parts)) {}

CopyApp::~CopyApp() { WaitForWorker(); }

void CopyApp::WaitForWorker() {
    if (workerThread_) static_cast<void>(platform::WaitForSingleObject(workerThread_.get(), platform::kInfinite));
    workerThread_.reset();
}

bool CopyApp::StartWorker() {
    if (!parts_.workerCanStart) return false;
    worker_ = std::make_unique<UpdateWorker>(UpdateWorkerParts{parts_.api, parts_.registry, parts_.os, parts_.files,
                                                               parts_.ui, shared_, parts_.programFolder, parts_.sleep});
    workerThread_ = platform::CreateThread(&WorkerThread, worker_.get());
    return workerThread_ != nullptr;
}

int CopyApp::Run() {
    CopyDlg dialog(parts_.ui, shared_, [this] { return StartWorker(); });
    if (!RegisterDialogClass()) return 1;
    const platform::WindowHandle window = platform::CreateWindow(kDialogClass, kProductName, 0, 0, 0, 320, 63,
                                                                 nullptr, &dialog);
    if (window == nullptr) return 1;
    if (dialog.OnInitDialog(window)) {
        bool stopAsked = false;
        while (!dialog.Ended()) {
            const bool interrupted = parts_.interrupted != nullptr && parts_.interrupted->load();
            // The dialog clears the flag after each file; a stop the user asked for holds.
            if (interrupted) {
                shared_.stop.store(true);
                stopAsked = true;
            }
            if (platform::WaitForMessage(kInterruptPollMs) != platform::kWaitObject0) continue;
            platform::Message message;
            while (!dialog.Ended() && platform::PeekMessage(&message)) {
                static_cast<void>(platform::DispatchMessage(message));
                // The transfer has stopped as asked: the program ends with it.
                if (message.message == WM_APP_STOPPED && stopAsked) dialog.Close();
                if (parts_.interrupted != nullptr && parts_.interrupted->load()) {
                    shared_.stop.store(true);
                    stopAsked = true;
                }
            }
        }
    }
    dialogResult_ = dialog.Result();
    shared_.dialogWindow.store(nullptr);
    // The worker's last posts go nowhere once the window is gone.
    static_cast<void>(platform::DestroyWindow(window));
    WaitForWorker();
    return dialog.AllDone() ? 0 : 1;
}
