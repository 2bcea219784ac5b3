#pragma once
// The result kinds the pick lists of ambiguous addresses look for in a selection's chain.
namespace choice_kinds {

constexpr int kStreet = 9;
constexpr int kCrossing = 11;
constexpr int kHouseNumber = 16;

}  // namespace choice_kinds
