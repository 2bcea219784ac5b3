#pragma once
// The store-route popup (118): initialising wires cancel and OK and puts the focus into the
// name field; OK stores the planned route under the typed name (kind 0) or renames the
// selected stored route (kind 1). Dialog files name it under factory ID 43.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleStoreRoutePopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 118;

    CNavHandleStoreRoutePopupCmd() : CGUICommand(0) {}
    CNavHandleStoreRoutePopupCmd(int32_t action, int32_t routeKind, int32_t fadeObjectId, bool destroyKeyboard);

    // Version, action, route kind, fade object, "DestroyKeyboard".
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetRouteKind() const { return routeKind_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }
    bool DestroysKeyboard() const { return destroyKeyboard_; }

private:
    void Initialise();
    void Store();

    int32_t action_ = 0;
    int32_t routeKind_ = 0;
    int32_t fadeObjectId_ = 0;
    bool destroyKeyboard_ = false;
};
