#pragma once
// Forward declarations of the ADAS sign tables.
struct SignEnumEntry;
struct SignLookup;
class AdasSignTables;
