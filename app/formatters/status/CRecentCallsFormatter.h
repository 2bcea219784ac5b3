#pragma once
// The recent-calls list of the phone dialogs: one row per stored call that has a call
// type, newest first, named from the phone book where the number is known there.
#include <cstdint>
#include <string>

#include "app/shell/CFormatter.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

struct RecentCallRow {
    CGUIString name;
    CGUIString secondText;
    int32_t callType = 0;  // 0 accepted, 1 placed, 2 as stored; 0 for anything else
    CGUIString timeText;
    std::wstring number;
    int32_t index = 0;  // of the record in the manager's list, counting skipped records
};

struct RecentCallList : FormatterRecord {
    CGUIObjectList<RecentCallRow> rows;
};

class CRecentCallsFormatter : public CFormatter {
public:
    // Inserts the rows at the front of the caller's list; true (false for another record).
    bool GetData(FormatterRecord& record) override;
};
