#pragma once
// Start-up and exit of the factories: the kit factory and then the user factory of the
// program's edition, each scaled unless both scale factors of the resolution configuration
// are exactly 1.0; at exit the user factory goes before the kit factory.
enum class FactoryEdition { General, Device };

// Creation functions leave factories that exist in place.
void InstallFactories(FactoryEdition edition);
void RemoveFactories();
