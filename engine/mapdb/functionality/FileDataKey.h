#pragma once
// The identity key of a data file: the first four bytes (little-endian) of the SHA-1 digest
// of its first bytes, read in 512-byte pieces while no more than `limit` bytes have been
// read. 0 becomes 1 and 0xFFFFFFFF becomes 0xFFFFFFFE; 0 itself means "no file".
#include <cstdint>

class IDataFile;

uint32_t FileDataKey(IDataFile& file, uint32_t limit);
