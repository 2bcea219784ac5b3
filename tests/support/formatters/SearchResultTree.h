#pragma once
// Search results for the request and list formatter tests: a result of any kind code with
// a name, a postal code and a parent, and the attributes the formatters read.
#include <cstdint>
#include <string>

#include "engine/routing/nearby/GeoResult.h"

namespace testsupport {

// Empty texts are absent.
GeoResultPtr MakeResult(int kind, const std::wstring& name, const GeoResultPtr& parent = nullptr,
                        const std::wstring& postalCode = L"");
// A country (kind 0) with its country ID as attribute 0.
GeoResultPtr MakeCountry(int32_t countryId, const std::wstring& name = L"Country");
// A federal state (kind 2) below the country, with its state code as attribute 1 and, when
// given, its abbreviation as attribute 3.
GeoResultPtr MakeState(const GeoResultPtr& country, int32_t stateCode, const std::wstring& name = L"State",
                       const std::wstring& abbreviation = L"");

}  // namespace testsupport
