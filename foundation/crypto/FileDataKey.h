#pragma once
// A 32-bit data key from the SHA-1 of a file's first bytes.
#include <cstdint>

class IDataFile;

// 0 when there is no file or it is not open. Else the digest of the bytes from the file's
// current position, read in pieces of 512 bytes until a piece comes back short or, with
// a limit (0: none), until more than the limit has been read; the key is the digest's
// first 4 bytes little-endian, with 0 made 1 and 0xFFFFFFFF made 0xFFFFFFFE so that
// neither marker value comes out of a real file.
uint32_t FileDataKey(IDataFile* file, uint32_t limit);
