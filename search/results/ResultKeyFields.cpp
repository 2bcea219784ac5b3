/*
 * Writes and reads the fields of key texts, which start with a bar. ReadCodeField and
 * ReadPointField take a pointer to that bar and return the end of what they read, which is where
 * the next field starts. They return null on failure and also accept null, so calls can be chained
 * and checked once at the end.
 */
#include "search/results/ResultKeyFields.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "engine/routing/nearby/KeyText.h"

namespace {
constexpr wchar_t kFieldBar = L'|';
}

void AppendCodeField(std::wstring& key, int32_t value) {
    key += kFieldBar;
    key += std::to_wstring(value);
}

const wchar_t* ReadCodeField(const wchar_t* at, int32_t& value) {
    if (at == nullptr) return nullptr;
    std::wstring field;
    (void)ExtractDelimited(at, field, kFieldBar, kFieldBar);
    if (field.empty()) return nullptr;
    value = ReadKeyNumber(field.c_str());
    // For "|49|7" the field is "49" and the result is at + 3, the bar that opens the next field.
    return at + 1 + field.size();
}

void ReadNumberPair(const std::wstring& field, int32_t& first, int32_t& second) {
    const wchar_t* rest = nullptr;
    first = ReadKeyNumber(field.c_str(), &rest);
    // "12,34" gives 12 and 34, while "12" and "12," give 0 as the second number. Testing *rest
    // first keeps rest[1] from reading beyond the end of the text.
    second = *rest != 0 && rest[1] != 0 ? ReadKeyNumber(rest + 1) : 0;
}

int32_t ReadKeyNumber(const wchar_t* text, const wchar_t** end) {
    wchar_t* stop = nullptr;
    // Parsing in 64 bits lets values outside the int range be recognised before narrowing:
    // "3000000000" becomes 2147483647.
    const long long parsed = std::wcstoll(text, &stop, 10);
    if (end != nullptr) *end = stop;
    return parsed > INT32_MAX ? INT32_MAX : parsed < INT32_MIN ? INT32_MIN : static_cast<int32_t>(parsed);
}

namespace {
// The point part of a key text is at most this long.
constexpr size_t kPointFieldLength = 24;

double ReadCoordinate(const std::wstring& text) { return std::wcstod(text.c_str(), nullptr); }
}  // namespace

void AppendPointField(std::wstring& key, const GeoPoint& point) {
    char part[kPointFieldLength + 1];
    // The longest point on earth, "|-180.00000|-90.00000", has 21 characters and fits; snprintf
    // cuts off anything beyond 24.
    std::snprintf(part, sizeof part, "%c%.5f%c%.5f", '|', static_cast<double>(point.x), '|', static_cast<double>(point.y));
    for (const char* c = part; *c != 0; ++c) key += static_cast<wchar_t>(static_cast<unsigned char>(*c));
}

const wchar_t* ReadPointField(const wchar_t* at, GeoPoint& point) {
    if (at == nullptr) return nullptr;
    std::wstring x;
    const wchar_t* yStart = ExtractDelimited(at, x, kFieldBar, kFieldBar);
    if (yStart == nullptr || x.empty()) return nullptr;
    std::wstring y;
    (void)ExtractDelimited(yStart, y, kFieldBar, kFieldBar);
    if (y.empty()) return nullptr;
    const double xValue = ReadCoordinate(x);
    const double yValue = ReadCoordinate(y);
    // No place on earth lies beyond these (nor at "nan"); such a value would not fit a float
    // or the key text's width, so it reads as no position.
    const bool onEarth = std::fabs(xValue) <= 180.0 && std::fabs(yValue) <= 90.0;
    // A point out of range is not a read failure: "|200|50" gives (0, 0), yet the end of the field
    // is still returned so that reading can go on.
    point = onEarth ? GeoPoint{static_cast<float>(xValue), static_cast<float>(yValue)} : GeoPoint{};
    return yStart + 1 + y.size();
}
