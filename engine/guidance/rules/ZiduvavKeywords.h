/*
 * Defines the rule words as named wide string views, so that code refers to a constant and a
 * misspelt name fails to compile. Being inline, each constant is one object for the whole program,
 * and kAll can hold pointers to them. A new word needs its declaration, its place in kAll and a
 * new array size: a word left out of kAll compiles unnoticed, and a size raised without an entry
 * leaves a null pointer at the end.
 */
#pragma once
// The words in which the advisor's rules are written: module names, condition names and
// values, direction words and result words. The archive's data uses them exactly; every
// comparison with them is exact and case-sensitive. Callers that hand one out return a
// copy of their own.
#include <array>
#include <string_view>

namespace ZiduvavKeywords {

// "DestLeft" ends in this word, so words must be compared whole and not searched for inside one
// another.
inline constexpr std::wstring_view Left = L"Left";
// CountryRules answers with this same text, "Right", for a country that has no driving side
// property.
inline constexpr std::wstring_view Right = L"Right";
inline constexpr std::wstring_view Slight = L"Slight";
inline constexpr std::wstring_view Hard = L"Hard";
// One word with capitals here, but "straight_ahead" inside the lower-case words further down;
// neither form matches the other.
inline constexpr std::wstring_view StraightAhead = L"StraightAhead";
inline constexpr std::wstring_view UTurn = L"UTurn";
// The underscore counts: "TS_Is_DeadEndStreet" below spells the same pair without one.
inline constexpr std::wstring_view Dead_End = L"Dead_End";
inline constexpr std::wstring_view T_Street = L"T_Street";
// Also the tail of "Look_Like_Bifurcation", so a suffix test would take one for the other.
inline constexpr std::wstring_view Bifurcation = L"Bifurcation";
// This word and the next differ in their last character alone; a comparison cut to 16 characters
// would merge them.
inline constexpr std::wstring_view HighwayCrossings1 = L"HighwayCrossings1";
inline constexpr std::wstring_view HighwayCrossings2 = L"HighwayCrossings2";
inline constexpr std::wstring_view LeavingHighway = L"LeavingHighway";
inline constexpr std::wstring_view Look_Like_Bifurcation = L"Look_Like_Bifurcation";
// Begins in lower case, as "driverRequest" and "status" do; "IdleTime" would not match.
inline constexpr std::wstring_view idleTime = L"idleTime";
inline constexpr std::wstring_view Roundabouts = L"Roundabouts";
// The three words of this group share their first 18 characters and differ in the digit.
inline constexpr std::wstring_view Geometric_Setting_1 = L"Geometric_Setting_1";
inline constexpr std::wstring_view Geometric_Setting_2 = L"Geometric_Setting_2";
inline constexpr std::wstring_view Geometric_Setting_3 = L"Geometric_Setting_3";
inline constexpr std::wstring_view driverRequest = L"driverRequest";
inline constexpr std::wstring_view Priority_Manoeuvre = L"Priority_Manoeuvre";
// Four other words begin with "Dest" too, so a test of the first four characters cannot tell them
// apart.
inline constexpr std::wstring_view Destination = L"Destination";
inline constexpr std::wstring_view IgnoreJunction = L"IgnoreJunction";
inline constexpr std::wstring_view NoAdvice = L"NoAdvice";
inline constexpr std::wstring_view StreetType = L"StreetType";
inline constexpr std::wstring_view SI_Of_TS_Compared_To_Other_Streets = L"SI_Of_TS_Compared_To_Other_Streets";
inline constexpr std::wstring_view Relative_Direction_Of_TS = L"Relative_Direction_Of_TS";
inline constexpr std::wstring_view General_Direction_Of_TS = L"General_Direction_Of_TS";
inline constexpr std::wstring_view RN_Changes = L"RN_Changes";
inline constexpr std::wstring_view Absolute_Direction_Of_TS_Is_StraightAhead = L"Absolute_Direction_Of_TS_Is_StraightAhead";
inline constexpr std::wstring_view ForkType = L"ForkType";
// No underscores here, unlike "DrivingSide_Of_Road" further down.
inline constexpr std::wstring_view DrivingSideOfFork = L"DrivingSideOfFork";
// Its value TS_Is_Part_Of_Roundabout and the later TS_Is_Part_Of_Roundabout_Condition are equal as
// text but are two objects, at positions 34 and 51 of kAll, counted from 0. A search by text from
// the front stops at 34, and a set of the texts holds 63 entries, not 64. Only the address, or the
// module at hand, tells them apart.
inline constexpr std::wstring_view Kind_Of_Approaching_Destination = L"Kind_Of_Approaching_Destination";
inline constexpr std::wstring_view Last_Item_Of_Route_Result = L"Last_Item_Of_Route_Result";
inline constexpr std::wstring_view IS_Is_Part_Of_DS = L"IS_Is_Part_Of_DS";
// The value of "Kind_Of_Approaching_Destination" ...
inline constexpr std::wstring_view TS_Is_Part_Of_Roundabout = L"TS_Is_Part_Of_Roundabout";
inline constexpr std::wstring_view Other_OS_Part_Of_DS = L"Other_OS_Part_Of_DS";
inline constexpr std::wstring_view Approaching = L"Approaching";
inline constexpr std::wstring_view DestSide = L"DestSide";
inline constexpr std::wstring_view DestLeft = L"DestLeft";
inline constexpr std::wstring_view DestRight = L"DestRight";
inline constexpr std::wstring_view DestUnknown = L"DestUnknown";
inline constexpr std::wstring_view IsDistanceMoreThanRange = L"IsDistanceMoreThanRange";
// This word and the next differ in one digit before "Range", so a slip between them still gives a
// valid word.
inline constexpr std::wstring_view Angle_Of_TS_Is_Within_GS1Range = L"Angle_Of_TS_Is_Within_GS1Range";
inline constexpr std::wstring_view Angle_Of_TS_Is_Within_GS2Range = L"Angle_Of_TS_Is_Within_GS2Range";
inline constexpr std::wstring_view Kind_Of_TS = L"Kind_Of_TS";
inline constexpr std::wstring_view status = L"status";
inline constexpr std::wstring_view TS_Has_Bigger_Angle_To_SAD = L"TS_Has_Bigger_Angle_To_SAD";
inline constexpr std::wstring_view TS_Is_SlipRoad = L"TS_Is_SlipRoad";
inline constexpr std::wstring_view Other_Street_Is_SlipRoad = L"Other_Street_Is_SlipRoad";
inline constexpr std::wstring_view TS_Is_PriorityStreet = L"TS_Is_PriorityStreet";
inline constexpr std::wstring_view More_Than_4Exits = L"More_Than_4Exits";
// ... and, with the same text, the condition of the module "Roundabouts".
inline constexpr std::wstring_view TS_Is_Part_Of_Roundabout_Condition = L"TS_Is_Part_Of_Roundabout";
inline constexpr std::wstring_view DrivingSide_Of_Road = L"DrivingSide_Of_Road";
inline constexpr std::wstring_view TS_Is_DeadEndStreet = L"TS_Is_DeadEndStreet";
// From here to approaching_destination the words are all lower case, so an exact search for "Left"
// or "Right" finds nothing in them.
inline constexpr std::wstring_view highway_bifurcation_left = L"highway_bifurcation_left";
inline constexpr std::wstring_view highway_bifurcation_right = L"highway_bifurcation_right";
// The order of the parts matters: left_not_straight_ahead and straight_ahead_not_left are both
// words of the list, so swapping the halves picks another word instead of failing. The two
// "slight" words mirror each other in the same way.
inline constexpr std::wstring_view left_not_straight_ahead = L"left_not_straight_ahead";
inline constexpr std::wstring_view right_not_straight_ahead = L"right_not_straight_ahead";
inline constexpr std::wstring_view straight_ahead_not_left = L"straight_ahead_not_left";
inline constexpr std::wstring_view straight_ahead_not_right = L"straight_ahead_not_right";
inline constexpr std::wstring_view slight_left_not_slight_right = L"slight_left_not_slight_right";
inline constexpr std::wstring_view slight_right_not_slight_left = L"slight_right_not_slight_left";
inline constexpr std::wstring_view approaching_destination = L"approaching_destination";
inline constexpr std::wstring_view REPLACEMENT = L"REPLACEMENT";

// All of them in declaration order.
inline constexpr std::array<const std::wstring_view*, 64> kAll = {
    &Left,
    &Right,
    &Slight,
    &Hard,
    &StraightAhead,
    &UTurn,
    &Dead_End,
    &T_Street,
    &Bifurcation,
    &HighwayCrossings1,
    &HighwayCrossings2,
    &LeavingHighway,
    &Look_Like_Bifurcation,
    &idleTime,
    &Roundabouts,
    &Geometric_Setting_1,
    &Geometric_Setting_2,
    &Geometric_Setting_3,
    &driverRequest,
    &Priority_Manoeuvre,
    &Destination,
    &IgnoreJunction,
    &NoAdvice,
    &StreetType,
    &SI_Of_TS_Compared_To_Other_Streets,
    &Relative_Direction_Of_TS,
    &General_Direction_Of_TS,
    &RN_Changes,
    &Absolute_Direction_Of_TS_Is_StraightAhead,
    &ForkType,
    &DrivingSideOfFork,
    &Kind_Of_Approaching_Destination,
    &Last_Item_Of_Route_Result,
    &IS_Is_Part_Of_DS,
    &TS_Is_Part_Of_Roundabout,
    &Other_OS_Part_Of_DS,
    &Approaching,
    &DestSide,
    &DestLeft,
    &DestRight,
    &DestUnknown,
    &IsDistanceMoreThanRange,
    &Angle_Of_TS_Is_Within_GS1Range,
    &Angle_Of_TS_Is_Within_GS2Range,
    &Kind_Of_TS,
    &status,
    &TS_Has_Bigger_Angle_To_SAD,
    &TS_Is_SlipRoad,
    &Other_Street_Is_SlipRoad,
    &TS_Is_PriorityStreet,
    &More_Than_4Exits,
    &TS_Is_Part_Of_Roundabout_Condition,
    &DrivingSide_Of_Road,
    &TS_Is_DeadEndStreet,
    &highway_bifurcation_left,
    &highway_bifurcation_right,
    &left_not_straight_ahead,
    &right_not_straight_ahead,
    &straight_ahead_not_left,
    &straight_ahead_not_right,
    &slight_left_not_slight_right,
    &slight_right_not_slight_left,
    &approaching_destination,
    &REPLACEMENT,
};

}  // namespace ZiduvavKeywords
