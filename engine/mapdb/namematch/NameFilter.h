#pragma once
// Tests names against a filter text with one name matcher, the stages enabled by a stage
// mask.
#include <memory>
#include <string>
#include <string_view>

#include "engine/mapdb/namematch/Forward.h"

class NameMatcher;
class NextLetterSet;

class NameFilter {
public:
    // A null text is the empty text.
    NameFilter(const wchar_t* text, int mode);
    virtual ~NameFilter();
    NameFilter(const NameFilter&) = delete;
    NameFilter& operator=(const NameFilter&) = delete;

    // False for a null candidate. The candidate is matched in the device's code page;
    // context gathers what the matcher reports for it.
    [[nodiscard]] bool Matches(const wchar_t* candidate, NextLetterSet* context) const;
    // The matcher's score of the candidate (-1 for none, or when memory is short); a match
    // scores below GetStageCount().
    int Score(const wchar_t* candidate, NextLetterSet* context) const;
    // The score of a candidate already in the device's code page; highlight, when given,
    // receives the candidate positions that matched.
    int ScoreBytes(std::string_view candidate, NextLetterSet* context, NextLetterSet* highlight) const;
    int GetStageCount() const;

private:
    std::unique_ptr<NameMatcher> matcher_;
};
