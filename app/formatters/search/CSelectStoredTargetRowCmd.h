#pragma once
// The command of a stored-target row: selects the row's target as the destination (the
// selected result, the country context and the controller's last target) and runs its
// follow-up once; a target without a location is reported instead. It stays with its row.
#include <cstdint>

#include "app/formatters/search/SearchMessageBox.h"
#include "gui/framework/CGUICommand.h"

struct SearchListRow;

class CSelectStoredTargetRowCmd : public CGUICommand {
public:
    static constexpr int32_t kNoLocationText = 555;
    static constexpr int32_t kOkButtonText = kSearchMessageOkText;

    // Takes the row's id; the follow-up (null allowed) is handed to the command handler.
    CSelectStoredTargetRowCmd(const SearchListRow& row, CGUICommand* followUp);
    // A follow-up that never ran leaves the command handler.
    ~CSelectStoredTargetRowCmd() override;

    void Do() override;

    int32_t GetEntryId() const { return entryId_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    void Select();

    int32_t entryId_;
    CGUICommand* followUp_;
};
