#pragma once
// Closes an NMEA sentence: the XOR of its bytes between the leading "$" and the "*" that
// ends it so far, as two upper-case hexadecimal digits, then CR LF.
#include <string>

void AppendNmeaChecksumAndEnd(std::string& sentence);
