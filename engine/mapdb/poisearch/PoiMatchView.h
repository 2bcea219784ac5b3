#pragma once
// Evaluates POI results against the query's name text, level by level, keeping each
// result's level in its match-state word so that a refined text re-evaluates only what it
// must.
#include <memory>
#include <vector>

#include "engine/mapdb/namematch/Forward.h"
#include "engine/mapdb/poisearch/Forward.h"
#include "engine/mapdb/poisearch/PoiResult.h"

class PoiMatchView {
public:
    PoiMatchView();
    ~PoiMatchView();
    PoiMatchView(const PoiMatchView&) = delete;
    PoiMatchView& operator=(const PoiMatchView&) = delete;

    // nextLetters (cleared here) gathers the letters the results allow next; may be null.
    void Init(const PoiQuery& query, NextLetterSet* nextLetters);
    // Only with a next-letter set.
    void EvaluateAll(std::vector<PoiResult>& results);
    // The result's level, or -1 when it does not match inside the window.
    int Evaluate(PoiResult& result, NextLetterSet* details);

    int LevelCount() const;
    void SetWindow(int first, int end);

private:
    const PoiQuery* query_ = nullptr;
    NextLetterSet* nextLetters_ = nullptr;
    std::unique_ptr<NameMatcher> matcher_;
    int windowFirst_ = 0;
    int windowEnd_ = 0;
};
