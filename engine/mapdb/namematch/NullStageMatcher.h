/*
 * Answers every kind of comparison with kNoMatch. The calls for the wider groups also write
 * kNoMatch into the results of the narrower ones, so a caller that reads those outputs finds no
 * match there either, whatever the variables held before.
 */
#pragma once
// The matcher of a level outside 0 to 3: nothing matches, and the sets stay as they are.
#include "engine/mapdb/namematch/IStageMatcher.h"

class NullStageMatcher final : public IStageMatcher {
public:
    int MatchPrefix(std::string_view, ByteBitSet*, ByteBitSet*) override { return kNoMatch; }
    int MatchWordStart(std::string_view, int& prefix, ByteBitSet*, ByteBitSet*) override {
        prefix = kNoMatch;
        return kNoMatch;
    }
    int MatchWordsAtWordStarts(std::string_view, int& prefix, int& keyAtWordStart, ByteBitSet*,
                               ByteBitSet*) override {
        prefix = keyAtWordStart = kNoMatch;
        return kNoMatch;
    }
    int MatchWordsAnywhere(std::string_view, int& prefix, int& keyAtWordStart, int& wordsAtWordStarts, ByteBitSet*,
                           ByteBitSet*) override {
        prefix = keyAtWordStart = wordsAtWordStarts = kNoMatch;
        return kNoMatch;
    }
};
