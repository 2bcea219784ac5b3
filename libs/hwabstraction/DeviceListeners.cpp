#include "libs/hwabstraction/DeviceListeners.h"

#include "libs/hwabstraction/HwLibrary.h"

namespace {

using hwabstraction::DeviceListeners;
using hwabstraction::HwLibrary;

template <class Listener>
bool ConnectTo(Listener* listener, hwabstraction::ListenerSet<Listener> DeviceListeners::*set) {
    if (!listener) return false;
    const std::shared_ptr<HwLibrary> library = HwLibrary::Instance();
    if (!library->Keys()) return false;
    return (library->Listeners().*set).Connect(listener);
}

template <class Listener>
bool DisconnectFrom(Listener* listener, hwabstraction::ListenerSet<Listener> DeviceListeners::*set) {
    const std::shared_ptr<HwLibrary> library = HwLibrary::Existing();
    return library && (library->Listeners().*set).Disconnect(listener);
}

}  // namespace

inline namespace hwzorvat {

bool Connect(IHardwareKeyListener* listener) { return ConnectTo(listener, &DeviceListeners::keys); }
bool Connect(IPMPowerListener* listener) { return ConnectTo(listener, &DeviceListeners::power); }
bool Connect(ICardListener* listener) { return ConnectTo(listener, &DeviceListeners::cards); }

bool Disconnect(IHardwareKeyListener* listener) { return DisconnectFrom(listener, &DeviceListeners::keys); }
bool Disconnect(IPMPowerListener* listener) { return DisconnectFrom(listener, &DeviceListeners::power); }
bool Disconnect(ICardListener* listener) { return DisconnectFrom(listener, &DeviceListeners::cards); }

}  // namespace hwzorvat
