#pragma once
// What the result list formatters share: the usable result behind a row's id and the texts
// of its ancestors.
#include <cstdint>
#include <string>

#include "engine/routing/nearby/Forward.h"

// The proxy's result of the id; null when it is unknown or unusable (type code -1).
GeoResultPtr UsableResult(int32_t id);
// Empty for a null result or an absent text.
std::wstring NameOf(const GeoResultPtr& result);
std::wstring PostalCodeOf(const GeoResultPtr& result);
// The postal code, a blank and the name of the result's place (kind 7, else kind 6); false
// without a place.
bool PlaceLine(const GeoResultPtr& result, std::wstring& out);
