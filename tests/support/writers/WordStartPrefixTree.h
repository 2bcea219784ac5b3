#pragma once
// The prefix tree of a name index's records as the name search walks it: each name under kind
// 0 and, from every later word start on, under kind 1, with one combination per kind and
// attribute triple.
#include <cstdint>
#include <vector>

#include "tests/support/writers/NameIndexWriter.h"

namespace testsupport {

std::vector<uint8_t> WordStartPrefixTree(const std::vector<NameIndexRecord>& records);

}  // namespace testsupport
