#pragma once
// Writers of the house-number files: "HouseNumbers.fsr" (20-byte keyed records) and the
// compact ".dcr" files (fixed-size records without header, the record of key k at byte
// (k - floor(k / 128) - 127) x record size).
#include <cstdint>
#include <map>
#include <vector>

#include "tests/support/writers/FsrFileWriter.h"

namespace testsupport {

struct HouseNumberPair {
    int32_t elementId = 0;
    uint16_t leftScheme = 0;
    uint16_t rightScheme = 0;
    int32_t leftNumber = 0;
    int32_t rightNumber = 0;
    int8_t leftSuffix = 0;
    int8_t rightSuffix = 0;
};

// "HouseNumbers.fsr" with the records in the order given (sorted by element id).
FsrFileWriter HouseNumbersFsr(const std::vector<HouseNumberPair>& pairs);

class DcrFileWriter {
public:
    // bytesPerNumber 1, 2 or 3 ("Hn1Byte.dcr", "Hn2Byte.dcr", "Hn3Byte.dcr").
    explicit DcrFileWriter(uint32_t bytesPerNumber) : width_(bytesPerNumber) {}

    uint32_t RecordSize() const { return 1 + 4 * width_; }
    static uint64_t RecordOffset(int32_t key, uint32_t recordSize) {
        return static_cast<uint64_t>(key - key / 128 - 127) * recordSize;
    }
    // numbers: left first, left last, right first, right last.
    DcrFileWriter& Set(int32_t key, uint8_t scheme, const uint32_t (&numbers)[4]);
    // The file is at least this long (zero records after the last one set).
    DcrFileWriter& MinimumSize(size_t size) {
        minimumSize_ = size;
        return *this;
    }
    std::vector<uint8_t> Build() const;

private:
    uint32_t width_;
    size_t minimumSize_ = 0;
    std::map<int32_t, std::vector<uint8_t>> records_;
};

}  // namespace testsupport
