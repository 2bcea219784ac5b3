#pragma once
// How guidance advices are generated for a route. The routing component fills it, the
// onboard server hands it to its advisor; the advice generator holder reads only the
// language code and the two archive flags, the rest belongs to the guidance.
#include <cstdint>

struct AdviceParams {
    int32_t mode = 0;
    int32_t languageCode = 0;  // index in the application's language list
    // 0-5: 0/1 car, 2/3 vehicle type 9, 4/5 pedestrian; the odd value with the
    // alternative mode of the application's functionality.
    int32_t routeProfile = 0;
    uint8_t fse = 0;   // the "_FSE" advice archive
    uint8_t foot = 0;  // the "_FOOT" advice archive; wins over fse
    int32_t generatorArgs[3] = {0, 0, 0};  // passed on to the advice generator unchanged
};
