#pragma once
// The search result sort orders by name: 256 weights per table, indexed by an 8-bit
// character code. They are the collation tables of the keyed record files.
#include <cstdint>

#include "engine/mapdb/records/CollationTables.h"

inline const int32_t* SortWeightsPlain() { return CollationTable(0); }
inline const int32_t* SortWeightsNoCase() { return CollationTable(1); }
inline const int32_t* SortWeightsGermanCase() { return CollationTable(2); }
inline const int32_t* SortWeightsGermanNoCase() { return CollationTable(3); }
inline const int32_t* SortWeightsAccented() { return CollationTable(4); }
inline const int32_t* SortWeightsAccentedNoCase() { return CollationTable(5); }
// Maps characters to characters (letters to unaccented capitals, signs to a blank).
inline const int32_t* LetterFoldTable() { return CollationTable(6); }
