#pragma once
// The two text families a parser format can describe.
#include <cstdint>

enum class ParserFormatType : uint8_t {
    Nmea = 0,  // NMEA 0183: coordinates as ddmm.mmmm with hemisphere letters
    Ifos = 1,  // plain decimal degrees, time as hh:mm:ss.s
};
