#include "engine/addressdb/streets/StreetIndexTable.h"

#include <cstdint>

#include "engine/addressdb/streets/ReadPackedField.h"
#include "engine/addressdb/streets/StreetDataFile.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "foundation/files/IDataFile.h"
#include "platform/ByteReader.h"

using streetfiles::Fail;
using streetfiles::kErrorFileAccess;

StreetIndexTable::StreetIndexTable() : page_(std::make_unique<uint8_t[]>(kPageSize)) {}

StreetIndexTable::~StreetIndexTable() = default;

bool StreetIndexTable::Open(const std::wstring& basePath) {
    pageNumber_ = -1;
    recordCount_ = 0;
    slotSize_ = 0;
    file_ = OpenStreetDataFile(basePath + L".itbl");
    if (!file_) return false;
    uint8_t header[kHeaderSize] = {};
    if (file_->Seek(0, 0) != 0 || file_->Read(header, kHeaderSize) != kHeaderSize) {
        file_ = nullptr;
        return Fail(kErrorFileAccess);
    }
    ByteReader in(header, kHeaderSize);
    uint32_t words[5] = {};
    for (uint32_t& word : words) (void)in.ReadU32LE(word);
    if (words[0] != kFieldCount) {
        file_ = nullptr;
        return false;
    }
    uint32_t slotSize = 0;
    for (uint32_t i = 0; i < kFieldCount; ++i) {
        descriptors_[i] = static_cast<uint8_t>(words[2 + i]);
        slotSize += descriptors_[i] & 0x0Fu;
    }
    // Without any width there are no slots to place on a page.
    if (slotSize == 0) {
        file_ = nullptr;
        return Fail(kErrorFileAccess);
    }
    recordCount_ = words[1];
    slotSize_ = slotSize;
    return true;
}

bool StreetIndexTable::LoadPage(uint32_t page) {
    if (static_cast<int32_t>(page) == pageNumber_) return true;
    pageNumber_ = -1;
    const uint64_t start = static_cast<uint64_t>(page) * kPageSize;
    // Seek takes a signed 32-bit distance.
    if (start > INT32_MAX || file_->Seek(static_cast<int32_t>(start), 0) != start ||
        file_->Read(page_.get(), kPageSize) != kPageSize) {
        return Fail(kErrorFileAccess);
    }
    pageNumber_ = static_cast<int32_t>(page);
    return true;
}

bool StreetIndexTable::ReadRecord(uint32_t recordNumber, uint32_t fields[kFieldCount]) {
    if (!file_ || recordNumber >= recordCount_) return false;
    const uint32_t firstPageSlots = (kPageSize - kHeaderSize) / slotSize_;
    const uint32_t pageSlots = kPageSize / slotSize_;
    uint32_t page = 0;
    uint32_t position = 0;
    if (recordNumber < firstPageSlots) {
        position = kHeaderSize + recordNumber * slotSize_;
    } else {
        const uint32_t rest = recordNumber - firstPageSlots;
        page = 1 + rest / pageSlots;
        position = (rest % pageSlots) * slotSize_;
    }
    if (!LoadPage(page)) return false;
    ByteReader in(page_.get(), kPageSize);
    if (!in.Seek(position)) return Fail(kErrorFileAccess);
    for (uint32_t i = 0; i < kFieldCount; ++i) {
        if (!ReadPackedField(in, descriptors_[i], fields[i])) return Fail(kErrorFileAccess);
    }
    return true;
}
