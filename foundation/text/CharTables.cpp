/*
 * Builds the lookup tables that classify and fold 8-bit characters. The three base maps come from
 * constexpr functions and are ready before any dynamic initialiser runs; Init derives the rest
 * from them. BuildMaps fills the case, class and key tables, while BuildGroups packs lists of
 * related characters into one byte array that GroupIndex points into. Until Init has run, the
 * derived tables hold zeros, so a caller must go through it before its first lookup.
 */
#include "foundation/text/CharTables.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

using Table = CharTables::Table;

constexpr uint8_t kBlank = 32;

constexpr Table Identity() {
    Table t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
    return t;
}

constexpr void MapRange(Table& t, int from, int to, int target) {
    for (int c = from; c <= to; ++c) t[c] = static_cast<uint8_t>(target);
}

constexpr void ShiftRange(Table& t, int from, int to, int offset) {
    for (int c = from; c <= to; ++c) t[c] = static_cast<uint8_t>(c + offset);
}

constexpr Table MakeKindMap() {
    Table t = Identity();
    const int blanks[][2] = {{33, 47},   {58, 64},   {91, 96},   {123, 137}, {139, 139}, {141, 141},
                             {143, 153}, {155, 155}, {157, 157}, {160, 191}, {215, 215}, {222, 222},
                             {247, 247}, {254, 254}};
    for (const auto& r : blanks) MapRange(t, r[0], r[1], kBlank);
    return t;
}

constexpr Table MakeUpperMap() {
    Table t = Identity();
    ShiftRange(t, 97, 122, -32);
    t[154] = 138;
    t[156] = 140;
    t[158] = 142;
    // Code 247 is left out because it is a sign, as is 247 - 32 = 215. 255 is set on its own
    // because 255 - 32 = 223 is sharp s.
    ShiftRange(t, 224, 246, -32);
    ShiftRange(t, 248, 254, -32);
    t[255] = 159;
    return t;
}

constexpr Table MakePlainMap() {
    Table t = Identity();
    const int single[][2] = {{138, 83}, {140, 79}, {142, 90}, {154, 115}, {156, 111}, {158, 122}, {159, 89},
                             {199, 67}, {208, 68}, {209, 78}, {216, 79},  {221, 89},  {223, 115}, {231, 99},
                             {240, 100}, {241, 110}, {248, 111}, {253, 121}, {255, 121}};
    for (const auto& p : single) t[p[0]] = static_cast<uint8_t>(p[1]);
    const int ranges[][3] = {{192, 198, 65},  {200, 203, 69},  {204, 207, 73},  {210, 214, 79},
                             {217, 220, 85},  {224, 230, 97},  {232, 235, 101}, {236, 239, 105},
                             {242, 246, 111}, {249, 252, 117}};
    for (const auto& r : ranges) MapRange(t, r[0], r[1], r[2]);
    return t;
}

// Drops the accent first, then the case: 228 becomes 97, then 65. The result is never above c,
// which BuildGroups relies on.
uint8_t Representative(uint8_t c) { return CharTables::UpperMap[CharTables::PlainMap[c]]; }

}  // namespace

const Table CharTables::KindMap = MakeKindMap();
const Table CharTables::UpperMap = MakeUpperMap();
const Table CharTables::PlainMap = MakePlainMap();

Table CharTables::LowerMap{};
Table CharTables::Class{};
Table CharTables::KeyUpper{};
Table CharTables::KeyPlain{};
Table CharTables::UmlautPartner{};
Table CharTables::Expansion{};
std::array<uint8_t, 1024> CharTables::GroupMembers{};
std::array<uint16_t, 256> CharTables::GroupIndex{};

void CharTables::Init() {
    // Users call this from their static initialisation, possibly on several threads later,
    // and the matchers on every name: once built, a single load answers (std::call_once
    // alone costs thread-local bookkeeping on each call).
    static std::atomic<bool> built{false};
    if (built.load(std::memory_order_acquire)) return;
    static std::once_flag once;
    std::call_once(once, [] {
        BuildMaps();
        BuildGroups();
        built.store(true, std::memory_order_release);
    });
}

void CharTables::BuildMaps() {
    LowerMap = Identity();
    for (int c = 0; c < 256; ++c) {
        // Inverts UpperMap, whose shifted codes have distinct targets: 228 maps to 196, so
        // LowerMap[196] becomes 228.
        if (UpperMap[c] != c) LowerMap[UpperMap[c]] = static_cast<uint8_t>(c);
    }
    for (int c = 0; c < 256; ++c) {
        uint8_t kind;
        if (c < 32) {
            // Must come before the KindMap test, which yields 32 for a real blank and for signs
            // alike.
            kind = 0;
        } else if (c == 32) {
            kind = 1;
        } else if (KindMap[c] == kBlank) {
            kind = 2;
        } else if (LowerMap[c] != c) {
            kind = 4;
        } else if (UpperMap[c] != c || c == 223) {  // sharp s has no upper case but is a lower-case letter
            kind = 5;
        } else {
            kind = 3;
        }
        Class[c] = kind;
        KeyUpper[c] = UpperMap[KindMap[c]];
        // For 228, KeyUpper holds 196 and KeyPlain 65; for the sign 45 both hold 32.
        KeyPlain[c] = UpperMap[PlainMap[KindMap[c]]];
    }
    // Lower-case letters map to themselves here, so a caller folds to upper case before looking up
    // a partner.
    UmlautPartner = Identity();
    const uint8_t partners[][2] = {{65, 196}, {79, 214}, {85, 220}, {83, 223}};
    for (const auto& p : partners) {
        UmlautPartner[p[0]] = p[1];
        UmlautPartner[p[1]] = p[0];
    }
    Expansion.fill(0);
    for (uint8_t c : {65, 79, 85, 196, 214, 220}) Expansion[c] = 'E';
    Expansion[83] = 'S';
    Expansion[223] = 'S';
}

// Goes through the codes in ascending order, so a group's representative has its slot before other
// members join: the S group grows from 83 to 83, 138, 223. Each code adds at most two bytes, so
// the array cannot overflow. Code 0 gets a list that reads as empty.
void CharTables::BuildGroups() {
    GroupMembers.fill(0);
    size_t w = 0;
    for (int c = 0; c < 256; ++c) {
        const uint8_t r = Representative(static_cast<uint8_t>(c));
        if (r == c) {
            GroupIndex[c] = static_cast<uint16_t>(w / 2);
            GroupMembers[w] = static_cast<uint8_t>(c);
            GroupMembers[w + 1] = 0;
            w += 2;
            continue;
        }
        GroupIndex[c] = GroupIndex[r];
        if (UpperMap[c] != c) continue;  // lower case: points to the group, not listed
        const size_t start = 2 * static_cast<size_t>(GroupIndex[r]);
        size_t members = 0;
        while (GroupMembers[start + members] != 0) ++members;
        // Slots have an even size and include the terminator, so an odd member count means a full
        // slot: one member and its zero take both bytes.
        if (members % 2 == 1) {
            // The list fills its slot: make room by moving everything behind it up by 2.
            const size_t behind = start + members + 1;
            std::memmove(&GroupMembers[behind + 2], &GroupMembers[behind], w - behind);
            GroupMembers[behind] = 0;
            GroupMembers[behind + 1] = 0;
            w += 2;
            // A move by two bytes is one step of the halved index. Codes above c have no index
            // yet, and those below r lie in earlier slots.
            for (int d = r + 1; d < c; ++d) {
                if (GroupIndex[d] > GroupIndex[r]) ++GroupIndex[d];
            }
        }
        GroupMembers[start + members] = static_cast<uint8_t>(c);
        GroupMembers[start + members + 1] = 0;
    }
}
