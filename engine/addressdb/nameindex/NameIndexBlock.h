#pragma once
// One block of a name search index: a record range with its own bitmaps.
#include <cstdint>

struct NameIndexBlock {
    uint32_t id = 0;
    uint32_t firstRecord = 0;
    uint32_t endRecord = 0;
    uint32_t firstPriority = 0;
    uint32_t endPriority = 0;
    // Derived at open.
    uint32_t bitmapWords = 0;
    uint32_t vectorStart = 0;  // start within a column vector of all blocks
    uint32_t firstPage = 0;    // within the column area
};

// Where one column of one slice of a block lies in the index file.
struct ColumnPosition {
    uint32_t page = 0;
    uint32_t word = 0;
    uint32_t words = 0;
};

// Where one group lies in the data files.
struct GroupPosition {
    uint32_t dataFile = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
};
