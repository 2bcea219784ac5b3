#pragma once
// The graphics wrapper and the resource manager for code that cannot go on without them.
// When one is missing (no root made the manager, no wrapper is active) the caller is
// refused: "ERROR: <where>: There is no graphics wrapper.\n" (or "... resource
// manager.\n") is logged and CGUIException thrown.
class CGfxWrap;
class CGUIResourceManager;

CGfxWrap& RequiredGfx(const char* where);
CGUIResourceManager& RequiredResources(const char* where);
