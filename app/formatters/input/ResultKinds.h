#pragma once
// The search result kinds the input dialogs tell apart.
namespace input_kind {
constexpr int kCountry = 0;
constexpr int kFederalState = 2;
constexpr int kCity = 5;
constexpr int kPlace = 6;
constexpr int kStreetElement = 8;
constexpr int kStreet = 9;
constexpr int kCrossing = 11;
constexpr int kEndPlace = 12;
constexpr int kPoiCategory = 13;
constexpr int kPoiSubcategory = 14;
constexpr int kPoi = 15;
constexpr int kHouseNumber = 16;
constexpr int kHouseNumberEntry = 17;
}  // namespace input_kind
