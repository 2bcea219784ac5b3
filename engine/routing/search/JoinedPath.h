#pragma once
// The path behind a node past a meeting of the two searches: the links by which the route
// entered the destination side's nodes, newest first, then the start side's predecessor
// chain. A restricted link cursor reads it to apply manoeuvres that reach over the meeting.
#include <array>
#include <cstdint>

#include "engine/mapdb/network/PathSource.h"
#include "engine/routing/search/LabelCursor.h"

class JoinedPath final : public PathSource {
public:
    static constexpr int kMaxLinks = 16;

    // tail stands on the node where the start side's path ends.
    explicit JoinedPath(LabelCursor* tail) : tail_(tail) {}

    void Push(uint16_t linkIndex) {
        if (count_ < kMaxLinks) links_[count_++] = linkIndex;
    }

    void Advance() override {
        if (at_ < count_) {
            ++at_;
        } else if (tail_ != nullptr) {
            tail_->Advance();
        }
    }
    bool IsValid() const override { return at_ < count_ || (tail_ != nullptr && tail_->IsValid()); }
    void Reset() override {
        at_ = 0;
        if (tail_ != nullptr) tail_->Reset();
    }
    uint16_t CurrentLinkIndex() const override {
        return at_ < count_ ? links_[at_] : (tail_ != nullptr ? tail_->CurrentLinkIndex() : uint16_t{0});
    }
    // Only backward searches keep continuations; this path is read forward.
    RestrictionMap& GetRestrictionMap() override { return unused_; }

private:
    std::array<uint16_t, kMaxLinks> links_{};
    int count_ = 0;
    int at_ = 0;
    LabelCursor* tail_;
    RestrictionMap unused_;
};
