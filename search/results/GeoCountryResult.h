#pragma once
// A country (kind 0): its code is attribute 0; its name follows the interface language.
#include <cstdint>

#include "search/address/AddressRecords.h"
#include "search/results/GeoCodedResult.h"

class GeoCountryResult : public GeoCodedResult<CountryRecord> {
public:
    GeoCountryResult()
        : GeoCodedResult(kCountry, ResultAttributes::kCountryCode, ResultAttributes::kVehicleCode) {}

    void SetCode(int32_t code);
    // 0 when none is set.
    int32_t GetCode();

    bool IsEqual(ISearchResult& other) override;
    // Looked up again in the current language when that changed since the last lookup.
    const wchar_t* GetName() override;
    // Adds the vehicle registration code of the country as attribute 2.
    ResultAttributes* GetAttributes() override;
    void GetKey(std::wstring& out) override;
    const wchar_t* ParseKey(const wchar_t* text) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
};
