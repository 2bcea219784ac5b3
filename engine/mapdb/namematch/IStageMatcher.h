#pragma once
// One strictness stage of the name search: compares a candidate with the search text for
// the kinds of comparison (groups) 0 to g and reports, per group, the best position
// (0 strictest to 2) at which it matched, or kNoMatch. The stage matchers themselves come
// from the route subsystem, which registers its factory at start-up.
#include <string_view>

#include "engine/mapdb/namematch/Forward.h"

class IStageMatcher {
public:
    static constexpr int kNoMatch = 4;

    virtual ~IStageMatcher() = default;
    // Returns group's position; lower[k] receives that of group k < group. highlight and
    // next are the caller's sets (either may be null).
    virtual int MatchGroup(int group, std::string_view candidate, int lower[3], NextLetterSet* next,
                           NextLetterSet* highlight) = 0;
};

class IStageMatcherFactory {
public:
    virtual ~IStageMatcherFactory() = default;
    // Stage 0 to 3; null when the stage cannot be made.
    virtual IStageMatcherPtr Create(std::string_view text, int stage) = 0;
    virtual IStageMatcherPtr Create(std::wstring_view text, int stage) = 0;
};

// The registered factory stays the caller's; null restores the built-in one.
void SetStageMatcherFactory(IStageMatcherFactory* factory);
IStageMatcherFactory& GetStageMatcherFactory();
