#pragma once
// What opening one of the map screen's popups needs on the map screen, by mode: 0 the
// destination popup (map fillers stopped, drawing suspended, its two fillers queued), 1 the
// block dialog's filler, 2 the scrolling mode's fillers stopped and drawing suspended, 3 and
// 4 the selector menu's buttons grayed or not (drawing suspended, the descriptions
// updated), 5 drawing suspended; any other mode nothing. Drawing is never resumed here.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavOpenMapPopupAdditionalCommand : public CGUICommand {
public:
    // The factory's mode until the stream gives one.
    explicit CNavOpenMapPopupAdditionalCommand(int32_t mode = 0) : CGUICommand(0), mode_(mode) {}

    // Version, mode.
    void ReadFromStream() override;
    void Do() override;
    // Logs and throws on to Do, which ends the command.
    void HandleCmds();

    int32_t GetMode() const { return mode_; }

private:
    void Prepare();
    static void GraySelectorButtons(bool grayed);

    int32_t mode_;
};
