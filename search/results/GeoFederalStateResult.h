#pragma once
// A federal state (kind 2): its 16-bit code is attribute 1; its name follows the interface
// language, in the state's own language where that is the interface language.
#include <cstdint>

#include "search/address/AddressRecords.h"
#include "search/results/GeoCodedResult.h"

class GeoFederalStateResult : public GeoCodedResult<StateRecord> {
public:
    GeoFederalStateResult()
        : GeoCodedResult(kFederalState, ResultAttributes::kFederalStateCode, ResultAttributes::kLocalStateName) {}

    void SetCode(uint16_t code);
    // 65535 when none is set.
    uint16_t GetCode();

    bool IsEqual(ISearchResult& other) override;
    const wchar_t* GetName() override;
    // Adds the state's name in its own language as attribute 3.
    ResultAttributes* GetAttributes() override;
    void GetKey(std::wstring& out) override;
    const wchar_t* ParseKey(const wchar_t* text) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
};
