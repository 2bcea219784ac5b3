#pragma once
// An advice list over given advices, walked forwards; clones walk on their own. Past the
// last advice Current gives null.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/mapdb/advice/IAdviceGenerator.h"

namespace testsupport {

class FakeAdviceList final : public IAdviceList {
public:
    explicit FakeAdviceList(std::vector<std::shared_ptr<IAdvice>> advices) : advices_(std::move(advices)) {}
    bool Next() override { return ++index_ < advices_.size(); }
    void Current(std::shared_ptr<IAdvice>& out) override { out = IsValid() ? advices_[index_] : nullptr; }
    bool IsValid() override { return index_ < advices_.size(); }
    void Clone(std::shared_ptr<IAdviceList>& out) override {
        auto clone = std::make_shared<FakeAdviceList>(advices_);
        clone->index_ = index_;
        out = clone;
    }

private:
    std::vector<std::shared_ptr<IAdvice>> advices_;
    size_t index_ = 0;
};

}  // namespace testsupport
