/*
 * Builds the weight tables once and hands out pointers to them. The first six start from the
 * character code times 32, which leaves room to place accented letters between two plain ones. The
 * seventh holds folded characters instead of weights, so its values can be compared with letters
 * directly.
 */
#include "engine/mapdb/records/CollationTables.h"

#include <array>
#include <cstddef>

namespace {

using Table = std::array<int32_t, 256>;

struct Ranked {
    uint8_t capital;  // the accented capital; its small letter lies 32 above
    uint8_t base;     // the capital base letter
    int32_t rank;
};

// Accented letters with their base letter and rank; ß, ý and ÿ are handled apart.
constexpr Ranked kRanks[] = {
    {196, 'A', 1}, {192, 'A', 2}, {193, 'A', 3}, {194, 'A', 4}, {195, 'A', 5}, {197, 'A', 6}, {198, 'A', 7},
    {199, 'C', 1}, {200, 'E', 1}, {201, 'E', 2}, {202, 'E', 3}, {203, 'E', 4}, {204, 'I', 1}, {205, 'I', 2},
    {206, 'I', 3}, {207, 'I', 4}, {209, 'N', 1}, {214, 'O', 1}, {210, 'O', 2}, {211, 'O', 3}, {212, 'O', 4},
    {213, 'O', 5}, {216, 'O', 6}, {220, 'U', 1}, {217, 'U', 2}, {218, 'U', 3}, {219, 'U', 4}, {221, 'Y', 1},
};

// The gap of 32 takes the ranks, at most 7 here: A weighs 2080, an A with rank 1 weighs 2081 and B
// weighs 2112.
int32_t Base(int c) { return c * 32; }

Table Plain() {
    Table t{};
    for (int c = 0; c < 256; ++c) t[c] = Base(c);
    return t;
}

// Small letters weigh like their capitals (a-z and the accented 224..252 except 247).
void FoldCase(Table& t) {
    // Copies the capitals' weights, so the capitals need their final values before this runs.
    for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 32];
    for (int c = 224; c <= 252; ++c) {
        if (c != 247) t[c] = t[c - 32];
    }
}

Table NoCase() {
    Table t = Plain();
    FoldCase(t);
    return t;
}

Table GermanCase() {
    Table t = Plain();
    t[196] = Base('A') + 1;
    t[214] = Base('O') + 1;
    t[220] = Base('U') + 1;
    t[228] = Base('a') + 1;
    t[246] = Base('o') + 1;
    t[252] = Base('u') + 1;
    t[223] = Base('s') + 1;
    return t;
}

Table GermanNoCase() {
    Table t = Plain();
    t[196] = Base('A') + 1;
    t[214] = Base('O') + 1;
    t[220] = Base('U') + 1;
    t[223] = Base('s') + 1;
    // Has to follow the umlaut lines, or the small umlauts would keep the capitals' plain weights.
    FoldCase(t);
    return t;
}

Table Accented() {
    Table t = Plain();
    for (const Ranked& r : kRanks) {
        t[r.capital] = Base(r.base) + r.rank;
        t[r.capital + 32] = Base(r.base + 32) + r.rank;
    }
    t[208] = Base('D') + 1;
    t[223] = Base('S') + 1;
    t[253] = Base('y') + 1;
    t[255] = Base('y') + 2;
    return t;
}

Table AccentedNoCase() {
    Table t{};
    // Whatever is not set below weighs like a space, and that includes code 0, so the end of a
    // text ties with a sign.
    t.fill(Base(' '));
    for (int c = '0'; c <= '9'; ++c) t[c] = Base(c);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 32] = Base(c);
    for (const Ranked& r : kRanks) t[r.capital] = t[r.capital + 32] = Base(r.base) + r.rank;
    t[223] = Base('S') + 1;
    t[253] = Base('Y') + 1;
    t[255] = Base('Y') + 2;
    return t;
}

Table Folded() {
    Table t{};
    // Code 0 stays 0, which lets a folded text still show where it ends.
    for (int c = 0; c < 256; ++c) t[c] = c;
    auto space = [&t](int from, int to) {
        for (int c = from; c <= to; ++c) t[c] = ' ';
    };
    space(32, 47);
    space(58, 64);
    space(91, 96);
    space(123, 127);
    space(128, 191);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = c - 32;
    for (const Ranked& r : kRanks) t[r.capital] = t[r.capital + 32] = r.base;
    t[221] = t[253] = t[255] = 'Y';
    t[223] = 'S';
    // Letters and signs without a base letter here become spaces too.
    for (int c : {208, 215, 222, 240, 247, 254}) t[c] = ' ';
    return t;
}

}  // namespace

const int32_t* CollationTable(int index) {
    // The order is the table number callers pass in. The tables are built on the first call and
    // stay in place, so the pointers may be kept.
    static const std::array<Table, kCollationTableCount> kTables = {
        Plain(), NoCase(), GermanCase(), GermanNoCase(), Accented(), AccentedNoCase(), Folded()};
    if (index < 0 || index >= kCollationTableCount) return nullptr;
    return kTables[static_cast<std::size_t>(index)].data();
}
