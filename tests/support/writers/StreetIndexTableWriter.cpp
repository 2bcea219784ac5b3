/*
 * Packs records of three values into slots of one fixed size. Build writes the header, then has
 * EncodeField pack each value, which tries growing lengths through TryEncode until one holds it. A
 * record shorter than its slot is padded, so slot positions depend on the descriptors alone and
 * not on the values.
 */
#include "tests/support/writers/StreetIndexTableWriter.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {

constexpr size_t kIndexPageSize = 32768;

// Solves the field from its last byte back to its first: a flagged byte contributes
// (value << 1 | stop) to the bytes before it, an unflagged one the value itself.
bool TryEncode(uint8_t descriptor, uint32_t value, uint32_t length, std::vector<uint8_t>& out) {
    // With descriptor 0x12 (width 2, byte 0 flagged) the value 5 fits one byte, 5 << 1 | 1 = 0x0B;
    // 200 would need 401 there, so it takes two bytes, 00 C8.
    const uint32_t width = descriptor & 0x0Fu;
    const uint32_t mask = descriptor >> 4;
    std::vector<uint8_t> bytes(length);
    // 64 bits wide, so the shift cannot lose the top bit of a 32-bit value.
    uint64_t rest = value;
    for (uint32_t j = length; j-- > 0;) {
        const bool flagged = ((mask >> j) & 1u) != 0;
        // A shorter field must end on a flagged byte with its stop bit.
        const uint64_t stop = (j + 1 == length && length < width) ? 1 : 0;
        if (j + 1 == length && length < width && !flagged) return false;
        const uint64_t t = flagged ? (rest << 1) | stop : rest;
        if (j == 0) {
            // No byte is left to take the excess, so the caller has to try a longer field.
            if (t > 0xFF) return false;
            bytes[0] = static_cast<uint8_t>(t);
        } else {
            bytes[j] = static_cast<uint8_t>(t & 0xFF);
            rest = t >> 8;
        }
    }
    out = bytes;
    return true;
}

}  // namespace

std::vector<uint8_t> StreetIndexTableWriter::EncodeField(uint8_t descriptor, uint32_t value) {
    const uint32_t width = std::max<uint32_t>(descriptor & 0x0Fu, 1);
    std::vector<uint8_t> bytes;
    for (uint32_t length = 1; length <= width; ++length) {
        if (TryEncode(descriptor, value, length, bytes)) return bytes;
    }
    throw std::invalid_argument("value does not fit the field descriptor");
}

uint32_t StreetIndexTableWriter::SlotSize() const {
    return (descriptors_[0] & 0x0Fu) + (descriptors_[1] & 0x0Fu) + (descriptors_[2] & 0x0Fu);
}

std::vector<uint8_t> StreetIndexTableWriter::Build() const {
    ByteWriter out;
    out.U32(fieldCount_).U32(hasRecordCount_ ? recordCount_ : static_cast<uint32_t>(records_.size()));
    for (uint8_t d : descriptors_) out.U32(d);
    const size_t slot = SlotSize();
    size_t pageEnd = kIndexPageSize;
    for (const auto& record : records_) {
        // With 5-byte slots page 0 holds 6549 of them, up to byte 32765, and the next slot starts
        // at 32768.
        if (out.Size() + slot > pageEnd) {
            out.PadTo(pageEnd);
            pageEnd += kIndexPageSize;
        }
        const size_t start = out.Size();
        for (int i = 0; i < 3; ++i) out.Bytes(EncodeField(descriptors_[i], record[i]));
        // A field takes at most its width, except that a width of 0 still takes one byte; only
        // such a descriptor can lead here.
        if (out.Size() - start > slot) throw std::invalid_argument("record longer than its slot");
        out.PadTo(start + slot);
    }
    // Rounds up: a table without records becomes one page, and a size already on a page boundary
    // stays as it is.
    out.PadTo((out.Size() + kIndexPageSize - 1) / kIndexPageSize * kIndexPageSize);
    return out.Data();
}

}  // namespace testsupport
