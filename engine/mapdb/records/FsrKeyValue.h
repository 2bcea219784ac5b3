#pragma once
// A typed value from which callers build search keys: up to 256 bytes and the field type
// code (16 marks an invalid value).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FsrKeyValue {
public:
    static constexpr uint8_t kInvalidType = 16;

    FsrKeyValue() = default;  // invalid

    // Copies a value of the type from source (as many bytes as the type's size; a shorter
    // source is padded with zeros). A type of 16 or above makes the value invalid.
    void SetFrom(const void* source, size_t sourceLength, uint32_t type);
    // Texts (types 8 to 13) only: the text in the device's 8-bit code page, at most the
    // type's capacity. Any other type makes the value invalid.
    void SetString(const std::wstring& text, uint32_t type);

    uint8_t Type() const { return type_; }
    bool IsValid() const { return type_ < kInvalidType; }
    // The value's bytes, as long as the type's size; (null, 0) when invalid.
    const uint8_t* Data() const { return IsValid() ? buffer_ : nullptr; }
    size_t Size() const;
    // The key bytes of the field type; empty when invalid.
    std::vector<uint8_t> ToKeyBytes() const;

private:
    uint8_t buffer_[256] = {};
    uint8_t type_ = kInvalidType;
};

// The name under which the key encoders know it.
using FsrTypedValue = FsrKeyValue;
