#include "foundation/components/IAppControllerLink.h"

#include <atomic>

namespace {

// Read on the hardware library's threads.
std::atomic<AppControllerLinkProvider> gProvider{nullptr};

}  // namespace

void SetAppControllerLinkProvider(AppControllerLinkProvider provider) { gProvider.store(provider); }

CountedPtr<IAppControllerLink> GetAppControllerLink() {
    AppControllerLinkProvider provider = gProvider.load();
    return provider ? provider() : CountedPtr<IAppControllerLink>();
}
