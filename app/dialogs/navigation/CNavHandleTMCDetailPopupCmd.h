#pragma once
// The traffic message detail popup (122): filling it with or without the show-on-map button,
// the user's rerouting choice for the message with a refresh of the traffic dialog or the
// map, showing the message on the map, and the confirm button. Only code makes it (the
// traffic fillers); it has no stream. Unlike the other popup handlers it catches nothing: a
// missing object ends its Do with the exception.
#include <cstdint>

#include "foundation/geo/Forward.h"
#include "gui/framework/CGUICommand.h"

class CNavHandleTMCDetailPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 122;
    enum Action : int32_t {
        kFill = 0,
        kFillWithoutMap = 1,
        kAvoidFromList = 2,
        kKeepFromList = 3,
        kAvoidFromMap = 4,
        kKeepFromMap = 5,
        kShowOnMap = 6,
        kConfirmFromList = 7,
        kConfirmFromMap = 8,
        kRefreshMap = 9,
    };

    CNavHandleTMCDetailPopupCmd(int32_t action, int32_t messageId)
        : CGUICommand(0), action_(action), messageId_(messageId) {}

    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetMessageId() const { return messageId_; }

private:
    void Fill();
    void Confirm();

    int32_t action_;
    int32_t messageId_;
};

// Whether the message's rectangle (minimum corner, then maximum corner) lies inside the map's,
// edges included. NaN values and inverted corners never lie inside.
bool IsTMCRectInsideMap(const float (&message)[4], const GeoRect& map);
