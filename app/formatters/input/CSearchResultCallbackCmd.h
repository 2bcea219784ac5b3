#pragma once
// The base of the commands a list box runs when it closes: the list box reports the id of
// the entry (0 = none) and whether the user chose one, then queues the command.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CSearchResultCallbackCmd : public CGUICommand {
public:
    CSearchResultCallbackCmd() : CGUICommand(0) {}
    // Only stores the two values.
    virtual void SetResult(int32_t resultId, bool chosen) {
        resultId_ = resultId;
        resultChosen_ = chosen;
    }
    int32_t GetResultId() const { return resultId_; }
    bool IsResultChosen() const { return resultChosen_; }

protected:
    int32_t resultId_ = 0;
    bool resultChosen_ = false;
};
