#pragma once
// Builds one fixed-length record of a keyed record file: fields written at their byte
// offsets, integers little-endian, 8-bit texts NUL-padded to their field, plus the key
// description (kind, length, offset) that a file header would state for them.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/mapdb/records/FsrKeyComparator.h"

class KeyedRecordBuilder {
public:
    explicit KeyedRecordBuilder(size_t length) : bytes_(length, 0) {}

    // Integer or float of any key kind, written at offset (low word first for 64 bits).
    template <class T>
    KeyedRecordBuilder& Number(uint32_t kind, uint32_t offset, T value) {
        Put(offset, &value, sizeof value);
        keys_.push_back({kind, static_cast<uint32_t>(sizeof value), offset});
        return *this;
    }
    // An 8-bit text (Windows-1252 bytes), cut or NUL-padded to length.
    KeyedRecordBuilder& Text(uint32_t offset, uint32_t length, const std::string& text, uint32_t kind = 9) {
        std::vector<uint8_t> field(length, 0);
        std::memcpy(field.data(), text.data(), text.size() < length ? text.size() : length);
        Put(offset, field.data(), length);
        keys_.push_back({kind, length, offset});
        return *this;
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    const std::vector<RecordKeyField>& Keys() const { return keys_; }

private:
    void Put(uint32_t offset, const void* data, size_t size) {
        if (offset + size > bytes_.size()) bytes_.resize(offset + size, 0);
        std::memcpy(bytes_.data() + offset, data, size);
    }

    std::vector<uint8_t> bytes_;
    std::vector<RecordKeyField> keys_;
};
