/*
 * Binds the shared comparison template to two weight tables, each fetched once, on the first call
 * of the function that uses it. The two framework names only forward.
 */
#include "engine/mapdb/namematch/NameCollation.h"

#include "engine/mapdb/namematch/CollationCompare.h"
#include "engine/mapdb/namematch/SortWeights.h"

int DictionaryCompare(const wchar_t* a, const wchar_t* b) {
    static const int32_t* const weights = SortWeightsAccentedNoCase();
    return CollationCompare(a, b, weights);
}

int DictionaryCompare(const char* a, const char* b) {
    // The template reads char as unsigned, so bytes from 0x80 up index the upper half of the
    // table.
    static const int32_t* const weights = SortWeightsAccentedNoCase();
    return CollationCompare(a, b, weights);
}

int AccentOrderCompare(const wchar_t* a, const wchar_t* b) {
    static const int32_t* const weights = SortWeightsAccented();
    return CollationCompare(a, b, weights);
}

int CompareNames(const wchar_t* a, const wchar_t* b) { return AccentOrderCompare(a, b); }

int CompareNamesPrimary(const wchar_t* a, const wchar_t* b) { return DictionaryCompare(a, b); }
