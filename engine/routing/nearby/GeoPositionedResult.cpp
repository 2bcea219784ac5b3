/*
 * Gives a search result a position, kept in the attribute store and not in a field of its own.
 * GetKey and ParseKey extend the base class's key text by two coordinates, and both rely on the
 * base part being handled first. Positions are stored through SetPosition, where a zero in either
 * coordinate stands for no position.
 */
#include "engine/routing/nearby/GeoPositionedResult.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/KeyText.h"
#include "engine/routing/nearby/ResultAttributes.h"

namespace {

constexpr wchar_t kPositionBar = L'|';
// The positioned part of a key text is at most this long.
constexpr size_t kPositionPartLength = 24;

// A coordinate text as a float; false when it holds no number or one no float can hold.
bool ReadCoordinate(const std::wstring& text, float& out) {
    std::string narrow;
    narrow.reserve(text.size());
    for (const wchar_t c : text) {
        // from_chars needs narrow characters; the first one outside printable ASCII ends the text,
        // and what came before it still counts.
        if (c < 0x20 || c > 0x7E) break;
        narrow += static_cast<char>(c);
    }
    size_t start = narrow.find_first_not_of(" \t");
    if (start == std::string::npos) start = narrow.size();
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    if (start < narrow.size() && narrow[start] == '+') ++start;
    double value = 0.0;
    const auto [end, error] = std::from_chars(narrow.data() + start, narrow.data() + narrow.size(), value);
    if (error != std::errc()) {
        // No number at all reads as 0, like the device's reader.
        out = 0.0f;
        return error == std::errc::invalid_argument;
    }
    // from_chars also reads "inf" and "nan", and converting a double beyond the float range is
    // undefined, so both are stopped before the cast.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace

void GeoPositionedResult::GetKey(std::wstring& out) {
    // The base call assigns out instead of appending to it, so it has to come first.
    GeoResult::GetKey(out);
    const GeoPoint p = GetPosition();
    char part[kPositionPartLength + 1];
    // (8.5, 47.25) gives "|8.50000|47.25000". The longest pair in degrees,
    // "|-180.00000|-90.00000", has 21 characters and fits; snprintf would cut off anything longer
    // than the buffer.
    std::snprintf(part, sizeof part, "%c%.5f%c%.5f", '|', static_cast<double>(p.x), '|', static_cast<double>(p.y));
    for (const char* c = part; *c != 0; ++c) out += static_cast<wchar_t>(static_cast<unsigned char>(*c));
}

const wchar_t* GeoPositionedResult::ParseKey(const wchar_t* text) {
    const wchar_t* at = GeoResult::ParseKey(text);
    if (at == nullptr) return nullptr;
    std::wstring xText;
    const wchar_t* yStart = ExtractDelimited(at, xText, kPositionBar, kPositionBar);
    if (yStart == nullptr || xText.empty()) return nullptr;
    std::wstring yText;
    // The bar that closed x opens y. A null end only means that nothing follows y, so the position
    // is still taken over.
    const wchar_t* end = ExtractDelimited(yStart, yText, kPositionBar, kPositionBar);
    if (yText.empty()) return nullptr;
    float x = 0.0f;
    float y = 0.0f;
    // Coordinates that cannot be used leave a position stored earlier as it is, and parsing goes
    // on behind them.
    if (!ReadCoordinate(xText, x) || !ReadCoordinate(yText, y)) return end;
    // No place on earth lies there; such a position would not survive the key text's width.
    if (std::fabs(x) > 180.0f || std::fabs(y) > 90.0f) return end;
    if (x != 0.0f && y != 0.0f) SetPosition(x, y);
    return end;
}

GeoPoint GeoPositionedResult::GetPosition() {
    GeoPoint p;
    ResultAttributes* attributes = GetAttributes();
    if (attributes == nullptr || !attributes->GetPoint(ResultAttributes::kPosition, p)) return GeoPoint{};
    return p;
}

void GeoPositionedResult::SetPosition(float x, float y) {
    ResultAttributes* attributes = GetAttributes();
    if (attributes == nullptr) return;
    if (x != 0.0f && y != 0.0f) attributes->SetPoint(ResultAttributes::kPosition, GeoPoint{x, y});
    else attributes->Remove(ResultAttributes::kPosition);
}

void GeoPositionedResult::AttachMapObject(const IMapElementPtr& element) {
    SetMapObject(element);
    std::vector<GeoPoint> points;
    if (element && element->GetPoints(points) && !points.empty()) SetPosition(points.front().x, points.front().y);
    else SetPosition(0.0f, 0.0f);
}
