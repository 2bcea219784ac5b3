#pragma once
// Forward declarations of the house-number readers.
struct HouseNumberEntry;
struct HouseNumberRecord;
class DcrHouseNumbers;
