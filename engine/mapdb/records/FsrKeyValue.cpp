#include "engine/mapdb/records/FsrKeyValue.h"

#include <cstring>

#include "engine/mapdb/records/FsrFieldList.h"
#include "platform/text/TextConvert.h"

void FsrKeyValue::SetFrom(const void* source, size_t sourceLength, uint32_t type) {
    const uint32_t size = FsrFieldList::TypeSize(type);
    std::memset(buffer_, 0, sizeof buffer_);
    if (size == 0) {
        type_ = kInvalidType;
        return;
    }
    if (source != nullptr) std::memcpy(buffer_, source, sourceLength < size ? sourceLength : size);
    type_ = static_cast<uint8_t>(type);
}

void FsrKeyValue::SetString(const std::wstring& text, uint32_t type) {
    std::memset(buffer_, 0, sizeof buffer_);
    if (!FsrFieldList::IsTextType(type)) {
        type_ = kInvalidType;
        return;
    }
    const std::string bytes = platform::WideToCp1252(text);
    const size_t capacity = FsrFieldList::TypeSize(type);
    std::memcpy(buffer_, bytes.data(), bytes.size() < capacity ? bytes.size() : capacity);
    type_ = static_cast<uint8_t>(type);
}

size_t FsrKeyValue::Size() const { return IsValid() ? FsrFieldList::TypeSize(type_) : 0; }

std::vector<uint8_t> FsrKeyValue::ToKeyBytes() const {
    if (!IsValid()) return {};
    return std::vector<uint8_t>(buffer_, buffer_ + Size());
}
