#pragma once
// The GUI side's single point of contact with the map view of the navigation core: it keeps
// what the map screen's fillers show and queues the update commands registered for each of
// its thirteen events. A process-wide singleton; the GUI thread, the controller's workers
// and the engine threads all call it. Its lock is always taken before the command
// handler's.
#include <array>
#include <cstdint>
#include <vector>

#include "app/shell/IUpdateCommandRegistry.h"
#include "engine/routing/component/SignPostInfo.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/threads/RecursiveLock.h"

class CGUICommand;

class CMapControlManager : public IUpdateCommandRegistry {
public:
    static constexpr int kEventCount = 13;
    static constexpr int kEventMapView = 1;
    static constexpr int kEventSchematicView = 2;
    static constexpr int kEventRouteEnded = 5;
    static constexpr int kEventOffRouteHandled = 6;
    static constexpr int kEventCalculationStarted = 7;
    static constexpr int kEventCalculationFinished = 8;
    static constexpr int kEventSignPost = 9;
    static constexpr int kEventPoiWarning = 10;
    static constexpr int kEventCenterElement = 12;

    // Made on first use; empty once ReleaseInstance has run, for good.
    static CountedPtr<CMapControlManager> GetInstance();
    static void ReleaseInstance();
    // Tests: drops the instance and lets GetInstance make a manager again.
    static void ResetForTesting();

    virtual ~CMapControlManager();
    CMapControlManager(const CMapControlManager&) = delete;
    CMapControlManager& operator=(const CMapControlManager&) = delete;

    // Update-command registry. False for a null command or an event outside 0..12; a
    // command for event 9 is queued at once.
    bool RegisterUpdateCommand(int event, CGUICommand* command);
    // Searches the lists of events 1 to 12 in order; removes the first occurrence only.
    bool UnregisterUpdateCommand(CGUICommand* command) override;

    // Engine listeners.
    void UnregisterEngineListeners();
    // The shut-down's stop step (nothing to stop so far).
    void Stop();

    // Route and guidance state.
    bool HasRouteEnded();
    void SetRouteEnded(bool ended);
    // Copies the record and raises event 9.
    void SetSignPostInfo(const SignPostInfo& info);
    bool GetSignPostInfo(SignPostInfo& out);
    // Raises event 2.
    void OnSchematicViewChanged();

protected:
    CMapControlManager();
    // Queues list `event`, under the lock.
    void RaiseEvent(int event);

    RecursiveLock lock_;
    std::array<std::vector<CGUICommand*>, kEventCount> updateLists_;
    SignPostInfo signPost_;
    bool routeEnded_ = false;
};
