#include "libs/hwabstraction/BluetoothBridge.h"

#include "libs/hwabstraction/BluetoothCodes.h"
#include "libs/hwabstraction/BluetoothMessage.h"

namespace hwabstraction {

BluetoothBridge::~BluetoothBridge() { Stop(); }

void BluetoothBridge::Start(bool hasBluetooth, std::weak_ptr<void> owner) {
    if (!hasBluetooth) return;
    std::lock_guard startStop(startStopMutex_);
    if (IsRunning()) return;
    std::unique_ptr<HandsFreeLink> link = HandsFreeLink::Open();
    link->Attach(this);
    if (!link->StartHandler()) {
        link->Detach(this);
        return;
    }
    link->OpenVolume();
    std::lock_guard lock(mutex_);
    link_ = std::move(link);
    running_ = true;
    owner_ = std::move(owner);
}

void BluetoothBridge::Stop() {
    {
        std::lock_guard lock(mutex_);
        // The stop that runs covers this call. Waiting for it would never end when this
        // call comes from a listener: that stop waits for the listener's thread.
        if (stopping_) return;
        stopping_ = true;
    }
    {
        std::lock_guard startStop(startStopMutex_);
        std::unique_ptr<HandsFreeLink> link;
        {
            std::lock_guard lock(mutex_);
            running_ = false;
            link.swap(link_);
        }
        if (link) {
            // Not under mutex_: a listener running on the handler may be posting an action.
            link->StopHandler();
            link->Detach(this);
            link->CloseVolume();
        }
    }
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

bool BluetoothBridge::IsRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void BluetoothBridge::Post(uint32_t action, const uint8_t* data, uint32_t length) {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    platform::MPMessagePtr message = platform::MPMsgFactory::CreateAction(action, data, length);
    if (message) link_->Post(std::move(message));
}

bool BluetoothBridge::GetOutVolume(unsigned& volume) {
    std::lock_guard lock(mutex_);
    return running_ && link_->GetVolume(volume);
}

void BluetoothBridge::SetOutVolume(unsigned volume) {
    std::lock_guard lock(mutex_);
    if (!running_ || volume == 0 || volume > link_->MaxVolume()) return;
    (void)link_->SetVolume(volume);
}

void BluetoothBridge::Update(const platform::MPMessage& message) {
    std::shared_ptr<void> keepAlive;
    {
        std::lock_guard lock(mutex_);
        keepAlive = owner_.lock();
    }
    if (!keepAlive) return;  // the library is going away
    const bool response = message.kind == platform::MPMessageKind::Response;
    const BluetoothMessage forwarded(response ? BT_MP_EVENT_NONE : message.code, message.data.data(),
                                     static_cast<uint32_t>(message.data.size()), response ? message.code : 0);
    listeners_.Notify([&](IBluetoothListener& listener) { listener.OnBluetoothMessage(&forwarded); });
}

}  // namespace hwabstraction
