#pragma once
// Finds the street-name candidates of a query: one entry per (element, name) of the street
// and road elements (type codes 1000 to 1999) in the query's rectangle that lie in its
// scope, or per global POI record of the group's member codes. Entries carry the name's
// 8-bit text and marks: representative elements' names 0x10 | 0x20, route names 0x40.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidateSet.h"

class AddressDatabaseImpl;
class FsrFile;

class StreetCandidateLookup {
public:
    // The candidates of the query through the database's cache (kept when the cached query
    // has the same parameters). Null when memory runs out.
    static StreetCandidateSetPtr Run(AddressDatabaseImpl& database, const StreetQuery& query);
    // Looks the candidates up, sorted by name collation and then by id.
    static void Collect(AddressDatabaseImpl& database, const StreetQuery& query, std::vector<StreetCandidate>& out);
    // The member codes of the group's global POI records; every member code for group 0.
    // Empty when the file is not open.
    static std::set<uint16_t> GlobalPoiCodes(const FsrFile& file, uint16_t group);
    // Whether GlobalPoiCodes would be non-empty; stops at the first member.
    static bool HasGlobalPoiCodes(const FsrFile& file, uint16_t group);
};
