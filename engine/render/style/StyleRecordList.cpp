/*
 * Keeps style records in file order, with a dense index beside them that maps an id, less the
 * smallest id, to a position. Read, SetId and Remove change the records first and then rebuild the
 * index. Code that changes a record's id directly has to call RebuildIndex before Find can see the
 * new id.
 */
#include "engine/render/style/StyleRecordList.h"

#include <algorithm>

#include "engine/render/style/StyleFileIo.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

StyleRecord& StyleRecordList::Find(uint32_t id) const {
    // An id below minId_ wraps to a huge unsigned value, so the one size check rejects both sides:
    // 990 with minimum 1000 gives 4294967286.
    const uint32_t i = id - minId_;
    if (i < index_.size() && index_[i] >= 0 && static_cast<size_t>(index_[i]) < records_.size())
        return *records_[static_cast<size_t>(index_[i])];
    return *defaultRecord_;
}

bool StyleRecordList::Read(IDataFile& file, uint32_t version) {
    if (!defaultRecord_->Read(file, version)) return false;
    uint16_t count = 0;
    if (!stylefile_io::ReadU16(file, count)) {
        SetThreadErrorInfo(errc::kMapRendering, 8, 1, L"", L"", -1);
        return false;
    }
    // Cleared only once the count is read; a failure before this point keeps the earlier records.
    records_.clear();
    // Each record is made as it is read: a count the file does not back costs nothing.
    for (uint16_t i = 0; i < count; ++i) {
        records_.push_back(NewRecord());
        if (!records_.back()->Read(file, version)) return false;
    }
    RebuildIndex();
    return true;
}

bool StyleRecordList::Write(IDataFile& file, uint32_t version) const {
    if (!defaultRecord_->Write(file, version)) return false;
    // Flags are stored as 16-bit values; a negative one marks a record that is not written.
    const auto kept = [](const std::shared_ptr<StyleRecord>& r) { return static_cast<int16_t>(r->flags) >= 0; };
    // Counted with the same test as the loop below, so the stored count matches the records that
    // follow.
    const auto count = static_cast<uint16_t>(std::count_if(records_.begin(), records_.end(), kept));
    if (!stylefile_io::WriteU16(file, count)) return false;
    for (const auto& record : records_)
        if (kept(record) && !record->Write(file, version)) return false;
    return true;
}

uint16_t StyleRecordList::MaxFlags() const {
    // Starting at 0 makes negative flags lose: 3 and 0xFFFF give 3.
    int16_t best = 0;
    for (const auto& record : records_) best = std::max(best, static_cast<int16_t>(record->flags));
    return static_cast<uint16_t>(best);
}

void StyleRecordList::SetId(size_t position, uint16_t id) {
    while (records_.size() < position + 1) records_.push_back(NewRecord());
    // The record already there moves up one position instead of being overwritten.
    if (records_[position]->id != kNoStyleId)
        records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(position), NewRecord());
    records_[position]->id = id;
    RebuildIndex();
}

void StyleRecordList::Remove(size_t position) {
    if (position >= records_.size()) return;
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(position));
    RebuildIndex();
}

void StyleRecordList::RebuildIndex() {
    uint32_t minId = 0xFFFFFFFFu;
    uint32_t maxId = 0;
    for (const auto& record : records_) {
        minId = std::min<uint32_t>(minId, record->id);
        maxId = std::max<uint32_t>(maxId, record->id);
    }
    minId_ = minId;
    // Ids 1010 and 1040 need 31 slots; the 29 unused ones stay -1, which sends Find to the default
    // record.
    index_.assign(records_.empty() ? 0 : maxId - minId + 1, -1);
    // With duplicate ids the last position wins.
    for (size_t p = 0; p < records_.size(); ++p) index_[records_[p]->id - minId] = static_cast<int32_t>(p);
}
