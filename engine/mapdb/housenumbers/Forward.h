#pragma once
// Forward declarations of the house-number readers.
struct HouseNumberListEntry;
struct HouseNumberRecord;
class DcrHouseNumbers;
