#pragma once
// The rows of the search-fed result lists, one queued request per GetData: POI categories,
// POIs (with the row that offers to search further along the route), and addresses. Each
// looks the request's id up in the result proxy; a result that is gone, or that lacks the
// level its row shows, ends the fill loop with false.
#include "app/formatters/base/CListEntryFormatter.h"
#include "engine/routing/nearby/Forward.h"
#include "search/results/Forward.h"

// The rows' lookup of a request's result. The proxy is taken at the first lookup and kept:
// a list asks for every row.
class CResultRowFormatter : public CListEntryFormatter {
public:
    ~CResultRowFormatter() override;

protected:
    // The result registered under a row's id; null when it is gone or unusable (kind -1).
    // Called under the formatter's lock.
    GeoResultPtr FindRowResult(int32_t id);

private:
    GeoResultProxyPtr proxy_;
};

class CPoiCategoryFormatter : public CResultRowFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CPoiResultFormatter : public CResultRowFormatter {
public:
    // The id of the search-further row and its two texts.
    static constexpr int32_t kSearchFurtherId = -1;
    static constexpr int32_t kSearchFurtherText = 588;
    static constexpr int32_t kSearchFurtherSecondText = 589;

    bool GetData(FormatterRecord& record) override;
};

class CAddressResultFormatter : public CResultRowFormatter {
public:
    // In this country a place whose level-6 code is this one shows its code alone.
    static constexpr int32_t kCodeAloneCountry = 48;
    static constexpr const wchar_t* kCodeAlonePostalCode = L"SW1A 2";

    bool GetData(FormatterRecord& record) override;
};
