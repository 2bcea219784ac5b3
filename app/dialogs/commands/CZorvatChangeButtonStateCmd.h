#pragma once
// A row of a checkable list was toggled: the list dialog's buttons follow the number of
// checked rows (act on the checked rows 1111, select none 1115, select all 1114).
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatChangeButtonStateCmd final : public CGUICommand {
public:
    explicit CZorvatChangeButtonStateCmd(int32_t listId) : CGUICommand(0), listId_(listId) {}
    void Do() override;

    int32_t GetListId() const { return listId_; }

private:
    void Update();

    int32_t listId_;
};
