#pragma once
// A turn the search prices: the keys of two links and the turn's code.
#include <cstdint>

struct TurnEntry {
    static constexpr uint16_t kNoTurn = 0xFFFF;

    uint16_t fromKey = 0;
    uint16_t toKey = 0;
    uint16_t code = kNoTurn;
};
