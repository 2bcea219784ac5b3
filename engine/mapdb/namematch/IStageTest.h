#pragma once
// A yes-or-no form of a stage matcher: does the candidate equal the key, or end inside it?
// Walking a tree of name prefixes, it tells whether to go deeper.
#include <string_view>

#include "engine/mapdb/namematch/Forward.h"

class IStageTest {
public:
    // Characters that may follow the key are added to next (may be null); a candidate whose
    // data is null gives false.
    virtual bool Test(std::string_view candidate, ByteBitSet* next) = 0;
    virtual ~IStageTest() = default;
};
