#pragma once
// Collating comparison of two NUL-terminated names over a table of 256 weights (wide
// characters weigh as their low byte). Negative when a sorts first, 0 when equal (or
// either is null), else positive: the weight difference of the first differing
// characters; when one name is a prefix of the other, the longer one's next weight
// decides.
#include <cstdint>
#include <type_traits>

template <class Char>
int CollationCompare(const Char* a, const Char* b, const int32_t* weights) {
    if (a == nullptr || b == nullptr) return 0;
    using Unsigned = std::make_unsigned_t<Char>;
    auto weight = [weights](Char c) { return weights[static_cast<Unsigned>(c) & 0xFFu]; };
    for (;;) {
        // Equal characters weigh alike: skip them without the table (names share long prefixes).
        while (*a == *b && *a != 0) {
            ++a;
            ++b;
        }
        if (*a == 0 || *b == 0) break;
        const int32_t d = weight(*a) - weight(*b);
        if (d != 0) return d;
        ++a;
        ++b;
    }
    if (*a != 0) return weight(*a);
    if (*b != 0) return -weight(*b);
    return 0;
}
