#pragma once
// The record layout of a keyed record file: each field's type code, size and offset, in
// record order without gaps, and how many leading fields form the key.
#include <cstddef>
#include <cstdint>
#include <vector>

struct FsrField {
    uint16_t type = 0;
    uint32_t size = 0;
    uint32_t offset = 0;
};

class FsrFieldList {
public:
    // Size of a field of the type: 1, 1, 2, 2, 4, 4, 4, 8, then texts of 8 to 256 bytes,
    // then two 8-byte numbers; 0 for a code outside the table (16 and above).
    static uint32_t TypeSize(uint32_t type);
    static bool IsTextType(uint32_t type) { return type >= 8 && type <= 13; }

    // False (list unchanged) when a code lies outside the table.
    [[nodiscard]] bool Build(const std::vector<uint16_t>& types, uint32_t keyFieldCount);

    const std::vector<FsrField>& Fields() const { return fields_; }
    uint32_t KeyFieldCount() const { return keyFields_; }
    // Bytes of all fields together.
    uint32_t TotalSize() const;
    bool HasTypes(const uint16_t* types, size_t count) const;

private:
    std::vector<FsrField> fields_;
    uint32_t keyFields_ = 0;
};
