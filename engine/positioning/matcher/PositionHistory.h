#pragma once
// The last 100 positions given to the matcher, matched or not, in a ring of slots that
// exist from construction, plus the newest position matched without dead reckoning.
#include <cstdint>
#include <vector>

#include "engine/positioning/matcher/MatchedPosition.h"

class PositionHistory {
public:
    static constexpr int kSlots = 100;
    // km/h above which an entry's course counts towards a heading change.
    static constexpr int kMovingSpeed = 3;

    PositionHistory() : entries_(kSlots) {}

    void Push(const MatchedPosition& entry);
    // Latest moves the reading cursor to the newest entry, Previous one step older; both
    // fail once the ring has been walked.
    [[nodiscard]] bool Latest(MatchedPosition& out);
    [[nodiscard]] bool Previous(MatchedPosition& out);

    [[nodiscard]] bool LatestMatched(MatchedPosition& out) const;
    [[nodiscard]] bool LastMatchedWithSegment(MatchedPosition& out) const;
    // The newest count matched entries with a candidate all lie on a map piece.
    bool LatestOnRoad(int count) const;
    // The course of the newest moving matched entry, -1 when none, 0 when an unmatched
    // entry comes first; sum gets the course change over count moving entries.
    int HeadingChange(int count, int& sum) const;
    // The newest count matched entries with a candidate lie within maxDistance of a piece.
    bool AllNearRoad(int count, float maxDistance) const;
    bool AnyFasterThan(int speed) const;
    // Replaces the candidate's speed by the one from the newest matched entry to it; false
    // when less than a second lies between them.
    [[nodiscard]] bool RecalculateSpeed(const MatchedPosition& cur, MatchCandidate& candidate) const;
    // Forgets the entries but keeps the slots and the last match.
    void Clear();

    int GetCount() const { return count_; }
    const MatchedPosition& GetLastMatched() const { return lastMatched_; }

private:
    // Slot indices from the newest entry back to the oldest, in the order Previous takes.
    template <class Visit>
    void FromNewest(Visit&& visit) const;

    std::vector<MatchedPosition> entries_;
    int count_ = 0;
    int last_ = -1;
    int cursor_ = 0;
    MatchedPosition lastMatched_;
};
