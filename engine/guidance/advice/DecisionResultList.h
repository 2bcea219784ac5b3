#pragma once
// The decision result of every walked junction that has a decision module, indexed by the
// generator's item index: the module name, its condition values, a text and the analyser's
// item code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guidance/Forward.h"

struct DecisionResult {
    std::wstring module;
    // Condition name to value.
    GuidanceTextMap conditions;
    std::wstring text;
    // The analyser's destination code, or -1.
    int32_t itemCode = -1;
};

class DecisionResultList {
public:
    DecisionResultList() = default;
    DecisionResultList(const DecisionResultList&) = default;
    DecisionResultList& operator=(const DecisionResultList&) = default;
    DecisionResultList(DecisionResultList&&) noexcept = default;
    DecisionResultList& operator=(DecisionResultList&&) noexcept = default;
    virtual ~DecisionResultList() = default;

    void Append(const DecisionResult& result) { results_.push_back(result); }
    void Clear() { results_.clear(); }
    size_t Size() const { return results_.size(); }
    // Null for an index outside the list.
    const DecisionResult* At(size_t index) const { return index < results_.size() ? &results_[index] : nullptr; }

private:
    std::vector<DecisionResult> results_;
};
