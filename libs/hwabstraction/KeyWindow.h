#pragma once
// The library's one notification thread: a hidden message window to which the platform
// posts hot keys, device buttons, power changes and card removal, as device drivers post
// to a window handle. It owns the key map and the hot-key registrations (changed on its
// thread only) and calls the listeners.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/components/ICardListener.h"
#include "foundation/components/IHardwareKeyListener.h"
#include "foundation/components/IPMPowerListener.h"
#include "libs/hwabstraction/ListenerSet.h"
#include "platform/power/PowerSource.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/windows/MessageWindow.h"

namespace hwabstraction {

using HardwareKeyMap = std::map<uint32_t, eHardwareKey>;

struct DeviceListeners {
    ListenerSet<IHardwareKeyListener> keys;
    ListenerSet<IPMPowerListener> power;
    ListenerSet<ICardListener> cards;
};

class KeyWindow {
public:
    static constexpr const wchar_t* kWindowName = L"HwZorvatKeyWindow";
    // Private messages of the window.
    static constexpr uint32_t kMsgSetKeyMap = platform::kWmApp + 1;  // lParam: const HardwareKeyMap*
    static constexpr uint32_t kMsgPower = platform::kWmApp + 2;      // wParam percentage, lParam state
    static constexpr uint32_t kMsgCard = platform::kWmApp + 3;
    static constexpr uint32_t kMsgButton = platform::kWmApp + 4;     // wParam: 22 or 23

    explicit KeyWindow(DeviceListeners& listeners);
    ~KeyWindow();
    KeyWindow(const KeyWindow&) = delete;
    KeyWindow& operator=(const KeyWindow&) = delete;

    // Starts the thread once and returns when its window exists (false when it could not
    // be made). `keepAlive` is held by the thread until it ends, so that the owner outlives
    // a call that frees it from this thread.
    bool Start(std::shared_ptr<void> keepAlive);
    // Replaces the map and its hot keys on the window's thread; false when the thread is
    // not running.
    bool SetKeyMap(const HardwareKeyMap& map);
    // Ends the thread: joined from another thread; from its own thread the registrations
    // go at once and the thread ends when the running call returns (someone joins it
    // through JoinRetired).
    void Stop();

    // True on the thread of any key window.
    static bool OnLibraryThread();
    // Joins threads that stopped from within themselves.
    static void JoinRetired();

private:
    struct Route : platform::MessageWindow::IHandler {
        using Method = void (KeyWindow::*)(platform::MessageWindow::MessageRecord&);
        Route(KeyWindow& o, Method m) : owner(o), method(m) {}
        void OnWindowMessage(platform::MessageWindow::MessageRecord& record) override { (owner.*method)(record); }
        KeyWindow& owner;
        Method method;
    };

    static uint32_t ThreadMain(void* self);

    void OnCreate(platform::MessageWindow::MessageRecord& record);
    void OnDestroy(platform::MessageWindow::MessageRecord& record);
    void OnHotKey(platform::MessageWindow::MessageRecord& record);
    void OnSetKeyMap(platform::MessageWindow::MessageRecord& record);
    void OnPower(platform::MessageWindow::MessageRecord& record);
    void OnCard(platform::MessageWindow::MessageRecord& record);
    void OnButton(platform::MessageWindow::MessageRecord& record);

    void InstallKeyMap(const HardwareKeyMap& map);
    // Hot keys and notification requests of the window; on its thread only.
    void ReleaseRegistrations();
    void DeliverKey(eHardwareKey key);

    DeviceListeners& listeners_;
    platform::MessageWindow window_;
    std::vector<std::unique_ptr<Route>> routes_;
    platform::Event ready_{true, false};
    platform::Event stop_{true, false};

    std::mutex threadMutex_;
    std::unique_ptr<platform::ThreadObject> thread_;
    uint32_t threadId_ = 0;
    std::shared_ptr<void> keepAlive_;

    // The window thread's own.
    HardwareKeyMap map_;
    std::vector<uint32_t> registered_;  // raw codes, also the hot-key ids
    platform::PowerSourceStatus lastPower_;
};

}  // namespace hwabstraction
