/*
 * Loads the factor set from tokens and scales it by another set.
 */
#include "foundation/records/RoutingPreferenceFactors.h"

#include <vector>

#include "foundation/records/SettingsTokens.h"

bool RoutingPreferenceFactors::Fill(const std::wstring& first, const std::wstring& second, const std::wstring& third) {
    return Parse(first + L"|" + second + L"|" + third);
}

bool RoutingPreferenceFactors::Parse(const std::wstring& text) {
    valid = false;
    const std::vector<std::wstring> tokens = SplitSettingsTokens(text);
    int read = 0;
    // Factors are overwritten as they are read, so 19 tokens replace the first 19, leave the last
    // as it was and make the set invalid.
    for (; read < kFactors && read < static_cast<int>(tokens.size()); ++read) factors[read] = TokenToFloat(tokens[read]);
    valid = read == kFactors;
    return valid;
}

void RoutingPreferenceFactors::MultiplyBy(const RoutingPreferenceFactors& other) {
    if (!valid || !other.valid) return;
    for (int i = 0; i < kFactors; ++i) factors[i] *= other.factors[i];
}
