/*
 * Expands a strictness mask into a list of entries and rates a name by the first entry it
 * satisfies. Each constructor stores the mask and the flag, then Build runs SetUp before it makes
 * a matcher for each enabled stage. SetRange picks the one stage that Match consults; it is the
 * stage of some entry in the range, so a change of range needs no new matchers.
 */
#include "engine/mapdb/namematch/NameMatcher.h"

#include <algorithm>

namespace {

// Without the flag the middle strictness of every group is not offered.
constexpr int kMiddlePositions = 0x492;
constexpr int kGroupCount = 4;
constexpr int kNoMatch = IStageMatcher::kNoMatch;

}  // namespace

template <class Make>
void NameMatcher::Build(IStageMatcherFactory* factory, Make make) {
    SetUp();
    IStageMatcherFactory& f = factory != nullptr ? *factory : GetStageMatcherFactory();
    for (int s = 0; s < kGroupCount; ++s) {
        // Stages that are not enabled keep a null matcher, and Match tests for null before it uses
        // one.
        if (stageEnabled_[s]) stageMatchers_[s] = make(f, s);
    }
}

NameMatcher::NameMatcher(std::wstring_view text, int mode, bool flag, IStageMatcherFactory* factory)
    : mode_(mode), flag_(flag) {
    Build(factory, [text](IStageMatcherFactory& f, int s) { return f.Create(text, s); });
}

NameMatcher::NameMatcher(std::string_view text, int mode, bool flag, IStageMatcherFactory* factory)
    : mode_(mode), flag_(flag) {
    Build(factory, [text](IStageMatcherFactory& f, int s) { return f.Create(text, s); });
}

NameMatcher::NameMatcher(int32_t number, int mode, bool flag, IStageMatcherFactory* factory)
    : mode_(mode), flag_(flag) {
    Build(factory, [number](IStageMatcherFactory& f, int s) { return f.CreateFromNumber(number, s); });
}

NameMatcher::NameMatcher(const NameKey8* key, int mode, bool flag, IStageMatcherFactory* factory)
    : mode_(mode), flag_(flag) {
    Build(factory, [key](IStageMatcherFactory& f, int s) { return f.CreateFromKey(key, s); });
}

int NameMatcher::StageOfLevel(int level) const {
    if (level < 0 || level > 2) return kNoStage;
    if (flag_) return level;
    // Level 1 does not arise without the flag, because SetUp clears the middle bits first.
    return level == 2 ? 3 : 0;
}

void NameMatcher::SetUp() {
    // GetMode returns this reduced mask: without the flag 7 becomes 5.
    if (!flag_) mode_ &= ~kMiddlePositions;
    stageEnabled_.fill(false);
    count_ = 0;
    int level = 0;
    for (int i = 0; i < kMaxEntries; ++i) {
        const int position = i % 3;
        // The level also rises over positions skipped since the last entry: mask 8 gives one entry
        // of group 1, position 0, but level 2, as bits 0 to 2 were passed over.
        level = std::max(level, position);
        if ((mode_ & (1 << i)) == 0) continue;
        entryMask_[count_] = 1 << i;
        entryLevel_[count_] = level;
        entryPosition_[count_] = position;
        entryGroup_[count_] = i / 3;
        const int stage = StageOfLevel(level);
        if (stage != kNoStage) stageEnabled_[stage] = true;
        ++count_;
        level = 0;
    }
    SetRange(0, count_);
}

void NameMatcher::SetRange(int first, int end) {
    rangeFirst_ = first;
    rangeEnd_ = std::min(end, count_);
    if (rangeFirst_ >= rangeEnd_ || rangeFirst_ < 0) {
        stage_ = kNoStage;
        return;
    }
    int highest = 0;
    // The loosest entry decides the stage for the whole range.
    for (int i = rangeFirst_; i < rangeEnd_; ++i) highest = std::max(highest, entryLevel_[i]);
    stage_ = StageOfLevel(highest);
}

int NameMatcher::Match(std::string_view candidate, NextLetterSet* next, NextLetterSet* highlight) const {
    if (rangeFirst_ >= rangeEnd_ || rangeFirst_ < 0) return -1;
    int r[kGroupCount] = {kNoMatch, kNoMatch, kNoMatch, kNoMatch};
    // One call is enough, since the comparison of the last entry's group also reports the results
    // of the groups before it.
    const int g = entryGroup_[rangeEnd_ - 1];
    if (stage_ != kNoStage && stageMatchers_[stage_]) {
        IStageMatcher& m = *stageMatchers_[stage_];
        switch (g) {
            case 0: r[0] = m.MatchPrefix(candidate, highlight, next); break;
            case 1: r[1] = m.MatchWordStart(candidate, r[0], highlight, next); break;
            case 2: r[2] = m.MatchWordsAtWordStarts(candidate, r[0], r[1], highlight, next); break;
            default: r[3] = m.MatchWordsAnywhere(candidate, r[0], r[1], r[2], highlight, next); break;
        }
    }
    // 5 lies above every group, so without a result the second test of the last loop cannot
    // succeed.
    int best = 5;
    for (int k = 0; k < kGroupCount; ++k) {
        if (r[k] != kNoMatch) {
            best = k;
            break;
        }
    }
    for (int i = 0; i < rangeEnd_; ++i) {
        // A hit in an earlier group satisfies any entry of a later one. With mask 33 and r[0] = 2,
        // entry 0 fails (2 > 0), but entry 1 is in group 1 and best is 0, so the score is 1.
        if (r[entryGroup_[i]] <= entryPosition_[i] || best < entryGroup_[i]) return i;
    }
    return -1;
}
