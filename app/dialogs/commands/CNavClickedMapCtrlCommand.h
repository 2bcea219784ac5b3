#pragma once
// The one command class of the controls on and around the map: the control ID (0 to 12)
// says which control was clicked, Do turns it into the program's reaction. The factory makes
// it with control ID 13, which does nothing, until the stream sets the real one.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavClickedMapCtrlCommand final : public CGUICommand {
public:
    static constexpr int32_t kFactoryControlId = 13;

    explicit CNavClickedMapCtrlCommand(int32_t controlId = kFactoryControlId) : CGUICommand(0), controlId_(controlId) {}

    // Version (0 or 1), control ID.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetControlId() const { return controlId_; }

private:
    void Run();
    void LeaveScrollingField();
    void SwapSignPostForStatusIndicator();
    void StopNavigation();

    int32_t controlId_;
};
