#include "gui/framework/RequiredServices.h"

#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrap.h"

namespace {

[[noreturn]] void Refuse(const char* where, const char* missing) {
    throw CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(where) + ": There is no " + missing + ".\n");
}

}  // namespace

CGfxWrap& RequiredGfx(const char* where) {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) Refuse(where, "graphics wrapper");
    return *gfx;
}

CGUIResourceManager& RequiredResources(const char* where) {
    CGUIResourceManager* resources = CGUIResourceManager::GetInstance();
    if (!resources) Refuse(where, "resource manager");
    return *resources;
}
