#pragma once
// Creators of the onboard server's services that come from above the engine: the
// navigation core registers its configuration, the guidance its advice generators.
// Tests install fakes the same way, or hand the server their own parts.
#include <memory>

#include "engine/mapdb/advice/Forward.h"
#include "engine/routing/server/IDatasets.h"

using NavServerConfigFactory = std::unique_ptr<NavServerConfig> (*)(const IDatasetsPtr& datasets);

// Installs the creator of configurations (null removes it).
void SetNavServerConfigFactory(NavServerConfigFactory factory);
// Null without a registered creator.
std::unique_ptr<NavServerConfig> CreateNavServerConfig(const IDatasetsPtr& datasets);

// Installs the guidance's generator factory (null removes it); it must outlive the servers.
void SetAdviceGeneratorFactory(AdviceGeneratorFactory* factory);
AdviceGeneratorFactory* GetAdviceGeneratorFactory();
