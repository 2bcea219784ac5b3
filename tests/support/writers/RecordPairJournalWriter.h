#pragma once
// The logbook's record-pair journal: the signed file's and the trip text's sizes before the
// pair, each 64-bit little-endian, then the trip text's path as UTF-16LE units.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

std::vector<uint8_t> RecordPairJournalBytes(uint64_t signedSize, uint64_t textSize, const std::wstring& textPath);

}  // namespace testsupport
