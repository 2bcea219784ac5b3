#pragma once
// House numbers of an element from "HouseNumbers.fsr": one 20-byte record per pair of
// numbers, the schemes of the last record standing.
#include <cstdint>

class FsrFile;
struct HouseNumberRecord;

// False (out cleared) when the element has no record or a side fails the span test.
[[nodiscard]] bool ReadFsrHouseNumbers(const FsrFile& file, int32_t elementId, HouseNumberRecord& out,
                                       uint32_t maxSpan);
