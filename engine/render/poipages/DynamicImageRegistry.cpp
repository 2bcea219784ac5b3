#include "engine/render/poipages/DynamicImageRegistry.h"

namespace {

DynamicImageRegistry* s_registry = nullptr;

}  // namespace

DynamicImageRegistry* DynamicImageRegistry::GetInstance() { return s_registry; }

void DynamicImageRegistry::SetInstance(DynamicImageRegistry* registry) { s_registry = registry; }
