#include "engine/mapdb/namematch/ResultNameCompare.h"

#include "engine/mapdb/namematch/CollationCompare.h"
#include "engine/mapdb/namematch/SortWeights.h"

int ResultNameCompare(const char* a, const char* b) {
    static const int32_t* const weights = SortWeightsAccentedNoCase();
    return CollationCompare(a, b, weights);
}
