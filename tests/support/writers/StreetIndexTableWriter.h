#pragma once
// Writes street index tables ("CStreets.itbl"), byte-exact: the 20-byte header (field count,
// record count, three descriptors), then fixed-size slots on 32 KB pages (page 0 from byte
// 20, no slot across a page), each field packed as its descriptor says. Padded to whole pages.
#include <array>
#include <cstdint>
#include <vector>

namespace testsupport {

class StreetIndexTableWriter {
public:
    StreetIndexTableWriter(uint8_t first, uint8_t second, uint8_t third) : descriptors_{first, second, third} {}

    StreetIndexTableWriter& Add(uint32_t areas, uint32_t crossings, uint32_t houseNumbers) {
        records_.push_back({areas, crossings, houseNumbers});
        return *this;
    }
    // Header word 0 (3 unless a test wants another) and word 1 (the records added unless set).
    StreetIndexTableWriter& SetFieldCount(uint32_t count) {
        fieldCount_ = count;
        return *this;
    }
    StreetIndexTableWriter& SetRecordCount(uint32_t count) {
        recordCount_ = count;
        hasRecordCount_ = true;
        return *this;
    }

    uint32_t SlotSize() const;
    std::vector<uint8_t> Build() const;

    // The shortest bytes the field reader turns into the value; throws when none does.
    static std::vector<uint8_t> EncodeField(uint8_t descriptor, uint32_t value);

private:
    std::array<uint8_t, 3> descriptors_;
    std::vector<std::array<uint32_t, 3>> records_;
    uint32_t fieldCount_ = 3;
    uint32_t recordCount_ = 0;
    bool hasRecordCount_ = false;
};

}  // namespace testsupport
