/*
 * Finds the address search facade, either a test override or the one of the running core, and
 * reads feature bytes of its database.
 */
#include "app/formatters/search/SearchComponent.h"

#include <mutex>

#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "search/facade/AddressSearch.h"

namespace {
std::mutex g_searchComponentLock;
// Three states: nullopt uses the core, a null pointer plays a missing facade, and another pointer
// replaces it.
std::optional<AddressSearch*> g_searchComponentOverride;
}  // namespace

bool SearchComponentRef::UsesFederalStates() const {
    const SearchDatabaseInfoPtr info = facade_ != nullptr ? facade_->GetDatabaseInfo() : nullptr;
    return info && info->GetFeatureByte2() != 0;
}

bool SearchComponentRef::GetFlag5() const {
    const SearchDatabaseInfoPtr info = facade_ != nullptr ? facade_->GetDatabaseInfo() : nullptr;
    return info && info->GetFeatureByte5() != 0;
}

SearchComponentRef CurrentSearchComponent() {
    {
        std::lock_guard guard(g_searchComponentLock);
        // The holder is empty here, so the test must keep its facade alive.
        if (g_searchComponentOverride) return SearchComponentRef(nullptr, *g_searchComponentOverride);
    }
    // Asked first so that GetInstance does not create a core.
    if (!RariDidCoreImpl::HasInstance()) return {};
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    quor::IntfPtr<IAddressSearch> holder = core ? core->GetAddressSearch(true) : nullptr;
    // Taken before holder is moved from; if the cast fails, the reference tests as empty.
    auto* facade = dynamic_cast<AddressSearch*>(holder.Get());
    return SearchComponentRef(std::move(holder), facade);
}

void OverrideSearchComponentForTesting(std::optional<AddressSearch*> facade) {
    std::lock_guard guard(g_searchComponentLock);
    g_searchComponentOverride = facade;
}
