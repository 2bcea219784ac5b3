#pragma once
// The postal-code files of the map compiler's address stage: "PLZes.fsr" and
// "FullPostalCode.fsr".
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mapc/Areas.h"

namespace mapc {

// Page size of the keyed record files of the address stage.
inline constexpr uint16_t kPlaceFilePageSize = 8192;

// The postal codes: one record per code and municipality, keyed by country and code, the
// municipality's area number as sub-area and its extent as rectangle; the full postal
// codes give the municipality's centre. Their lines go to the manifest.
void PostalFiles(const AreaModel& model, const std::vector<int32_t>& areaNumbers, const std::vector<int>& countryOf,
                 std::vector<uint8_t>& plz, std::vector<uint8_t>& full, std::string& manifest);

}  // namespace mapc
