#pragma once
// One part of a name: its text and kind (the segment's kind byte, plus 100 for the first
// segment).
#include <cstdint>
#include <string>

struct NamePart {
    std::wstring text;
    int16_t kind = 0;
};
