#pragma once
// One small map folder for the address searches: "Cities" (one block) and "CStreets" (blocks
// 0x0102 and 0x0203) name indexes with prefix trees, and the sample street files, whose
// street records 0 to 2 are the first streets of block 0x0102 and whose city numbers 10, 20
// and 21 are city records.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/writers/NameIndexWriter.h"
#include "tests/support/writers/WordStartPrefixTree.h"

namespace testsupport {

// A record; third 0 is a name without a third attribute.
NameIndexRecord AddressRecord(const std::string& name, uint8_t first, uint8_t second, uint8_t third, uint32_t value);

// Options the address searches expect of an index: name starts are word starts too, and pair
// tables at every level.
NameIndexOptions AddressIndexOptions();

struct AddressSearchFiles {
    std::vector<NameIndexRecord> cities;
    std::vector<NameIndexRecord> streets;
    // File name relative to the map folder, and bytes.
    std::vector<std::pair<std::wstring, std::vector<uint8_t>>> files;
};

AddressSearchFiles BuildAddressSearchFiles();

}  // namespace testsupport
