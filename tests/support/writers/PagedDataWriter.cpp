/*
 * Collects blocks of bytes in one growing writer, where Add returns the offset a block landed at
 * and the padding calls move the end forward. PackedList encodes a value list on its own, ready to
 * be added as a block.
 */
#include "tests/support/writers/PagedDataWriter.h"

#include <stdexcept>

namespace {

void PutValue(testsupport::ByteWriter& out, uint32_t value, int width) {
    if (width < 1 || width > 4) throw std::invalid_argument("packed value width");
    for (int i = 0; i < width; ++i) out.U8(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> PackedList(uint8_t kind, uint32_t first, const std::vector<uint32_t>& differences,
                                int firstWidth, int differenceWidth) {
    testsupport::ByteWriter out;
    // Each width is stored less one in two bits, hence the range 1 to 4. Kind 8 with widths 4 and
    // 4 gives 0x8F.
    out.U8(static_cast<uint8_t>((firstWidth - 1) | (differenceWidth - 1) << 2 | kind << 4));
    PutValue(out, first, firstWidth);
    for (uint32_t d : differences) PutValue(out, d, differenceWidth);
    return out.Data();
}

size_t PagedDataWriter::Add(const std::vector<uint8_t>& bytes) {
    const size_t at = out_.Size();
    out_.Bytes(bytes);
    return at;
}

PagedDataWriter& PagedDataWriter::PadToPage() {
    // Rounds up, so a size already on a page boundary gets no padding.
    out_.PadTo((out_.Size() + kPageSize - 1) / kPageSize * kPageSize);
    return *this;
}

PagedDataWriter& PagedDataWriter::PadTo(size_t offset) {
    out_.PadTo(offset);
    return *this;
}

std::vector<uint8_t> PagedDataWriter::Build(bool wholePages) const {
    std::vector<uint8_t> bytes = out_.Data();
    // Only the copy is filled up; the writer's own data keeps its size.
    if (wholePages) bytes.resize((bytes.size() + kPageSize - 1) / kPageSize * kPageSize, 0);
    return bytes;
}
