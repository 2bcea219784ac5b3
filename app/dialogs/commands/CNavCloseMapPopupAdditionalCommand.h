#pragma once
// The follow-up of a map popup's closing animation: the enum ID (0 to 23) names the action
// of the button that closed the popup; Do performs it and then restores the map screen's
// state (map fillers, map drawing, the toolbox button).
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavCloseMapPopupAdditionalCommand final : public CGUICommand {
public:
    explicit CNavCloseMapPopupAdditionalCommand(int32_t enumId = 0) : CGUICommand(0), enumId_(enumId) {}

    // Version (0 or 1), enum ID.
    void ReadFromStream() override;
    void Do() override;

    void HandleCmds();
    void RestoreMapScreen();
    // Index 1 to 6 of the map interface's block-length table.
    void SelectBlockLength(int32_t index);

    int32_t GetEnumId() const { return enumId_; }

private:
    void RunAction();
    // The map fillers queued again after a stop of their updates.
    void RestoreMapFillers();
    // The scrolling-mode fillers, map drawing, then RestoreMapScreen.
    void ScrollTail();
    void LoadSaveTargetPopup(bool thirdFlag);

    int32_t enumId_;
};
