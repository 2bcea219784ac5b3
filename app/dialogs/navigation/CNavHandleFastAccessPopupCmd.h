#pragma once
// The nearby (fast-access) popup (125): filling starts the search of one favourite POI
// category around the last destination into the popup's list; taking an entry makes it the
// selected result and opens the destination dialog; closing ends the search, then drops the
// list. Dialog files name it under factory ID 47; the nearby fillers make it in code.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleFastAccessPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 125;
    static constexpr int32_t kDoNothing = 4;

    CNavHandleFastAccessPopupCmd() : CGUICommand(0) {}
    // The ID is the popup search's (actions 0 and 2) or the chosen result's (action 3).
    CNavHandleFastAccessPopupCmd(int32_t action, int32_t id, int32_t fadeObjectId);

    // Version, the base command, action, fade object, ID.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetId() const { return id_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

private:
    void Run();

    int32_t action_ = kDoNothing;
    int32_t id_ = 0;
    int32_t fadeObjectId_ = 0;
};
