#pragma once
// Runs the list filler of a search dialog again (the dialog named by its root object).
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavExecSearchDiaFillerCmd final : public CGUICommand {
public:
    explicit CNavExecSearchDiaFillerCmd(int32_t dialogObjectId = 0) : CGUICommand(0), dialogObjectId_(dialogObjectId) {}

    // Version (0 or 1), dialog object ID.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetDialogObjectId() const { return dialogObjectId_; }

private:
    void Run();

    int32_t dialogObjectId_;
};
