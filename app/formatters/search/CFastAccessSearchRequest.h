#pragma once
// The nearby popup's search: the POIs of one of the user's favourite POI categories (by its
// index among them) around the search position, which the reference command has set to the
// last destination.
#include <cstdint>
#include <string>

#include "app/formatters/search/CPoiSearchRequest.h"

class CFastAccessSearchRequest : public CPoiSearchRequest {
public:
    CFastAccessSearchRequest(const CGUIString& text, uint32_t pageSize, int32_t categoryId);
    // False without the favourite category or without a position to search from.
    bool Start() override;
    int32_t GetCategoryId() const { return categoryId_; }
    const std::wstring& GetSearchText() const { return GetText(); }
    uint32_t GetPageSize() const { return GetBatchSize(); }

private:
    int32_t categoryId_;
};
