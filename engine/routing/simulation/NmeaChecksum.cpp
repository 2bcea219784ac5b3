/*
 * XORs bytes by position without looking for the delimiters; a sentence under three bytes gets the
 * sum 00.
 */
#include "engine/routing/simulation/NmeaChecksum.h"

#include <cstdint>
#include <cstdio>

void AppendNmeaChecksumAndEnd(std::string& sentence) {
    uint8_t sum = 0;
    for (size_t i = 1; i + 1 < sentence.size(); ++i) sum ^= static_cast<uint8_t>(sentence[i]);
    char text[8];
    std::snprintf(text, sizeof text, "%02X\r\n", static_cast<unsigned>(sum));
    sentence += text;
}
