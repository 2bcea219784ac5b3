#pragma once
// Fills a scrollable list of the device edition with one selection button per row of its
// formatter, each cloned from the template button 1108, and gives each button the command
// of the dialog the list belongs to: take the destination, load the route, or mark the
// entry for deletion.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUIObject;
class CNavScrollableList;
struct SearchListRow;

class CZorvatScrollableListFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kTemplateButton = 1108;
    static constexpr int32_t kModeMarker = 984;
    static constexpr int32_t kRecentTargetsParent = 1106;
    static constexpr int32_t kStoredRoutesParent = 982;
    static constexpr int32_t kDeleteTargetsParent = 1113;
    static constexpr int32_t kDeleteRoutesParent = 985;
    static constexpr int32_t kTargetsList = 1107;
    static constexpr int32_t kRoutesList = 983;
    static constexpr int32_t kSelectAllButton = 1114;
    static constexpr int32_t kSelectNoneButton = 1115;

    CZorvatScrollableListFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();
    void AddRow(CNavScrollableList& list, int32_t parentId, const SearchListRow& row, CGUIObject* marker);
    CGUICommand* RowCommand(int32_t parentId, const SearchListRow& row) const;
    static void BindSelectAll(int32_t listId, int32_t parentId);

    int32_t targetId_;
};
