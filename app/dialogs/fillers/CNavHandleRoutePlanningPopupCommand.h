#pragma once
// The button handler of a route-planning popup: its two known buttons need no action.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleRoutePlanningPopupCommand final : public CGUICommand {
public:
    static constexpr int32_t kDefaultButton = 2;

    explicit CNavHandleRoutePlanningPopupCommand(int32_t popupButtonId = kDefaultButton)
        : CGUICommand(0), popupButtonId_(popupButtonId) {}

    // Version, then the pop-up button ID.
    void ReadFromStream() override;
    // Buttons 0 and 1 do nothing; any other logs and throws to the command handler.
    void Do() override;

    int32_t GetPopupButtonId() const { return popupButtonId_; }

private:
    int32_t popupButtonId_;
};
