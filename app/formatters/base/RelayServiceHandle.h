#pragma once
// A service handle for a service whose own removal operation is not the registry view
// (the settings store, the Bluetooth access): the handle is that view itself and forwards
// to the service's operation. It holds a counted reference that keeps the service alive.
#include <memory>

#include "app/shell/UpdateServiceHandle.h"

template <class Service, bool (Service::*Remove)(CGUICommand*)>
class RelayServiceHandle final : private IUpdateCommandRegistry, public UpdateServiceHandle {
public:
    // An empty reference gives a handle without service.
    explicit RelayServiceHandle(CountedPtr<Service> service)
        : UpdateServiceHandle(service ? static_cast<IUpdateCommandRegistry*>(this) : nullptr),
          service_(std::move(service)) {}

    std::unique_ptr<UpdateServiceHandle> Clone() const override {
        return std::make_unique<RelayServiceHandle>(service_);
    }
    Service* GetTarget() const { return service_.Get(); }

private:
    bool UnregisterUpdateCommand(CGUICommand* command) override { return (service_.Get()->*Remove)(command); }

    CountedPtr<Service> service_;
};
