#pragma once
// The nearby list popup's rows, one queued request per GetData, as the POI result lists
// have them (name, distance): result records (ID > 0), control records (ID 0) and the end
// record (ID -1); false when the queue is empty or a result is gone.
#include "app/formatters/search/SearchResultRowFormatters.h"

class CFastAccessPopupFormatter final : public CPoiResultFormatter {
public:
    CFastAccessPopupFormatter();
    // Where the result proxy is known.
    ~CFastAccessPopupFormatter() override;
};
