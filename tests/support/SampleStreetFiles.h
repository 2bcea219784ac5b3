#pragma once
// A small, complete set of street files for one map folder, built with the street file
// writers: three streets in two areas, two of them crossing, house numbers on the first.
//   areas: 1 -> cities {10}, 2 -> cities {20, 21}
//   street 0: areas 1 and 2, crosses street 1 at (5000, 6000), and at (5001, 6000) seen from
//             street 1 only; odd numbers 1-9 in area 1, even 2-8 in area 2
//   street 1: area 2, crosses street 0
//   street 2: no lists at all
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// File name (relative to the map folder) and bytes.
std::vector<std::pair<std::wstring, std::vector<uint8_t>>> SampleStreetFiles();

}  // namespace testsupport
