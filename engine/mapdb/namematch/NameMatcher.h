#pragma once
// Scores a candidate name against the search text under a stage mask: twelve bits in
// four groups of three, the group being the kind of comparison and the position in it the
// strictness. The score is the index of the first satisfied mask entry, -1 for none;
// callers take a score below GetCount() as a match.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mapdb/namematch/Forward.h"
#include "engine/mapdb/namematch/IStageMatcher.h"

class NameMatcher {
public:
    static constexpr int kMaxEntries = 12;
    static constexpr int kNoStage = 5;

    // The stage matchers come from factory, or from the registered one when null.
    NameMatcher(std::wstring_view text, int mode, bool flag, IStageMatcherFactory* factory = nullptr);
    NameMatcher(std::string_view text, int mode, bool flag, IStageMatcherFactory* factory = nullptr);
    // A number (its decimal text) or a prepared search key (not kept; null is empty).
    NameMatcher(int32_t number, int mode, bool flag, IStageMatcherFactory* factory = nullptr);
    NameMatcher(const NameKey8* key, int mode, bool flag, IStageMatcherFactory* factory = nullptr);

    // Entries taken into account: [first, min(end, count)).
    void SetRange(int first, int end);
    // next gathers the letters candidates allow next, highlight the matched positions.
    int Match(std::string_view candidate, NextLetterSet* next, NextLetterSet* highlight) const;

    int GetMode() const { return mode_; }
    int GetCount() const { return count_; }
    int GetStage() const { return stage_; }
    int GetRangeFirst() const { return rangeFirst_; }
    int GetRangeEnd() const { return rangeEnd_; }
    int GetEntryLevel(int i) const { return entryLevel_[i]; }
    int GetEntryGroup(int i) const { return entryGroup_[i]; }
    int GetEntryPosition(int i) const { return entryPosition_[i]; }
    bool IsStageEnabled(int s) const { return stageEnabled_[s]; }

private:
    void SetUp();
    // Runs the set-up, then makes the matcher of every enabled stage with make(factory, stage).
    template <class Make>
    void Build(IStageMatcherFactory* factory, Make make);
    int StageOfLevel(int level) const;

    int mode_;
    bool flag_;
    int count_ = 0;
    std::array<int, kMaxEntries> entryMask_{};
    std::array<int, kMaxEntries> entryLevel_{};
    std::array<int, kMaxEntries> entryPosition_{};
    std::array<int, kMaxEntries> entryGroup_{};
    int rangeFirst_ = 0;
    int rangeEnd_ = 0;
    int stage_ = kNoStage;
    std::array<IStageMatcherPtr, 4> stageMatchers_;
    std::array<bool, 4> stageEnabled_{};
};
