#pragma once
// The base of the list formatters. Its own GetData shows nothing; request-driven
// subclasses fetch their rows through FetchRequestRow, one queued request per call.
#include "app/formatters/base/SearchListRow.h"
#include "app/shell/CFormatter.h"

class CListEntryFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;

protected:
    // Under the formatter's lock: resets the row, pops one request and copies its id, flag
    // and data in. False when the queue is empty; true for the end marker (id 0), which
    // carries only the flag; otherwise the result of fillRow(row) for the named entry.
    template <class FillRow>
    bool FetchRequestRow(SearchListRow& row, FillRow&& fillRow) {
        RecursiveLockGuard guard(Lock());
        if (!PopRequestRow(row)) return false;
        if (row.id == 0) return true;
        return fillRow(row);
    }

private:
    bool PopRequestRow(SearchListRow& row);
};
