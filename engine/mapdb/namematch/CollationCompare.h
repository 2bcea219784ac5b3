#pragma once
// Collating comparison of two NUL-terminated names over a table of 256 weights (wide
// characters above 255 weigh after every Latin-1 character, in code order, so that no
// letter of another script aliases a Latin-1 one). Negative when a sorts first, 0 when equal (or
// either is null), else positive: the weight difference of the first differing
// characters; when one name is a prefix of the other, the longer one's next weight
// decides.
#include <cstdint>
#include <type_traits>

template <class Char>
int CollationCompare(const Char* a, const Char* b, const int32_t* weights) {
    if (a == nullptr || b == nullptr) return 0;
    using Unsigned = std::make_unsigned_t<Char>;
    auto weight = [weights](Char c) -> int32_t {
        const auto code = static_cast<uint32_t>(static_cast<Unsigned>(c));
        return code < 256 ? weights[code] : static_cast<int32_t>(0x10000 + (code & 0xFFFFFFu));
    };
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
