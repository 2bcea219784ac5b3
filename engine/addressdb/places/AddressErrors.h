#pragma once
// Reports of the address database and its place index: the thread's error record under the
// address database's component, with empty texts and no line.
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

namespace addresserrors {

constexpr int kNone = 0;
constexpr int kEngineNotOpen = 2;
constexpr int kNoAddressData = 3;
constexpr int kNoPostalCodes = 5;
constexpr int kNoRegions = 6;
constexpr int kNoPostalRegions = 7;
constexpr int kNoSecondPlaceFile = 8;
constexpr int kNoFullPostalCodes = 9;
constexpr int kExStreetOpenFailed = 10;
constexpr int kExStreetVersion = 11;
constexpr int kGlobalPoisVersion = 14;
constexpr int kPostalCodesVersion = 15;
constexpr int kFullPostalCodesVersion = 16;
constexpr int kNoRoom = 17;
constexpr int kCloseFailed = 18;

inline void Report(int code, int severity) {
    SetThreadErrorInfo(errc::kNameMatching, code, severity, L"", L"", -1);
}

}  // namespace addresserrors
