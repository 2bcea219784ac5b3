#pragma once
// The select-all and select-none buttons of lists whose entries can be selected: every
// entry takes the state, and the buttons that make no sense afterwards are grayed out.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatSelectAllNoneFromListCmd final : public CGUICommand {
public:
    // Select-none flag 0 selects every entry, any other value deselects every entry.
    CZorvatSelectAllNoneFromListCmd(int32_t listId, int32_t secondId, int32_t selectNone)
        : CGUICommand(0), listId_(listId), secondId_(secondId), selectNone_(selectNone) {}
    void Do() override;

    int32_t GetListId() const { return listId_; }
    int32_t GetSecondId() const { return secondId_; }
    int32_t GetSelectNone() const { return selectNone_; }

private:
    void Apply();

    int32_t listId_;
    int32_t secondId_;
    int32_t selectNone_;
};
