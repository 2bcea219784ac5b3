#pragma once
// Guidance parameters handed to the advice generator. The holder reads only the language
// code and the two archive flags; the rest belongs to the guidance.
#include <cstdint>

struct AdviceParams {
    int32_t first = 0;
    int32_t languageCode = 0;
    int32_t third = 0;
    uint8_t fse = 0;   // the "_FSE" advice archive
    uint8_t foot = 0;  // the "_FOOT" advice archive
};
