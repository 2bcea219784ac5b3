/*
 * Lays out house-number data as fixed-size records, either as a filled FsrFileWriter or as the raw
 * bytes of a headerless file. DcrFileWriter encodes a record in Set and places it by key only in
 * Build.
 */
#include "tests/support/writers/HouseNumberFilesWriter.h"

#include <algorithm>
#include <cstring>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

FsrFileWriter HouseNumbersFsr(const std::vector<HouseNumberPair>& pairs) {
    FsrFileWriter writer;
    writer.recordSize = 20;
    writer.types = {4, 3, 3, 3, 5, 5, 0, 0};
    writer.keyFields = 1;
    for (const HouseNumberPair& p : pairs) {
        ByteWriter w;
        // The widths 4 + 2 + 2 + 2 + 4 + 4 + 1 + 1 add up to the recordSize of 20.
        w.I32(p.elementId).U16(0).U16(p.leftScheme).U16(p.rightScheme).I32(p.leftNumber).I32(p.rightNumber);
        w.U8(static_cast<uint8_t>(p.leftSuffix)).U8(static_cast<uint8_t>(p.rightSuffix));
        writer.records.push_back(w.Data());
    }
    return writer;
}

DcrFileWriter& DcrFileWriter::Set(int32_t key, uint8_t scheme, const uint32_t (&numbers)[4]) {
    ByteWriter w;
    w.U8(scheme);
    for (uint32_t n : numbers) {
        // Low byte first: 300 in two bytes is 2C 01. Bytes beyond the width are dropped.
        for (uint32_t b = 0; b < width_; ++b) w.U8(static_cast<uint8_t>(n >> (8 * b)));
    }
    records_[key] = w.Data();
    return *this;
}

std::vector<uint8_t> DcrFileWriter::Build() const {
    std::vector<uint8_t> bytes(minimumSize_, 0);
    for (const auto& [key, record] : records_) {
        // Keys start at 127, which maps to offset 0.
        const uint64_t offset = RecordOffset(key, RecordSize());
        if (bytes.size() < offset + record.size()) bytes.resize(offset + record.size(), 0);
        std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return bytes;
}

}  // namespace testsupport
