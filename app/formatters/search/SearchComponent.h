#pragma once
// The navigation core's address search facade as the dialogs' search requests run their
// searches on it. A reference keeps the facade alive; it is empty while there is no core
// (the core is never made here).
#include <optional>

#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class AddressSearch;
class IAddressSearch;

class SearchComponentRef {
public:
    SearchComponentRef() = default;
    SearchComponentRef(quor::IntfPtr<IAddressSearch> holder, AddressSearch* facade)
        : holder_(std::move(holder)), facade_(facade) {}

    AddressSearch* Get() const { return facade_; }
    AddressSearch* operator->() const { return facade_; }
    explicit operator bool() const { return facade_ != nullptr; }

    // Property byte 2 and byte 5 of the address database; false without one.
    bool UsesFederalStates() const;
    bool GetFlag5() const;

private:
    quor::IntfPtr<IAddressSearch> holder_;
    AddressSearch* facade_ = nullptr;
};

SearchComponentRef CurrentSearchComponent();

// Tests: this facade (null: none) in place of the core's; nullopt gives the core's again.
void OverrideSearchComponentForTesting(std::optional<AddressSearch*> facade);
