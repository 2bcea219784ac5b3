#pragma once
// The hardware library's port to the Bluetooth hands-free library: actions made by its
// message factory and posted to it, its message subject that observers attach to, its
// handler (the notifier thread) and its speaker-volume control.
#include <cstdint>
#include <memory>

#include "platform/bluetooth/MPMessage.h"

namespace hwabstraction {

class HandsFreeLink {
public:
    virtual ~HandsFreeLink() = default;

    virtual void Attach(platform::IMPObserver* observer) = 0;
    virtual void Detach(platform::IMPObserver* observer) = 0;
    // False when the handler cannot run.
    virtual bool StartHandler() = 0;
    // Once it returns, no observer is called any more.
    virtual void StopHandler() = 0;
    // Hands the action over; never waits for it to be carried out.
    virtual void Post(platform::MPMessagePtr action) = 0;
    virtual bool OpenVolume() = 0;
    virtual void CloseVolume() = 0;
    virtual bool GetVolume(unsigned& volume) = 0;
    virtual bool SetVolume(unsigned volume) = 0;
    virtual unsigned MaxVolume() = 0;

    // The device's link (on this platform the simulated one).
    static std::unique_ptr<HandsFreeLink> Open();
};

}  // namespace hwabstraction
