#pragma once
// Writes paged data files: 32 KB pages holding packed value lists (a header byte with
// the widths and the kind, the first value, the differences, all little-endian).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

// widths in bytes, 1 to 4; kind 4 centred, 8 chained (any other value is written as given).
std::vector<uint8_t> PackedList(uint8_t kind, uint32_t first, const std::vector<uint32_t>& differences,
                                int firstWidth = 1, int differenceWidth = 1);

class PagedDataWriter {
public:
    static constexpr size_t kPageSize = 32768;

    // Appends bytes at the current end; returns their file offset.
    size_t Add(const std::vector<uint8_t>& bytes);
    // Zeros up to the next page start (nothing when at one).
    PagedDataWriter& PadToPage();
    // Zeros up to the given file offset.
    PagedDataWriter& PadTo(size_t offset);
    // The file, padded to whole pages unless `wholePages` is false.
    std::vector<uint8_t> Build(bool wholePages = true) const;

private:
    testsupport::ByteWriter out_;
};
