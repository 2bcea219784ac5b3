#pragma once
// One signpost record of an element.
#include <cstdint>
#include <string>

struct SignpostEntry {
    int32_t a = 0;
    int32_t b = 0;
    std::wstring text1;  // at most 10 characters
    std::wstring text2;  // at most 10 characters
    std::wstring text;
};
