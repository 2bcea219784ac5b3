#pragma once
// One signpost record of an element: the element it points to, a second value of the
// map's (0 where the layout has none), a short text (items joined by ";"), an extra text
// (items joined by "/") and the destination text.
#include <cstdint>
#include <string>

struct SignpostEntry {
    int32_t toId = 0;
    int32_t auxValue = 0;
    std::wstring shortText;  // at most 10 characters
    std::wstring extraText;  // at most 10 characters
    std::wstring text;
};
