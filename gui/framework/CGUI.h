#pragma once
// The root of the GUI object tree and the owner of the framework's services: it creates
// them, runs the main loop on the GUI thread (events, commands, animations, redraw of the
// invalidated area) and deletes them again. It also carries out the first focus and the
// directional focus move.
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUI : public CGUICompositeObject {
public:
    // Directions of MoveFocus and of the directional search.
    enum Direction : int32_t { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

    // Milliseconds the main loop sleeps after each iteration.
    static constexpr uint32_t kLoopSleepMs = 10;

    // No parent; creates the framework's services that do not exist yet. A second root logs
    // and throws, leaving the first one's services; a service that cannot be created logs
    // and throws after every service is deleted again.
    CGUI(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& objectId);
    // Exit, then the children are deleted.
    ~CGUI() override;

    // The one root, or none.
    static CGUI* GetInstance();

    // The composite's first focus; when nothing took it, the handler's focus is cleared.
    bool FocusFirstObject() override;
    // Deletes the framework's services; the children stay.
    void Exit() override;
    // Start-up hook of the application; nothing here.
    virtual void Init();
    // Ends the main loop after the iteration in progress.
    virtual void Quit();
    // The main loop: iterations with a sleep after each until Quit; returns false. An
    // exception in handling or drawing ends it with a logged CGUIException.
    virtual bool Run();
    virtual void Resume();
    // While suspended the loop takes and deletes events and does nothing else.
    virtual void Suspend();
    // One iteration of the main loop without its sleep.
    void RunOnce();
    bool IsRunning() const { return running_; }
    bool IsSuspended() const { return suspended_; }
    // Tests make a service's creation fail: the hook runs before each creation with its
    // number (1 timer ... 7 localisation handler) and may throw. Null removes it.
    using CreationHook = void (*)(int order);
    static void SetCreationHookForTesting(CreationHook hook);
    // True when an object took the focus: the neighbour ID first, then the nearest
    // candidate in the direction that accepts it.
    bool MoveFocus(int32_t direction);

    // The directional search's state, kept here for CollectFocusCandidate.
    uint32_t GetBestDistance() const { return bestDistance_; }
    uint32_t GetLowerBound() const { return lowerBound_; }
    CGUIObject* GetBestCandidate() const { return bestCandidate_; }
    void SetBestCandidate(CGUIObject* candidate, uint32_t distance);
    void ClearBestCandidate() { bestCandidate_ = nullptr; }
    bool IsRefusedCandidate(CGUIObject* object) const { return refused_.Contains(object); }

protected:
    // Called in each iteration that is not suspended, before the event is handled, inside
    // the handling's exception handler; the program feeds its idle timer here.
    virtual void BeforeHandling(bool hadEvent) { (void)hadEvent; }

private:
    void ResetSearch();
    void CreateServices();

    bool running_ = false;
    bool suspended_ = false;
    uint32_t bestDistance_ = UINT32_MAX;
    CGUIObject* bestCandidate_ = nullptr;
    uint32_t lowerBound_ = 0;
    CGUIObjectList<CGUIObject*> refused_;
};
