#pragma once
// Puts the map screen's calculation control (object 150) back to 0 after a calculation
// found no position, on the GUI thread that owns it. The control's value operations are
// the slider's; an object of another class keeps its state.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CResetCalculationControlCmd final : public CGUICommand {
public:
    static constexpr int32_t kObjectId = 150;

    void Do() override;
};
