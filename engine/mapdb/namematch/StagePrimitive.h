#pragma once
// The prefix comparison of each strictness level, and what the stage matchers share about
// candidates: where words start.
#include <cstdint>
#include <string_view>

#include "engine/mapdb/namematch/NameKey8.h"
#include "foundation/text/CharTables.h"

using StagePrimitive = int (*)(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                               bool acceptShort);

template <int Level>
constexpr StagePrimitive PrimitiveOfLevel() {
    static_assert(Level >= 0 && Level <= 3);
    if constexpr (Level == 0) return &NameKey8::MatchPlain;
    if constexpr (Level == 1) return &NameKey8::MatchUmlaut;
    if constexpr (Level == 2) return &NameKey8::MatchUmlautLoose;
    return &NameKey8::MatchLoose;
}

// True when the level's comparison surely fails on the first pair of characters (stored s,
// typed t): a cheap test before the full comparison at every candidate position. It never
// rules out a pair that the comparison could accept.
template <int Level>
inline bool FailsAtFirst(uint8_t s, uint8_t t) {
    const uint8_t c = CharTables::KeyUpper[s];
    if (t == 0 || c == t) return false;
    const bool sameBase = s != 0 && CharTables::KeyPlain[s] == CharTables::KeyPlain[t];
    if constexpr (Level == 0) return true;
    if constexpr (Level == 3) return !sameBase;
    // An umlaut against its spelled-out base letter, either way round.
    if (CharTables::UmlautPartner[c] == t) return false;
    if constexpr (Level == 2) return !sameBase;
    return true;
}

// Blanks, punctuation and symbols separate words; other characters do not.
inline bool IsWordSeparator(uint8_t c) { return c != 0 && CharTables::KindMap[c] == ' '; }
