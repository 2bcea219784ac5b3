#pragma once
// A provider function registered at start-up by a higher layer and asked from any thread:
// how the device listeners reach the application controller and how lower code reaches the
// phone manager.
#include <atomic>

#include "foundation/pointers/CountedPtr.h"

template <class Interface>
class RegisteredProvider {
public:
    using Provider = CountedPtr<Interface> (*)();

    // Null unregisters.
    void Set(Provider provider) { provider_.store(provider); }
    // Empty while no provider is registered or the provider has nothing.
    CountedPtr<Interface> Get() const {
        const Provider provider = provider_.load();
        return provider ? provider() : CountedPtr<Interface>();
    }

private:
    std::atomic<Provider> provider_{nullptr};
};
