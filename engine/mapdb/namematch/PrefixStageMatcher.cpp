/*
 * Rates a candidate with the prefix comparison of one stage, either at its start or at its best
 * word start, and supplies the factory used while no other is registered. MatchGroup builds on
 * AtStart and AtWordStart; a smaller result is a better one.
 */
#include "engine/mapdb/namematch/PrefixStageMatcher.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace {

std::atomic<IStageMatcherFactory*> registeredFactory{nullptr};

}  // namespace

int PrefixStageMatcher::AtStart(std::string_view candidate, NextLetterSet* next) const {
    int length = 0;
    return NameKey8::MatchStage(stage_, candidate, key_.Key(), length, next, false);
}

int PrefixStageMatcher::AtWordStart(std::string_view candidate, NextLetterSet* next) const {
    int best = kNoMatch;
    for (size_t i = 0; i < candidate.size(); ++i) {
        // Only a blank starts a new word here: "New York" is tried at 0 and 4. An empty candidate
        // has no position to try and gives kNoMatch.
        if (i != 0 && candidate[i - 1] != ' ') continue;
        best = std::min(best, AtStart(candidate.substr(i), next));
    }
    return best;
}

int PrefixStageMatcher::MatchGroup(int group, std::string_view candidate, int lower[3], NextLetterSet* next,
                                   NextLetterSet* /*highlight*/) {
    if (group < 0 || group > 3) return kNoMatch;
    const int start = AtStart(candidate, next);
    const int word = group >= 1 ? AtWordStart(candidate, next) : kNoMatch;
    // Groups 1 to 3 share the word start result, so for group 3 lower[1] and lower[2] are equal.
    // Entries from group upward are left untouched.
    for (int k = 0; k < group; ++k) lower[k] = k == 0 ? start : word;
    return group == 0 ? start : word;
}

IStageMatcherPtr PrefixStageMatcherFactory::Create(std::string_view text, int stage) {
    NameKey8 key;
    key.FromText(text);
    // Null when memory runs out.
    return IStageMatcherPtr(new (std::nothrow) PrefixStageMatcher(std::move(key), stage));
}

IStageMatcherPtr PrefixStageMatcherFactory::Create(std::wstring_view text, int stage) {
    return IStageMatcherPtr(new (std::nothrow) PrefixStageMatcher(MakeSearchKey8(text), stage));
}

// The pointer is stored without ownership, so the factory must live as long as it is registered.
// Null brings the built-in one back.
void SetStageMatcherFactory(IStageMatcherFactory* factory) { registeredFactory.store(factory); }

IStageMatcherFactory& GetStageMatcherFactory() {
    static PrefixStageMatcherFactory builtIn;
    IStageMatcherFactory* factory = registeredFactory.load();
    return factory != nullptr ? *factory : builtIn;
}
