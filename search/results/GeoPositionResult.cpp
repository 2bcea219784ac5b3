/*
 * Gives results for bare and named positions. A bare position without a name makes one from its
 * coordinates, while a named one takes name, info text and position from its record.
 */
#include "search/results/GeoPositionResult.h"

#include <cstdio>

#include "search/resolvers/AreaLevelResolver.h"
#include "search/resolvers/StreetChildResolver.h"

namespace {
// The coordinate name is at most this long.
constexpr size_t kCoordinateNameLength = 24;
}  // namespace

void GeoPositionResult::SetPosition(float x, float y) {
    GeoPositionedResult::SetPosition(x, y);
    // A name already present is kept, so moving the result later does not rename it, even if the
    // name came from earlier coordinates.
    if (!Name().empty()) return;
    char text[kCoordinateNameLength + 1];
    // Five decimals are printed, so 8.4 and 49.01 give "8.40000,49.01000". The widest valid pair,
    // "-180.00000,-90.00000", has 20 characters; snprintf would cut longer text at 24.
    std::snprintf(text, sizeof text, "%.5f,%.5f", static_cast<double>(x), static_cast<double>(y));
    std::wstring name;
    for (const char* c = text; *c != 0; ++c) name += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    SetName(name.c_str());
}


void GeoNamedPositionResult::SetRecord(PositionRecordPtr record) {
    record_ = std::move(record);
    if (record_) {
        SetInfoText(record_->text.c_str());
        SetName(record_->text.c_str());
        SetPosition(record_->position.x, record_->position.y);
    } else {
        // A null record empties the texts and sets the position to zero, so nothing of the
        // previous record remains.
        SetName(nullptr);
        SetInfoText(nullptr);
        SetPosition(0.0f, 0.0f);
    }
}

std::unique_ptr<IResultResolver> GeoPositionResult::CreateResolver() {
    return std::make_unique<StreetChildResolver>(GetSource());
}

std::unique_ptr<IResultResolver> GeoNamedPositionResult::CreateResolver() {
    return std::make_unique<NamedPositionResolver>(GetSource());
}
