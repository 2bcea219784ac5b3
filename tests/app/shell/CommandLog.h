#pragma once
// Commands for the shell's tests that log what they were made with when they run, the
// dialog switch's entry in that log, running the command queue until it settles, and the
// slots those commands are made through.
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"

namespace testsupport {

// A follow-up is queued to run once after it, as the device's switch commands do.
class LoggedCmd : public CGUICommand {
public:
    LoggedCmd(std::vector<std::string>& log, std::string entry, CGUICommand* followUp = nullptr)
        : log_(log), entry_(std::move(entry)), followUp_(followUp) {}
    void Do() override {
        log_.push_back(entry_);
        if (followUp_ != nullptr) CGeneralHelper::GetInstance().ExecuteOnce(followUp_);
        followUp_ = nullptr;
    }

private:
    std::vector<std::string>& log_;
    std::string entry_;
    CGUICommand* followUp_;
};

// "switch <first>,<type>,<dialog>,<follow-up|none>,<check|no check>"
inline std::string SwitchEntry(int32_t first, int32_t type, int32_t dialog, bool followUp, bool check) {
    return "switch " + std::to_string(first) + "," + std::to_string(type) + "," + std::to_string(dialog) + "," +
           (followUp ? "follow-up" : "none") + "," + (check ? "check" : "no check");
}

// Passes until nothing is due; false when the queue never settles.
inline bool RunCommandQueue(int maxPasses = 50) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (handler->GetQueueLength(CGUICommandHandler::Queue::Waiting) == 0 &&
            handler->GetQueueLength(CGUICommandHandler::Queue::Working) == 0) {
            return true;
        }
        handler->Process();
    }
    return false;
}

// Empties the upper-class slots that the dialog states, the position listener and the demo
// timer create and call through.
inline void ClearShellSwitchSlots() {
    upper::editionSwitchCommand.Clear();
    upper::zorvatSwitchDialogCommand.Clear();
    upper::mapDialogState.Clear();
    upper::navCloseAnimatePopupCommandFor.Clear();
    upper::updateDayNightModeCmd.Clear();
    upper::navMapGetMapMode.Clear();
}

}  // namespace testsupport
