#pragma once
// The confirmation popups of the destination lists (recent destinations or favourites):
// deletes the checked (335), all (334) or the selected (143) destinations and returns to
// the dialog the user came from.
#include <cstdint>

#include "app/dialogs/commands/EraseCommandValues.h"
#include "gui/framework/CGUICommand.h"

class CNavScrollableList;

class CZorvatEraseTargetCommand final : public CGUICommand {
public:
    static constexpr int32_t kEraseChecked = 335;
    static constexpr int32_t kEraseAll = 334;
    static constexpr int32_t kEraseSelected = 143;
    // Third value: go back to the previous dialog afterwards.
    static constexpr int32_t kReturnAfterwards = 1106;

    CZorvatEraseTargetCommand() : CGUICommand(0) {}
    CZorvatEraseTargetCommand(int32_t action, int32_t second, int32_t third, int32_t listId, int32_t fifth)
        : CGUICommand(0), values_{action, second, third, listId, fifth} {}

    void ReadFromStream() override;
    void Do() override;
    const EraseCommandValues& GetValues() const { return values_; }

private:
    void EraseChecked(const CNavScrollableList& list, int32_t returnDialog);

    EraseCommandValues values_;
};

// The most recent of the target selection (8), destination menu (99) and route stop menu
// (101) dialogs on the dialog state stack; 8 when neither of the others lies above it.
int32_t EraseReturnDialog();
