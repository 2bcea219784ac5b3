#pragma once
// What the device listeners need of the application controller. The controller implements
// it and registers a provider at start-up; tests register a fake.
#include <cstdint>

#include "foundation/pointers/CountedPtr.h"

struct PowerStatus;

class IAppControllerLink {
public:
    virtual ~IAppControllerLink() = default;
    // Store the value under the controller's lock and queue the update commands of the
    // matching event (14 for keys, 13 for power).
    virtual void OnHardwareKey(uint32_t keyCode) = 0;
    virtual void SetPowerStatus(const PowerStatus& status) = 0;
    // Ends the application with the given code; runs once.
    virtual void OnCardRemoved(int code) = 0;
};

// Hands out a counted reference to the controller, created on first use.
using AppControllerLinkProvider = CountedPtr<IAppControllerLink> (*)();

// Null unregisters.
void SetAppControllerLinkProvider(AppControllerLinkProvider provider);
// Null while no provider is registered.
CountedPtr<IAppControllerLink> GetAppControllerLink();
