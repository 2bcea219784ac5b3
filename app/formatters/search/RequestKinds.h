#pragma once
// The search level and the result type codes the destination dialogs' requests and their
// list formatters work with.
namespace request_kinds {

constexpr int kSearchLevel = 4;

constexpr int kCountry = 0;
constexpr int kFederalState = 2;
constexpr int kCity = 5;
constexpr int kPlace = 6;
constexpr int kStreetPlace = 7;
constexpr int kPlaceOfStreets = 8;
constexpr int kFederalPlaceOfStreets = 9;
constexpr int kPostalCodeArea = 12;
constexpr int kPoiCategory = 13;
constexpr int kPoiSubcategory = 14;
constexpr int kPlaceEntry = 16;
constexpr int kPlaceEntryPart = 17;

}  // namespace request_kinds
