#pragma once
// Writes area record tables ("AreaRecsFull.bin"), byte-exact: per area a header word
// (area | payload count << 26) and the payload words, in the order added (the file wants
// ascending areas). Read whole, so not padded.
#include <cstdint>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

class AreaRecordsWriter {
public:
    AreaRecordsWriter& Add(uint32_t area, const std::vector<uint32_t>& cities) {
        out_.U32(area | static_cast<uint32_t>(cities.size()) << 26);
        for (uint32_t city : cities) out_.U32(city);
        return *this;
    }
    // A header word as given (for records whose count runs past the file).
    AreaRecordsWriter& Word(uint32_t word) {
        out_.U32(word);
        return *this;
    }
    std::vector<uint8_t> Build() const { return out_.Data(); }

private:
    ByteWriter out_;
};

}  // namespace testsupport
