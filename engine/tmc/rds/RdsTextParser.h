#pragma once
// Splits RDS text into groups: a group is a run of exactly 16 hexadecimal digits (either
// case) between other characters. A shorter or longer run is dropped whole; a run is
// complete only once the character after it arrives, so runs may span calls.
#include <cstdint>

#include "engine/tmc/rds/RdsGroup.h"

class RdsTextParser {
public:
    // Takes one character; true when it ended a whole group, which is then in `group`.
    bool Put(uint8_t character, RdsGroup& group);
    void Reset();

private:
    uint64_t digits_ = 0;  // the run so far, first digit most significant
    uint32_t count_ = 0;   // digits held, at most 16
    bool overlong_ = false;
};
