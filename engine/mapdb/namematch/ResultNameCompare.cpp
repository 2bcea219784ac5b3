/*
 * Hands both names to DictionaryCompare and returns its result unchanged.
 */
#include "engine/mapdb/namematch/ResultNameCompare.h"

#include "engine/mapdb/namematch/NameCollation.h"

int ResultNameCompare(const char* a, const char* b) { return DictionaryCompare(a, b); }
