#pragma once
// The test of a level outside 0 to 3: always false.
#include "engine/mapdb/namematch/IStageTest.h"

class NullStageTest final : public IStageTest {
public:
    bool Test(std::string_view, ByteBitSet*) override { return false; }
};
