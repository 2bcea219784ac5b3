#include "foundation/util/MessageWindowThread.h"

#include "platform/threads/Sync.h"

MessageWindowThread::~MessageWindowThread() { Stop(); }

bool MessageWindowThread::Start(const wchar_t* windowName) {
    if (IsRunning()) return false;
    SetWindowName(windowName);
    // A stop request left over from the last run must not end this one at once.
    GetEvent().Reset();
    return CThread::Start(&MessageWindowThread::Run, this);
}

bool MessageWindowThread::Stop() {
    if (!IsRunning()) return false;
    // The worker looks at the stop event once its window exists, so a stop that comes
    // before the window is there still ends the thread instead of posting to nowhere.
    GetEvent().Set();
    PostQuit();
    Join();
    return true;
}

uint32_t MessageWindowThread::Run(void* self) {
    auto* thread = static_cast<MessageWindowThread*>(self);
    return thread->RunLoop(&thread->GetEvent());
}
