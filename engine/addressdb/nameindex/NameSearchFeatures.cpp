/*
 * Turns a search key into classed n-grams and picks the level and classes they are looked up with.
 * KeyAtFeatureLevel rewrites the characters, ForEachKeyNgram cuts a key into grams and hands each
 * to a callback, and the last two functions map a stage's kind and strictness to numbers. Apart
 * from the shared character tables nothing is kept between calls.
 */
#include "engine/addressdb/nameindex/NameSearchFeatures.h"

#include "foundation/text/CharTables.h"

namespace {

constexpr uint8_t kKeyBlank = 32;

void Emit(const std::function<void(const KeyNgram&)>& visit, int cls, uint8_t a, uint8_t b) {
    KeyNgram g;
    g.ngramClass = cls;
    g.length = 2;
    g.c[0] = a;
    g.c[1] = b;
    visit(g);
}

void Emit(const std::function<void(const KeyNgram&)>& visit, int cls, uint8_t a, uint8_t b, uint8_t c) {
    KeyNgram g;
    g.ngramClass = cls;
    g.length = 3;
    g.c[0] = a;
    g.c[1] = b;
    g.c[2] = c;
    visit(g);
}

}  // namespace

// Each gram goes straight to visit, and repeated grams are visited again. For "ab c" the name
// start gives (0,a) and (0,a,b); the first word gives " a", " ab", "ab", "ab ", "b " and "b c";
// the last word gives " c" and the unigram "c", with no end gram because no blank follows.
void ForEachKeyNgram(std::string_view key, const std::function<void(const KeyNgram&)>& visit) {
    const size_t end = key.find('\0');
    if (end != std::string_view::npos) key = key.substr(0, end);
    const size_t n = key.size();
    auto at = [&](size_t i) { return i < n ? static_cast<uint8_t>(key[i]) : uint8_t{0}; };

    // Start of the name: the first character, or each leading blank with its neighbours.
    size_t first = 0;
    while (first < n && at(first) == kKeyBlank) {
        // A 0 stands for the position before the key, so the first of several leading blanks
        // differs from the later ones.
        const uint8_t previous = first == 0 ? 0 : kKeyBlank;
        Emit(visit, kClassNameStart, previous, kKeyBlank);
        if (first + 1 < n) Emit(visit, kClassNameStart, previous, kKeyBlank, at(first + 1));
        ++first;
    }
    if (first == 0 && n > 0) {
        Emit(visit, kClassNameStart, 0, at(0));
        if (n > 1) Emit(visit, kClassNameStart, 0, at(0), at(1));
    }

    for (size_t i = first; i < n;) {
        if (at(i) == kKeyBlank) {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < n && at(e) != kKeyBlank) ++e;
        const size_t length = e - i;
        // Start of the word; a one-character word followed by a blank ends there too.
        Emit(visit, kClassWordStart, kKeyBlank, at(i));
        if (e > i + 1) {
            Emit(visit, kClassWordStart, kKeyBlank, at(i), at(i + 1));
        } else if (e < n) {
            Emit(visit, kClassWordEnd, kKeyBlank, at(i), kKeyBlank);
        }
        // Inside the word.
        if (length == 1) {
            KeyNgram g;
            g.length = 1;
            g.c[0] = at(i);
            visit(g);
        }
        for (size_t j = i; j + 1 < e; ++j) Emit(visit, kClassInside, at(j), at(j + 1));
        for (size_t j = i; j + 2 < e; ++j) Emit(visit, kClassInside, at(j), at(j + 1), at(j + 2));
        // End of the word when a blank follows it.
        if (e < n) {
            if (length >= 2) Emit(visit, kClassWordEnd, at(e - 2), at(e - 1), kKeyBlank);
            Emit(visit, kClassWordEnd, at(e - 1), kKeyBlank);
            if (e + 1 < n) Emit(visit, kClassWordEnd, at(e - 1), kKeyBlank, at(e + 1));
        }
        i = e;
    }
}

std::string KeyAtFeatureLevel(std::string_view key, int level) {
    std::string out(key);
    if (level != 2 && level != 3) return out;
    CharTables::Init();
    for (char& ch : out) {
        const auto c = static_cast<uint8_t>(ch);
        const bool transcribed = CharTables::Expansion[c] != 0 && CharTables::UmlautPartner[c] != c;
        // Level 3 replaces every character, level 2 spares those with both an expansion and a
        // different umlaut partner.
        if (level == 3 || !transcribed) ch = static_cast<char>(CharTables::KeyPlain[c]);
    }
    return out;
}

int FeatureLevelOfKind(int kind, bool flag) {
    switch (kind) {
        case 1: return flag ? 1 : 0;
        case 2: return flag ? 2 : 3;
        default: return 0;
    }
}

// Strictness 0 gives all four bits (15), 1 gives 13, 2 gives 9, and any other value leaves the
// inside class alone (1).
uint32_t ClassesOfStrictness(int strictness) {
    uint32_t classes = 1u << kClassInside;
    if (strictness == 0) classes |= 1u << kClassNameStart;
    if (strictness >= 0 && strictness <= 1) classes |= 1u << kClassWordEnd;
    if (strictness >= 0 && strictness <= 2) classes |= 1u << kClassWordStart;
    return classes;
}
