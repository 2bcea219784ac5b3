#pragma once
// The logbook's trip text file: lines of tab-separated fields as UTF-16LE units without a
// byte-order mark, each line ended by a line feed.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

std::vector<uint8_t> TripTextBytes(const std::vector<std::vector<std::wstring>>& rows);

}  // namespace testsupport
