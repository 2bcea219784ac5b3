#pragma once
// The confirming button of the delete-routes question and buttons of the route dialogs:
// deletes the checked (335) or all (334) stored routes, or opens the store-route popup for
// the checked route (984).
#include <cstdint>

#include "app/dialogs/commands/EraseCommandValues.h"
#include "gui/framework/CGUICommand.h"

class CNavScrollableList;

class CZorvatEraseRoutesCommand final : public CGUICommand {
public:
    static constexpr int32_t kEraseChecked = 335;
    static constexpr int32_t kEraseAll = 334;
    static constexpr int32_t kStoreCheckedRoute = 984;

    CZorvatEraseRoutesCommand() : CGUICommand(0) {}
    CZorvatEraseRoutesCommand(int32_t action, int32_t second, int32_t third, int32_t listId, int32_t fifth)
        : CGUICommand(0), values_{action, second, third, listId, fifth} {}

    void ReadFromStream() override;
    void Do() override;
    const EraseCommandValues& GetValues() const { return values_; }

private:
    void EraseChecked(const CNavScrollableList& list);
    void OpenStorePopup(const CNavScrollableList& list);

    EraseCommandValues values_;
};
