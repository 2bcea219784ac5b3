#pragma once
// A clonable handle on a service that keeps update-command lists: the service's registry
// interface, and (in the concrete kinds) a counted reference that keeps the service alive
// while any handle on it exists.
#include <memory>

#include "app/shell/IUpdateCommandRegistry.h"
#include "foundation/pointers/CountedPtr.h"

class UpdateServiceHandle {
public:
    virtual ~UpdateServiceHandle() = default;
    virtual std::unique_ptr<UpdateServiceHandle> Clone() const = 0;

    // Null for a handle made from an empty reference.
    IUpdateCommandRegistry* GetService() const { return service_; }

protected:
    explicit UpdateServiceHandle(IUpdateCommandRegistry* service) : service_(service) {}

private:
    IUpdateCommandRegistry* service_;
};

// The handle kind of one service class, made from its GetInstance reference.
template <class Service>
class CountedServiceHandle : public UpdateServiceHandle {
public:
    explicit CountedServiceHandle(CountedPtr<Service> service)
        : UpdateServiceHandle(service.Get()), service_(std::move(service)) {}

    std::unique_ptr<UpdateServiceHandle> Clone() const override {
        return std::make_unique<CountedServiceHandle>(service_);
    }
    // The service with its own operations (registration by event).
    Service* GetTarget() const { return service_.Get(); }

private:
    CountedPtr<Service> service_;
};
