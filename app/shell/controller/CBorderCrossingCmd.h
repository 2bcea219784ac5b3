#pragma once
// What a border crossing shows, on the GUI thread: the position listener runs on the GPS
// thread, where the GUI's objects may not be looked at. Closes the popup 162 when it is
// shown, then refreshes the open border information dialog or switches to it.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CBorderCrossingCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupId = 162;
    static constexpr int32_t kMapStateType = 3;
    static constexpr int32_t kBorderInfoStateType = 106;

    // The dialog state type when the crossing was seen.
    explicit CBorderCrossingCmd(int32_t stateType) : stateType_(stateType) {}
    void Do() override;

private:
    int32_t stateType_;
};
