#pragma once
// How a search key becomes the n-gram features that the index bitmaps are tested with: the
// four position classes of a key's n-grams, the lookup level of a matcher stage's kind and
// the classes a stage's strictness requires.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Inside words, start of the name, end of a word, start of a word.
enum NgramClass : int { kClassInside = 0, kClassNameStart = 1, kClassWordEnd = 2, kClassWordStart = 3 };
constexpr int kNgramClasses = 4;
constexpr int kKeyKinds = 3;

struct KeyNgram {
    int ngramClass = kClassInside;
    uint8_t length = 0;  // 1 unigram, 2 bigram, 3 trigram
    uint8_t c[3] = {};
};

// Every n-gram of the key with its class, in key order (a key ends at its first 0).
void ForEachKeyNgram(std::string_view key, const std::function<void(const KeyNgram&)>& visit);

// Lookup level of the features for a stage kind (0 to 2); 0 for any other kind.
int FeatureLevelOfKind(int kind, bool flag);

// The key whose n-grams are looked up at a feature level. The accent-free levels (2 and 3)
// index every name also without its accents, so a typed accent is looked up without it
// too; level 2 keeps umlauts and sharp s, which its transcribed spellings cover.
std::string KeyAtFeatureLevel(std::string_view key, int level);

// Bit c set when a stage of this strictness requires class c.
uint32_t ClassesOfStrictness(int strictness);
