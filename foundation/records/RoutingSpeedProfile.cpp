/*
 * Fills the speed profile by token position, with Fill building the same text form that Parse
 * reads.
 */
#include "foundation/records/RoutingSpeedProfile.h"

#include <vector>

#include "foundation/records/SettingsTokens.h"

bool RoutingSpeedProfile::Fill(int32_t type, const std::wstring& cityText, const std::wstring& openRoadText) {
    (void)Parse(std::to_wstring(type) + L"|" + cityText + L"|" + openRoadText + L"|");
    return true;
}

bool RoutingSpeedProfile::Parse(const std::wstring& text) {
    valid = false;
    const std::vector<std::wstring> tokens = SplitSettingsTokens(text);
    if (tokens.empty()) return false;
    vehicleType = static_cast<int32_t>(TokenToInt(tokens[0]));
    size_t next = 1;
    // One index runs through both rows: tokens 1 to 8 are city speeds, 9 to 16 open-road speeds,
    // and 17 the name, so a valid text has at least 17 tokens.
    for (int16_t* row : {citySpeeds, openRoadSpeeds}) {
        for (int i = 0; i < kSpeeds; ++i, ++next) {
            if (next >= tokens.size()) return false;
            row[i] = static_cast<int16_t>(TokenToInt(tokens[next]));
        }
    }
    name = next < tokens.size() ? tokens[next] : std::wstring();
    valid = true;
    return true;
}
