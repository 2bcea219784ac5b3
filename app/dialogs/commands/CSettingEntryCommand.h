#pragma once
// A button command of a message box with a settings control: before it is queued, the
// setting destructor command hands it the control's current entry.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CSettingEntryCommand : public CGUICommand {
public:
    using CGUICommand::CGUICommand;

    virtual void SetEntryIndex(int32_t index) { entryIndex_ = index; }
    int32_t GetEntryIndex() const { return entryIndex_; }

protected:
    int32_t entryIndex_ = 0;
};
