#pragma once
// The seven weight tables by which key texts of keyed record files compare, one weight
// per 8-bit (Windows-1252) character:
//   0 code order                      4 accented letters right after their base letter
//   1 code order, case ignored        5 dictionary: digits, then letters, every sign alike,
//   2 umlauts after their base letter     case and accents ignored except as a tie-break
//   3 as 2, case ignored              6 folded: accents and case removed, signs as space
#include <cstdint>

constexpr int kCollationTableCount = 7;

// Null for an index outside 0..6.
const int32_t* CollationTable(int index);
