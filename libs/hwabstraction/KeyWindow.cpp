/*
 * Runs a message window on its own thread and turns its messages into listener calls. The
 * constructor ties each message to a member function through a Route; Start makes the thread and
 * waits until OnCreate signals ready_ or the thread ends. Hot keys are looked up in map_, which
 * belongs to the window's thread, so SetKeyMap sends a message there instead of writing it. Stop
 * ends the loop and joins the thread, or, when a listener calls it on that very thread, leaves the
 * thread object for JoinRetired.
 */
#include "libs/hwabstraction/KeyWindow.h"

#include <cwchar>

#include "platform/debug/DebugOutput.h"
#include "platform/input/DeviceButtons.h"
#include "platform/input/HotKeys.h"
#include "platform/storage/StorageCard.h"
#include "platform/threads/Thread.h"

namespace hwabstraction {

namespace {

thread_local bool onKeyWindowThread = false;

// Threads whose Stop ran on themselves. A thread cannot wait for its own end, so its object is
// kept here until JoinRetired takes it.
struct Retired {
    std::mutex mutex;
    std::vector<std::unique_ptr<platform::ThreadObject>> threads;
};

Retired& RetiredThreads() {
    // Never destroyed: a key window may stop while the process exits.
    static Retired* const retired = new Retired();
    return *retired;
}

constexpr uint32_t kMessageBoxError = 0x10;

}  // namespace

KeyWindow::KeyWindow(DeviceListeners& listeners) : listeners_(listeners) {
    const std::pair<uint32_t, Route::Method> table[] = {
        {platform::kWmCreate, &KeyWindow::OnCreate}, {platform::kWmDestroy, &KeyWindow::OnDestroy},
        {platform::kWmHotKey, &KeyWindow::OnHotKey}, {kMsgSetKeyMap, &KeyWindow::OnSetKeyMap},
        {kMsgPower, &KeyWindow::OnPower},            {kMsgCard, &KeyWindow::OnCard},
        {kMsgButton, &KeyWindow::OnButton},
    };
    for (const auto& [message, method] : table) {
        // The window gets a raw pointer, so each Route has its own allocation: growing routes_
        // moves the unique_ptrs, not the routes.
        routes_.push_back(std::make_unique<Route>(*this, method));
        window_.AddHandler(message, routes_.back().get());
    }
    window_.SetWindowName(kWindowName);
}

KeyWindow::~KeyWindow() { Stop(); }

bool KeyWindow::Start(std::shared_ptr<void> keepAlive) {
    std::lock_guard lock(threadMutex_);
    // Already started: the keepAlive of this call is not taken over.
    if (thread_) return window_.GetWindow() != nullptr;
    keepAlive_ = std::move(keepAlive);
    // Both events are cleared before the thread exists; a signal left from an earlier run could
    // otherwise end the wait below or the new loop at once.
    ready_.Reset();
    stop_.Reset();
    thread_ = platform::CreateThread(&KeyWindow::ThreadMain, this);
    if (!thread_) {
        // No thread will move this reference out, and left in the member it could make the owner
        // keep itself alive.
        keepAlive_.reset();
        return false;
    }
    threadId_ = thread_->Id();
    // Either one ends the wait: without a window OnCreate does not set ready_, and the thread's
    // end wakes the caller instead.
    platform::Waitable* const started[] = {&ready_, thread_.get()};
    platform::WaitForMultipleObjects(2, started, false, platform::kInfinite);
    return window_.GetWindow() != nullptr;
}

uint32_t KeyWindow::ThreadMain(void* self) {
    onKeyWindowThread = true;
    auto* keyWindow = static_cast<KeyWindow*>(self);
    // Moved to the stack so that the reference lasts as long as the loop. It is read without
    // threadMutex_ because Start wrote it before making the thread, and Start holds that mutex
    // while it waits for ready_: locking here would block both.
    std::shared_ptr<void> keepAlive = std::move(keyWindow->keepAlive_);
    const uint32_t code = keyWindow->window_.RunLoop(&keyWindow->stop_);
    // The last owner may be this: the key window is gone after this line.
    keepAlive.reset();
    return code;
}

bool KeyWindow::SetKeyMap(const HardwareKeyMap& map) {
    const platform::WindowHandle window = window_.GetWindow();
    if (!window) return false;
    // The map goes by address, which relies on SendMessage returning only after the handler has
    // run. The 1 is the result set by OnSetKeyMap, so an unanswered message counts as failure.
    return platform::SendMessage(window, kMsgSetKeyMap, 0, reinterpret_cast<intptr_t>(&map)) == 1;
}

void KeyWindow::Stop() {
    std::unique_ptr<platform::ThreadObject> thread;
    {
        std::lock_guard lock(threadMutex_);
        // Whoever swaps the thread out does the stopping; a second Stop finds null and returns
        // without waiting for the thread to end.
        thread.swap(thread_);
    }
    if (!thread) return;
    stop_.Set();
    window_.PostQuit();
    if (platform::GetCurrentThreadId() == threadId_) {
        ReleaseRegistrations();
        Retired& retired = RetiredThreads();
        std::lock_guard lock(retired.mutex);
        retired.threads.push_back(std::move(thread));
        return;
    }
    platform::WaitForSingleObject(thread.get(), platform::kInfinite);
}

bool KeyWindow::OnLibraryThread() { return onKeyWindowThread; }

void KeyWindow::JoinRetired() {
    std::vector<std::unique_ptr<platform::ThreadObject>> threads;
    {
        Retired& retired = RetiredThreads();
        std::lock_guard lock(retired.mutex);
        // Swapped out so that the lock is free during the joins and another key window can still
        // retire its thread. The caller must not be one of these threads, or it would wait for
        // itself.
        threads.swap(retired.threads);
    }
    for (const auto& thread : threads) platform::WaitForSingleObject(thread.get(), platform::kInfinite);
}

void KeyWindow::OnCreate(platform::MessageWindow::MessageRecord&) {
    const platform::WindowHandle window = window_.GetWindow();
    // The starting pair for OnPower: a first notice that repeats it is dropped.
    lastPower_ = platform::GetPowerSourceStatus();
    platform::RequestPowerNotifications(window, kMsgPower);
    platform::RequestCardNotifications(window, kMsgCard);
    platform::RequestDeviceButtonNotifications(window, kMsgButton);
    // Signalled last, so that Start does not return on ready_ before the requests above are made.
    ready_.Set();
}

void KeyWindow::OnDestroy(platform::MessageWindow::MessageRecord&) { ReleaseRegistrations(); }

void KeyWindow::ReleaseRegistrations() {
    const platform::WindowHandle window = window_.GetWindow();
    if (!window) return;
    for (uint32_t rawCode : registered_) platform::UnregisterHotKey(window, static_cast<int>(rawCode));
    // This can run twice, from Stop and again from OnDestroy; the emptied list keeps a hot key
    // from being unregistered a second time.
    registered_.clear();
    platform::StopPowerNotifications(window);
    platform::StopCardNotifications(window);
    platform::StopDeviceButtonNotifications(window);
}

void KeyWindow::OnSetKeyMap(platform::MessageWindow::MessageRecord& record) {
    InstallKeyMap(*reinterpret_cast<const HardwareKeyMap*>(record.lParam));
    record.result = 1;
    record.handled = true;
}

void KeyWindow::InstallKeyMap(const HardwareKeyMap& map) {
    const platform::WindowHandle window = window_.GetWindow();
    // The old keys go first, since a code found in both maps would otherwise be registered again
    // under the id it already has.
    for (uint32_t rawCode : registered_) platform::UnregisterHotKey(window, static_cast<int>(rawCode));
    registered_.clear();
    map_ = map;
    for (const auto& entry : map_) {
        const uint32_t rawCode = entry.first;
        if (platform::RegisterHotKey(window, static_cast<int>(rawCode), 0, rawCode)) {
            registered_.push_back(rawCode);
            continue;
        }
        wchar_t text[96];
        std::swprintf(text, sizeof(text) / sizeof(text[0]), L"The hardware key %u cannot be registered.", rawCode);
        // A key that fails is reported and the rest still go on. It stays in map_ but not in
        // registered_, so it is not unregistered later.
        platform::MessageBox(text, L"HW_ZORVAT", kMessageBoxError);
    }
}

void KeyWindow::OnHotKey(platform::MessageWindow::MessageRecord& record) {
    record.handled = true;
    // Only the press counts; the release of the same key would deliver it twice.
    if (platform::HotKeyModifiers(record.lParam) & platform::kModKeyUp) return;
    const auto found = map_.find(platform::HotKeyCode(record.lParam));
    // A code missing from the map still reaches the listeners, as KeyFunctionNone.
    DeliverKey(found == map_.end() ? KeyFunctionNone : found->second);
}

void KeyWindow::OnButton(platform::MessageWindow::MessageRecord& record) {
    record.handled = true;
    // Device buttons bypass map_ and have fixed keys; another wParam is marked handled but
    // delivers nothing.
    if (record.wParam == platform::kDeviceButtonFirst) DeliverKey(HK_DEVICE_BUTTON_1);
    if (record.wParam == platform::kDeviceButtonSecond) DeliverKey(HK_DEVICE_BUTTON_2);
}

void KeyWindow::DeliverKey(eHardwareKey key) {
    listeners_.keys.Notify([&](IHardwareKeyListener& listener) { listener.OnHardwareKey(key); });
}

void KeyWindow::OnPower(platform::MessageWindow::MessageRecord& record) {
    record.handled = true;
    // Narrowing to 32 bits first keeps the sign of the percentage: 0xFFFFFFFF becomes -1 again,
    // however wide wParam is.
    const platform::PowerSourceStatus status{static_cast<int32_t>(static_cast<uint32_t>(record.wParam)),
                                             static_cast<int32_t>(record.lParam)};
    if (status == lastPower_) return;
    lastPower_ = status;
    const PowerStatus pair{status.percentage, status.state};
    listeners_.power.Notify([&](IPMPowerListener& listener) { listener.OnPowerChanged(pair); });
}

void KeyWindow::OnCard(platform::MessageWindow::MessageRecord& record) {
    record.handled = true;
    listeners_.cards.Notify([](ICardListener& listener) { listener.OnCardChanged(); });
}

}  // namespace hwabstraction
