#pragma once
// Fills the nearby list popup (493): one copy of the template button 505 per POI found,
// appended to the scrollable list 496, and asks the search for more while the list is not
// full. Button 914 takes the POI of the last flagged record.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CNavGenericButtonExt;
class CNavScrollableList;
struct SearchListRow;

class CFastAccessPopupFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kPopup = 493;
    static constexpr int32_t kList = 496;
    static constexpr int32_t kTemplate = 505;
    static constexpr int32_t kCloseButton = 914;
    static constexpr int32_t kEntryMode = 3;
    static constexpr int32_t kCloseMode = 0;

    CFastAccessPopupFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();
    static CNavGenericButtonExt& Template();
    static void AddEntry(CNavScrollableList& list, const CNavGenericButtonExt& pattern, const SearchListRow& row);
    void TakeForCloseButton(int32_t resultId);
};
