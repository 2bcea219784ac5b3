#pragma once
// A small "Cities" / "CStreets" pair of name search indexes with several blocks and a prefix
// tree each, for the address search tests and the demo data.
#include <string>
#include <vector>

#include "tests/support/writers/NameIndexWriter.h"

namespace testsupport {

struct SampleNameIndex {
    std::wstring baseName;  // "Cities" or "CStreets"
    std::vector<NameIndexRecord> records;
    NameIndexOptions options;
    NameIndexFiles files;  // with the prefix tree
};

// About 240 city names in three blocks (ids 1 to 3): first attribute the block's region,
// second 10 (town) or 11 (district), third a postal district 0 to 4 (0: none).
SampleNameIndex BuildSampleCities();
// About 320 street names in four blocks (ids 101 to 104) with the same attributes.
SampleNameIndex BuildSampleStreets();

}  // namespace testsupport
