/*
 * Reads the settings through the shared profile reader, converts them to the field types, then
 * corrects the ones that would be unusable. Load takes each value with a fallback for a missing
 * key; the two id lists arrive as text and go through ParseIds, which relies on ReadDecimal for
 * each piece. The corrections come last because they work on the values just read, and
 * demoLevelAtLeastOne is derived from demoLevel there.
 */
#include "engine/routing/poiwarner/POIWarnerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <limits>
#include <numbers>

#include "foundation/profile/ProfileReader.h"

namespace {

constexpr float kDefaultScanInTown = 15.0f;
constexpr float kDefaultScanOutOfTown = 50.0f;
constexpr double kDefaultLookAhead = 40.0;
constexpr float kFallbackLookAhead = 18.0f;
constexpr float kMaxCourse = 180.0f;
constexpr float kMinCourse = 1.0f;
constexpr int32_t kMaxMargin = 80;
constexpr int32_t kFullCircle = 360;

// A decimal integer as "%d" reads it (leading blanks, a sign, digits); false without
// digits or beyond 32 bits.
bool ReadDecimal(const std::wstring& piece, int32_t& out) {
    // Reading stops at the first character that is not a digit, so "12abc" gives 12.
    size_t i = 0;
    while (i < piece.size() && std::iswspace(piece[i])) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == L'-' || piece[i] == L'+')) negative = piece[i++] == L'-';
    int64_t value = 0;
    size_t digits = 0;
    for (; i < piece.size() && piece[i] >= L'0' && piece[i] <= L'9'; ++i, ++digits) {
        value = value * 10 + (piece[i] - L'0');
        // Checking after each digit keeps the 64-bit value from overflowing on a long digit
        // string. The limit applies to the magnitude, before the sign.
        if (value > std::numeric_limits<int32_t>::max()) return false;
    }
    if (digits == 0) return false;
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

double MarginCosine(int32_t degrees) {
    // The sign is dropped and the margin capped at 80 degrees, which keeps the cosine above zero.
    // Cosine is symmetric around the full circle: 30 becomes 330 degrees and gives 0.866, and -100
    // is treated as 80.
    int64_t margin = std::min<int64_t>(std::llabs(degrees), kMaxMargin);
    margin %= kFullCircle;
    return std::cos(static_cast<double>(kFullCircle - margin) * std::numbers::pi / 180.0);
}

}  // namespace

std::vector<int32_t> POIWarnerSettings::ParseIds(const std::wstring& text) {
    std::vector<int32_t> ids;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        const std::wstring piece = text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        int32_t value = 0;
        // Pieces that are empty, have no number or are negative are skipped without ending the
        // list: "610,,x, 7,-3" gives 610 and 7. Duplicates stay.
        if (!piece.empty() && ReadDecimal(piece, value) && value >= 0) ids.push_back(value);
        if (comma == std::wstring::npos) break;
        start = comma + 1;
    }
    return ids;
}

void POIWarnerSettings::Load(const std::wstring& configFile, const std::wstring& section) {
    CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    // Without a reader the fields keep their present values, uncorrected.
    if (!reader) return;
    // The reads below run even when opening fails; the result only decides whether CloseFile is
    // due.
    const bool opened = reader->OpenFile(configFile, std::wstring());
    const auto integer = [&](const wchar_t* key, int32_t fallback) {
        return reader->GetInt(configFile, section, key, fallback);
    };
    const auto flag = [&](const wchar_t* key, int32_t fallback) { return integer(key, fallback) != 0; };
    std::wstring text;
    reader->GetString(text, configFile, section, L"InterestingTypeIds", L"610");
    interestingTypeIds = ParseIds(text);
    typeIdsAreRanges = flag(L"TreatTypedIdsAsRanges", 0);
    scanWidthInTown = static_cast<float>(integer(L"PreferedScanWidthCityMeters", 15));
    scanWidthOutOfTown = static_cast<float>(integer(L"PreferedScanWidthOutCityMeters", 50));
    issueVoiceWarnings = flag(L"IssueVoiceWarnings", 1);
    lookAheadSeconds =
        static_cast<float>(reader->GetDouble(configFile, section, L"PreferedSpeedLookAheadSeconds", kDefaultLookAhead));
    demoLevel = integer(L"DemoLevel", 0);
    warningCourseDifference = static_cast<float>(integer(L"PreferedWarningCourseDiffernce", 40));
    warningDistance = static_cast<float>(integer(L"PreferedWarningDistance", -1));
    simpleCache = flag(L"SimpleCache", 0);
    useRouteInfo = flag(L"UseRouteInfo", 1);
    useSpeedRectangle = flag(L"UseSpeedRectangle", 1);
    useMatchedRectangle = flag(L"UseMatchedRectangle", 1);
    directionMarginCos = MarginCosine(integer(L"DirectionMarginInDegrees", 30));
    reader->GetString(text, configFile, section, L"InterestingTMCEventIds", L"1477");
    // Inserting adds to the set, so ids from an earlier Load must go first.
    interestingTrafficEventIds.clear();
    for (const int32_t id : ParseIds(text)) interestingTrafficEventIds.insert(static_cast<uint16_t>(id));
    processTrafficMessages = flag(L"ProcessTMC", 0);
    if (opened) reader->CloseFile(configFile);

    if (scanWidthInTown <= 0.0f) scanWidthInTown = kDefaultScanInTown;
    if (scanWidthOutOfTown <= 0.0f) scanWidthOutOfTown = kDefaultScanOutOfTown;
    // A missing key gives 40 seconds, while a configured zero or negative value gives 18.
    if (lookAheadSeconds <= 0.0f) lookAheadSeconds = kFallbackLookAhead;
    demoLevelAtLeastOne = std::max(demoLevel, 1);
    // The sign goes first so that the limits see a magnitude: -200 becomes 200, then 180, and 0
    // becomes 1.
    if (warningCourseDifference < 0.0f) warningCourseDifference = -warningCourseDifference;
    if (warningCourseDifference > kMaxCourse) warningCourseDifference = kMaxCourse;
    if (warningCourseDifference <= kMinCourse) warningCourseDifference = kMinCourse;
}
