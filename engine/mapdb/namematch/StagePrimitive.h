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

// Blanks, punctuation and symbols separate words; other characters do not.
inline bool IsWordSeparator(uint8_t c) { return c != 0 && CharTables::KindMap[c] == ' '; }
