#pragma once
// Street entries over a name search cursor of the street name index.
#include "engine/addressdb/results/NameResultList.h"

class StreetResultList final : public NameResultList {
public:
    explicit StreetResultList(NameSearchCursorPtr cursor, std::unique_ptr<std::vector<uint32_t>> ids = nullptr)
        : NameResultList(std::move(cursor), std::move(ids)) {}

protected:
    AddressEntryPtr MakeEntry(const NameSearchResult& result) const override;
};
