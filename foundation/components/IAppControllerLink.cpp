#include "foundation/components/IAppControllerLink.h"

#include "foundation/components/RegisteredProvider.h"

namespace {

// Read on the hardware library's threads.
RegisteredProvider<IAppControllerLink> gProvider;

}  // namespace

void SetAppControllerLinkProvider(AppControllerLinkProvider provider) { gProvider.Set(provider); }

CountedPtr<IAppControllerLink> GetAppControllerLink() { return gProvider.Get(); }
