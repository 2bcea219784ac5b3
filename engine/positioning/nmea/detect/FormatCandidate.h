#pragma once
// One format the detector tries on the receiver's bytes.
#include <cstdint>

#include "engine/positioning/nmea/ParserFormat.h"
#include "foundation/pointers/CountedPtr.h"

struct FormatCandidate {
    CountedPtr<ParserFormat> format;
    int32_t index = 0;  // place in the detector's list
    bool prefer = false;
};
