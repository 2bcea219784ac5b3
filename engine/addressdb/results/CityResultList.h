#pragma once
// City entries over a name search cursor of the city name index.
#include "engine/addressdb/results/NameResultList.h"

class CityResultList final : public NameResultList {
public:
    explicit CityResultList(NameSearchCursorPtr cursor, std::unique_ptr<std::vector<uint32_t>> ids = nullptr)
        : NameResultList(std::move(cursor), std::move(ids)) {}

protected:
    AddressEntryPtr MakeEntry(const NameSearchResult& result) const override;
};
