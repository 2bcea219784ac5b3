#pragma once
// The traffic dialog's list: a title with the number of listed messages, the name of the
// list mode, and one row per message of the mode's filter.
#include "app/formatters/traffic/TMCListRow.h"
#include "app/shell/CFormatter.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

struct TMCListData : FormatterRecord {
    CGUIString title;
    CGUIString subtitle;
    // Emptied by each GetData, then filled in the manager's order.
    CGUIObjectList<TMCListRow> rows;
    bool noMessages = false;
    // The manager's message mode is 2: the single-message toggles are off.
    bool modeTwo = false;
};

class CTMCMessageListFormatter : public CFormatter {
public:
    CTMCMessageListFormatter() = default;
    ~CTMCMessageListFormatter() override = default;

    // False for a list mode outside 0 to 4 (the title as it was), without controller or
    // TMC manager, and for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};
