#pragma once
// The rows of the stored-target search: up to three display lines of the stored target of
// each queued row id in the current list.
#include "app/formatters/base/CListEntryFormatter.h"

class CStoredTargetListFormatter : public CListEntryFormatter {
public:
    // False for a row whose target is gone.
    bool GetData(FormatterRecord& record) override;
};
