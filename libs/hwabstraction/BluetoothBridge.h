#pragma once
// The bridge between the flat Bluetooth interface and the hands-free link. Started once,
// it observes the link's message subject, runs its handler and holds its volume control
// open; while it runs the actions go to the link and every message from the link reaches
// the registered listeners in registration order. Stopped, it does nothing.
#include <cstdint>
#include <memory>
#include <mutex>

#include "libs/hwabstraction/HandsFreeLink.h"
#include "libs/hwabstraction/IBluetoothListener.h"
#include "libs/hwabstraction/ListenerSet.h"
#include "platform/bluetooth/MPMessage.h"

namespace hwabstraction {

class BluetoothBridge : private platform::IMPObserver {
public:
    BluetoothBridge() = default;
    ~BluetoothBridge() override;
    BluetoothBridge(const BluetoothBridge&) = delete;
    BluetoothBridge& operator=(const BluetoothBridge&) = delete;

    // Nothing on a device without Bluetooth or when already running. Each message holds
    // `owner` (the library) while it is forwarded, so that a listener may free the library.
    void Start(bool hasBluetooth, std::weak_ptr<void> owner);
    // Once it returns no listener hears from the link, unless another stop was running:
    // then it returns at once and that stop finishes the job.
    void Stop();
    bool IsRunning() const;

    bool Connect(IBluetoothListener* listener) { return listeners_.Connect(listener); }
    bool Disconnect(IBluetoothListener* listener) { return listeners_.Disconnect(listener); }
    void DisconnectAll() { listeners_.Clear(); }

    // Posts the action while running; nothing otherwise, nor for null data with a length.
    void Post(uint32_t action, const uint8_t* data = nullptr, uint32_t length = 0);
    // False (nothing written) while not running.
    bool GetOutVolume(unsigned& volume);
    // Ignored while not running, for 0 and above the link's maximum.
    void SetOutVolume(unsigned volume);

private:
    void Update(const platform::MPMessage& message) override;

    std::mutex startStopMutex_;  // one Start or Stop at a time
    mutable std::mutex mutex_;   // link_, running_ and stopping_
    std::unique_ptr<HandsFreeLink> link_;
    bool running_ = false;
    bool stopping_ = false;
    std::weak_ptr<void> owner_;
    ListenerSet<IBluetoothListener> listeners_;
};

}  // namespace hwabstraction
