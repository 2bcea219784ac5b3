#pragma once
// The stage test of one strictness level: true when the candidate equals the folded key or
// ends inside it under the level's comparison.
#include <string>
#include <string_view>

#include "engine/mapdb/namematch/IStageTest.h"

template <int Level>
class StageTest final : public IStageTest {
public:
    // key is already folded.
    explicit StageTest(std::string key) : key_(std::move(key)) {}
    bool Test(std::string_view candidate, ByteBitSet* next) override;

private:
    std::string key_;
};

extern template class StageTest<0>;
extern template class StageTest<1>;
extern template class StageTest<2>;
extern template class StageTest<3>;
