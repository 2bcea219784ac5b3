/*
 * Climbs from a result to its country or federal state and reads that ancestor's code; the two
 * modes differ in what counts as success. A country succeeds by existing, even with code 0, while
 * a state succeeds by a code other than 0.
 */
#include "engine/routing/nearby/AncestorCode.h"

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"

namespace {

constexpr int kCountryMode = 0;
constexpr int kFederalStateMode = 2;
constexpr uint32_t kNoStateCode = 0xFFFF;

}  // namespace

bool GetAncestorCode(GeoResultPtr result, int mode, uint32_t* out) {
    if (!result || out == nullptr) return false;
    if (mode == kCountryMode) {
        const GeoResultPtr country = GeoResult::FindAncestor(result, GeoResult::kCountry);
        int32_t code = 0;
        ResultAttributes* attributes = country ? country->GetAttributes() : nullptr;
        if (attributes != nullptr) (void)attributes->GetInt(ResultAttributes::kCountryCode, code);
        *out = static_cast<uint32_t>(code);
        return static_cast<bool>(country);
    }
    if (mode == kFederalStateMode) {
        const GeoResultPtr state = GeoResult::FindAncestor(result, GeoResult::kFederalState);
        uint32_t code = 0;
        if (state) {
            int32_t value = 0;
            ResultAttributes* attributes = state->GetAttributes();
            // Only the low 16 bits are kept, so 0x10005 becomes 5 and 0x10000 becomes 0, which
            // counts as failure. An existing state without a code gives 0xFFFF and so still
            // succeeds.
            code = attributes != nullptr && attributes->GetInt(ResultAttributes::kFederalStateCode, value)
                       ? static_cast<uint16_t>(value)
                       : kNoStateCode;
        }
        *out = code;
        return code != 0;
    }
    return false;
}
