#pragma once
// One strictness level of the name search. The scored operations compare a candidate with
// the search key and return a quality (0 best, 1, 2; kNoMatch = 4), mark the matched
// candidate positions in the highlight set and add the characters that may follow the key
// to the next set. Either set may be null. A candidate whose data is null is no name:
// every operation gives kNoMatch.
#include <cstdint>
#include <string_view>

#include "engine/mapdb/namematch/Forward.h"

class IStageMatcher {
public:
    static constexpr int kNoMatch = 4;

    // The key as a prefix of the candidate.
    virtual int MatchPrefix(std::string_view candidate, ByteBitSet* highlight, ByteBitSet* next) = 0;
    // The key at the start or at a word start; prefix receives the prefix quality.
    virtual int MatchWordStart(std::string_view candidate, int& prefix, ByteBitSet* highlight, ByteBitSet* next) = 0;
    // Every key word at a word start of the candidate, in any order.
    virtual int MatchWordsAtWordStarts(std::string_view candidate, int& prefix, int& keyAtWordStart,
                                       ByteBitSet* highlight, ByteBitSet* next) = 0;
    // Every key word anywhere in the candidate, in any order.
    virtual int MatchWordsAnywhere(std::string_view candidate, int& prefix, int& keyAtWordStart,
                                   int& wordsAtWordStarts, ByteBitSet* highlight, ByteBitSet* next) = 0;
    virtual ~IStageMatcher() = default;
};

class IStageMatcherFactory {
public:
    virtual ~IStageMatcherFactory() = default;
    // Level 0 to 3; any other level gives the null matcher; null only without memory.
    virtual IStageMatcherPtr Create(std::string_view text, int level) = 0;
    virtual IStageMatcherPtr Create(std::wstring_view text, int level) = 0;
    // The other two sources: a number, matched as its decimal text, and a key that is
    // already folded (null as the empty key). Factories that make text matchers only
    // inherit these.
    virtual IStageMatcherPtr CreateFromNumber(int32_t number, int level);
    virtual IStageMatcherPtr CreateFromKey(const NameKey8* key, int level);
};

// The registered factory stays the caller's; null restores the built-in one, which makes
// the stage matchers of this folder.
void SetStageMatcherFactory(IStageMatcherFactory* factory);
IStageMatcherFactory& GetStageMatcherFactory();
