/*
 * Looks up registration codes by country number and folds some numbers onto others. The two
 * functions are independent: CountryCodeText(21) gives "H", while folding first turns 21 into 1
 * and gives "AL".
 */
#include "foundation/paths/CountryCodes.h"

#include <iterator>

namespace {

// The position is the number minus one, so an entry inserted or removed in the middle would shift
// every later code.
constexpr const wchar_t* kCodes[] = {
    L"AL",  L"AND", L"AUS", L"A",   L"BLR", L"B",   L"BIH", L"BG",  L"HR",  L"CDN",  // 1-10
    L"CZ",  L"DK",  L"EST", L"FR",  L"FIN", L"F",   L"D",   L"GBZ", L"GR",  L"V",    // 11-20
    L"H",   L"IS",  L"IRL", L"I",   L"LV",  L"FL",  L"LT",  L"L",   L"MK",  L"M",    // 21-30
    L"MDA", L"MC",  L"NL",  L"N",   L"PL",  L"P",   L"RO",  L"RUS", L"RSM", L"SGP",  // 31-40
    L"SK",  L"SLO", L"E",   L"S",   L"CH",  L"TR",  L"UA",  L"GB",  L"USA", L"YUG",  // 41-50
    L"UAE", L"RC",  L"BRN", L"CHN", L"KWT", L"MYS", L"MEX", L"OM",  L"QAT", L"KSA",  // 51-60
    L"ZA",  L"PRI", L"VIR", L"ROM", L"SCG", L"JP",  L"BR",  L"AM",  L"AZ",  L"GE",   // 61-70
};
constexpr int32_t kMontenegro = 83;

}  // namespace

std::wstring CountryCodeText(int32_t country) {
    if (country >= 1 && country <= static_cast<int32_t>(std::size(kCodes))) return kCodes[country - 1];
    if (country == kMontenegro) return L"MNE";
    return std::wstring();
}

// No result is itself folded again, so applying this twice changes nothing more.
int32_t NormalizeCountryId(int32_t country) {
    switch (country) {
        case 21:
        case 29:
            return 1;
        case 22:
            return 4;
        case 26:
            return 6;
        case 65:
            return 7;
        case 67:
            return 3;
        default:
            return country;
    }
}
