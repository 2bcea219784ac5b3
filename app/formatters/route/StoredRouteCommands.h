#pragma once
// Loading a stored route as the route plan: from an entry of the stored-routes list (the
// command stays with its entry and can run again) or from the search manager's selection
// (one-shot). The loaded plan's home points take the home target's place, its
// current-position points the last GPS position.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

enum class StoredRouteLoad { kLoaded, kNotFound, kHomeMissing };

// The route of the 1-based list number becomes the plan; the messages of the two failures
// are queued here. A route with a home point while no home is set leaves an empty plan.
StoredRouteLoad LoadStoredRoutePlan(int32_t number);

class CLoadStoredRouteCmd final : public CGUICommand {
public:
    static constexpr int32_t kNotFoundText = 558;
    static constexpr int32_t kNoHomeText = 557;

    // entryId: the 1-based number of the route; 0 loads nothing. The follow-up runs once,
    // after the first successful load; a failed load drops it.
    CLoadStoredRouteCmd(int32_t entryId, CGUICommand* followUp)
        : CGUICommand(0), entryId_(entryId), followUp_(followUp) {}
    void Do() override;

    int32_t GetEntryId() const { return entryId_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    int32_t entryId_;
    CGUICommand* followUp_;
};

class CLoadSelectedRouteCmd final : public CGUICommand {
public:
    CLoadSelectedRouteCmd() : CGUICommand(0) {}
    void Do() override;
};
