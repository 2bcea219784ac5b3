#pragma once
// The label records of one calculator, in chunks; a label entry names its open label by the
// pool index so that the entry stays 8 bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routing/search/SearchLabel.h"

class LabelPool {
public:
    static constexpr uint32_t kChunkShift = 10;
    static constexpr uint32_t kChunkSize = 1u << kChunkShift;

    LabelPool() = default;
    LabelPool(const LabelPool&) = delete;
    LabelPool& operator=(const LabelPool&) = delete;

    // A fresh label; null when memory ran out (the search then ends as over budget).
    SearchLabel* Allocate();
    void Free(SearchLabel* label);
    // Null for an index that was never handed out.
    SearchLabel* At(uint32_t index) const;
    uint32_t LiveCount() const { return live_; }

private:
    std::vector<std::unique_ptr<SearchLabel[]>> chunks_;
    std::vector<uint32_t> free_;
    uint32_t used_ = 0;  // indexes handed out so far
    uint32_t live_ = 0;
};
