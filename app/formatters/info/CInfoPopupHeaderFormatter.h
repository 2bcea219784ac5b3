#pragma once
// The entries of the info popup's header, one per GetData: with the search results the
// results that the current search pushed into the queue (and its end marker), otherwise
// the fixed set of the popup's mode (the selected result, the last target, the country at
// the position, the route plan's targets, the legend's titles) once.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct InfoPopupHeaderEntry : FormatterRecord {
    // The name an entry has when its result has none.
    static constexpr int32_t kDefaultNameTextId = 131;

    InfoPopupHeaderEntry();
    // Back to the constructed entry.
    void Reset();

    int32_t kind = 0;  // the formatter's mode; 2 for search results
    int32_t key = 0;   // 0: none (the end of the results)
    bool clear = false;
    bool selected = false;
    CGUIString name;
    CGUIString secondText;
    int32_t value = 0;  // the entry's icon
    int32_t flag = 1;
};

class CInfoPopupHeaderFormatter : public CFormatter {
public:
    // mode as the body formatter takes it (1 resolves to 2 or 3); startKey: the entry to
    // select, -1 for the one the search manager has selected (search results) or none.
    CInfoPopupHeaderFormatter(int32_t mode, int32_t startKey);

    // False when nothing further is there, or for another record.
    bool GetData(FormatterRecord& record) override;
    int32_t GetMode() const { return mode_; }

private:
    bool NextSearchEntry(InfoPopupHeaderEntry& entry);
    bool NextFixedEntry(InfoPopupHeaderEntry& entry);

    int32_t mode_;
    int32_t startKey_;
    // The fixed sets' position.
    int32_t next_ = 0;
};
