#pragma once
// The selection popup (120) of a settings control: one selection row per entry of the
// control, loaded from dialog 126; OK writes the rows' choices back into the control, close
// gives the control the focus again. Dialog files name it under factory ID 45 with the
// action alone: the control is then object 492, whose ID goes back to 0 when the popup
// closes.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavScrollableList;
class CNavSettingsControl;

class CNavHandleSettings2PopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 120;
    static constexpr int32_t kDefaultControlId = 492;
    static constexpr int32_t kRowDialogId = 126;

    CNavHandleSettings2PopupCmd() : CGUICommand(0) {}
    CNavHandleSettings2PopupCmd(int32_t controlId, int32_t action, int32_t fadeObjectId);

    // Version, action.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetControlId() const { return controlId_; }
    int32_t GetAction() const { return action_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

private:
    void Run();
    void Initialise(CNavSettingsControl& control, CNavScrollableList& list);
    void Accept(CNavSettingsControl& control, const CNavScrollableList& list);
    void Close(CNavSettingsControl& control);

    int32_t controlId_ = 0;
    int32_t action_ = 0;
    int32_t fadeObjectId_ = 0;
};
