#pragma once
// The built-in stage matcher, used until the route subsystem registers its own: group 0
// matches the search key at the candidate's start, the higher groups at any word start,
// each with the prefix matcher of its stage.
#include <string>

#include "engine/mapdb/namematch/IStageMatcher.h"
#include "engine/mapdb/namematch/NameKey8.h"

class PrefixStageMatcher : public IStageMatcher {
public:
    PrefixStageMatcher(NameKey8 key, int stage) : key_(std::move(key)), stage_(stage) {}
    int MatchGroup(int group, std::string_view candidate, int lower[3], NextLetterSet* next,
                   NextLetterSet* highlight) override;

private:
    int AtStart(std::string_view candidate, NextLetterSet* next) const;
    int AtWordStart(std::string_view candidate, NextLetterSet* next) const;

    NameKey8 key_;
    int stage_;
};

class PrefixStageMatcherFactory : public IStageMatcherFactory {
public:
    IStageMatcherPtr Create(std::string_view text, int stage) override;
    IStageMatcherPtr Create(std::wstring_view text, int stage) override;
};
