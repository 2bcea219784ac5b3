#pragma once
// The scored stage matcher of one strictness level (0 plain, 1 German transcriptions,
// 2 transcriptions and accents loosely, 3 accents ignored). The key is folded and split
// once; every comparison runs on fixed arrays inside the matcher, with no allocation per
// candidate. The word searches cut candidates to 256 characters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mapdb/namematch/IStageMatcher.h"
#include "engine/mapdb/namematch/StagePrimitive.h"

template <int Level>
class StageMatcher final : public IStageMatcher {
public:
    // key is already folded.
    explicit StageMatcher(std::string key);

    int MatchPrefix(std::string_view candidate, ByteBitSet* highlight, ByteBitSet* next) override;
    int MatchWordStart(std::string_view candidate, int& prefix, ByteBitSet* highlight, ByteBitSet* next) override;
    int MatchWordsAtWordStarts(std::string_view candidate, int& prefix, int& keyAtWordStart, ByteBitSet* highlight,
                               ByteBitSet* next) override;
    int MatchWordsAnywhere(std::string_view candidate, int& prefix, int& keyAtWordStart, int& wordsAtWordStarts,
                           ByteBitSet* highlight, ByteBitSet* next) override;

private:
    static constexpr int kMaxCandidate = 256;
    // Word placements multiply with every key word: a key of many short words against a
    // long repetitive name would never end. The search stops after this many comparisons
    // with the best qualities found so far.
    static constexpr int32_t kWordSearchBudget = 100000;
    // Which match the highlight shows; a better kind is never replaced by a worse one.
    enum HighlightState : int32_t {
        kWholeKey = 0,
        kKeyAtWordStart = 1,
        kWordsAtWordStarts = 2,
        kAnyArrangement = 3,
        kNothingYet = 5,
    };

    void SearchWords(std::string_view candidate, bool onlyAtWordStarts, int& prefix, ByteBitSet* highlight,
                     ByteBitSet* next);
    int EndWordSearch(int result);
    void WordStep(size_t word, int running, bool previousAtStart, bool onlyAtWordStarts);
    bool IsWordStartInBuffer(int32_t pos) const;
    int32_t SkipMatchedWords(int32_t pos) const;
    void RebuildHighlight();
    void Mark(int32_t from, int count);

    std::string key_;
    std::string keyFromFirstWord_;
    std::vector<std::string> words_;
    int32_t candidateLength_ = 0;
    std::array<char, kMaxCandidate + 1> buffer_{};
    std::array<int32_t, kMaxCandidate> wordLengths_{};
    int32_t bestKeyAtWordStart_ = kNoMatch;
    int32_t bestWordsAtWordStarts_ = kNoMatch;
    int32_t bestAnyArrangement_ = kNoMatch;
    ByteBitSet* highlight_ = nullptr;
    ByteBitSet* next_ = nullptr;
    int32_t state_ = kNothingYet;
    int32_t budget_ = 0;
};

extern template class StageMatcher<0>;
extern template class StageMatcher<1>;
extern template class StageMatcher<2>;
extern template class StageMatcher<3>;
