/*
 * Looks up a framework singleton on each call and returns it as a reference, or throws naming the
 * caller and what is absent.
 */
#include "gui/framework/RequiredServices.h"

#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrap.h"

namespace {

// Must not return: both callers dereference their pointer right after the null test.
[[noreturn]] void RequiredRefuse(const char* where, const char* missing) {
    throw CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(where) + ": There is no " + missing + ".\n");
}

}  // namespace

CGfxWrap& RequiredGfx(const char* where) {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) RequiredRefuse(where, "graphics wrapper");
    return *gfx;
}

CGUIResourceManager& RequiredResources(const char* where) {
    CGUIResourceManager* resources = CGUIResourceManager::GetInstance();
    if (!resources) RequiredRefuse(where, "resource manager");
    return *resources;
}
