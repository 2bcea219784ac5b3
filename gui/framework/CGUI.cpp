/*
 * Builds the framework's singletons from one ordered table and drives them from a single loop. An
 * iteration takes one event, passes it to the event handler, lets commands and then timers run,
 * and redraws under the drawing lock if an area is invalid. A file-level pointer marks the one
 * live root and is set before the services are created. Focus moves take a separate path, trying
 * the focused object's own neighbour and then repeating a distance search whose state lives in the
 * root.
 */
#include "gui/framework/CGUI.h"

#include <memory>

#include "foundation/errors/CGUITrace.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIRootArea.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "gui/framework/input/CGUIEventSource.h"

namespace {

CGUI* g_guiRoot = nullptr;
CGUI::CreationHook g_creationHook = nullptr;

// Logs at once but only returns the exception, so the caller has to throw it.
CGUIException RootError(const char* message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

// The services in the order of creation, each with the text of its failure.
struct ServiceStep {
    void (*create)();
    const char* failure;
};
constexpr ServiceStep kServiceSteps[] = {
    {[] { CGUITimer::CreateInstance(); }, "CGUI: Could not create timer.\n"},
    {[] { CGUICommandHandler::CreateInstance(); }, "CGUI: Could not create command handler.\n"},
    {[] { CGUIResourceManager::CreateInstance(); }, "CGUI: Could not create resource manager.\n"},
    {[] { CGUIEventHandler::CreateInstance(); }, "CGUI: Could not create event handler.\n"},
    {[] { CGUIProperties::CreateInstance(); }, "CGUI: Could not create properties.\n"},
    {[] { CGUIResourceFileHandler::CreateInstance(); }, "CGUI: Could not create resource file handler.\n"},
    {[] { CGUILocalisationHandler::CreateInstance(); }, "CGUI: Could not create localisation handler.\n"},
};

// The whole area: the root's drawing is cut to the invalidated area only.
const CGUIRect kWholeArea(0, 0, 0x7FFFFFFF, 0x7FFFFFFF);

}  // namespace

CGUI::CGUI(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, nullptr, objectId) {
    // Stands before the try block so that a refused second root does not run the cleanup below,
    // which would delete the first root's services and clear its pointer.
    if (g_guiRoot) throw RootError("Trying to create a second instance of CGUI!\n");
    try {
        suspended_ = false;
        g_guiRoot = this;
        SetGUIRootObject(this);
        CreateServices();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the services
        // already made are deleted here.
        CGUI::Exit();
        // No root is left behind: a pointer to this half-made object would refuse every later root.
        g_guiRoot = nullptr;
        SetGUIRootObject(nullptr);
        throw;
    }
    running_ = true;
}

void CGUI::CreateServices() {
    int order = 0;
    for (const ServiceStep& step : kServiceSteps) {
        ++order;
        try {
            // Inside the try, so a throwing hook counts as that service's failure: one that throws
            // at 3 gives the resource manager's message, with timer and command handler already
            // made.
            if (g_creationHook) g_creationHook(order);
            step.create();
        } catch (...) {
            throw RootError(step.failure);
        }
    }
}

CGUI::~CGUI() {
    CGUI::Exit();
    refused_.RemoveAll();
    // Cleared so that a later root can be made (tests make one per case).
    if (g_guiRoot == this) {
        g_guiRoot = nullptr;
        SetGUIRootObject(nullptr);
    }
}

CGUI* CGUI::GetInstance() { return g_guiRoot; }

void CGUI::SetCreationHookForTesting(CreationHook hook) { g_creationHook = hook; }

// Runs again from the destructor after an explicit call, and after a partial creation, so each
// DeleteInstance must accept a missing instance. The order is not the plain reverse of creation:
// the localisation handler is made last and also deleted last.
void CGUI::Exit() {
    CGUIResourceFileHandler::DeleteInstance();
    CGUIProperties::DeleteInstance();
    CGUIEventHandler::DeleteInstance();
    CGUIResourceManager::DeleteInstance();
    CGUICommandHandler::DeleteInstance();
    CGUITimer::DeleteInstance();
    CGUILocalisationHandler::DeleteInstance();
}

void CGUI::Init() {}
void CGUI::Suspend() { suspended_ = true; }
void CGUI::Resume() { suspended_ = false; }

// A Quit before the call makes it return without an iteration; one during an iteration still lets
// that iteration draw and sleep.
bool CGUI::Run() {
    while (running_) {
        RunOnce();
        CGUISleep(kLoopSleepMs);
    }
    return running_;
}

void CGUI::RunOnce() {
    CGUIEventSource* source = CGUIEventSource::GetInstance();
    // Deleted at the end of the iteration, also while suspended or when handling fails.
    const std::unique_ptr<CGUIEvent> event(source ? source->GetNextEvent() : nullptr);
    if (suspended_) return;
    try {
        BeforeHandling(event != nullptr);
        // Called with null when no event was waiting.
        if (CGUIEventHandler* handler = CGUIEventHandler::GetInstance()) handler->HandleEvent(event.get());
        if (CGUICommandHandler* commands = CGUICommandHandler::GetInstance()) commands->Process();
        if (CGUITimer* timer = CGUITimer::GetInstance()) timer->Process();
    } catch (...) {
        throw RootError("CGUI::Run: Problem with event handling.\n");
    }
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) return;
    // Held from the check to the reset, so code taking the same lock cannot change the invalidated
    // area in between.
    const RecursiveLockGuard drawing(gfx->DrawingLock());
    if (!gfx->GetInvalidatedRect().IsValid()) return;
    try {
        HandleDraw(kWholeArea);
        gfx->Refresh();
        // Comes last: if drawing or refreshing throws, the area stays invalid.
        gfx->ResetInvalidatedRect();
    } catch (...) {
        throw RootError("CGUI::Run: Problem with handle draw.\n");
    }
}

bool CGUI::FocusFirstObject() {
    if (CGUICompositeObject::FocusFirstObject()) return true;
    if (CGUIEventHandler* handler = CGUIEventHandler::GetInstance()) handler->SetFocussedObject(nullptr);
    return false;
}

void CGUI::Quit() { running_ = false; }

void CGUI::SetBestCandidate(CGUIObject* candidate, uint32_t distance) {
    bestCandidate_ = candidate;
    bestDistance_ = distance;
}

void CGUI::ResetSearch() {
    bestDistance_ = UINT32_MAX;
    bestCandidate_ = nullptr;
}

bool CGUI::MoveFocus(int32_t direction) {
    ResetSearch();
    lowerBound_ = 0;
    refused_.RemoveAll();
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* focused = handler ? handler->GetFocussedObject() : nullptr;
    if (!focused) return false;
    int32_t neighbourId = 0;
    switch (direction) {
        case kLeft: neighbourId = focused->GetNeighbour(CGUIObject::kLeft); break;
        case kRight: neighbourId = focused->GetNeighbour(CGUIObject::kRight); break;
        case kUp: neighbourId = focused->GetNeighbour(CGUIObject::kUp); break;
        case kDown: neighbourId = focused->GetNeighbour(CGUIObject::kDown); break;
        default: break;
    }
    // An unknown direction arrives here with ID 0.
    if (CGUIObject* neighbour = GetObjectByID(neighbourId); neighbour && neighbour->RequestFocus()) return true;
    for (;;) {
        CollectFocusCandidate(direction);
        CGUIObject* best = bestCandidate_;
        if (!best) return false;
        if (best->RequestFocus()) return true;
        // With candidates at distances 50 and 80, a refusal by the first stores it here and raises
        // the lower bound to 50, and the next pass can find the second. The bound must be copied
        // before ResetSearch, which sets the best distance to UINT32_MAX.
        refused_.PushBack(best);
        lowerBound_ = bestDistance_;
        ResetSearch();
    }
}
