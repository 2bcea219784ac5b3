#pragma once
// A list of style records of one kind as a style file holds it, with an index from class
// id to position and the default record for classes without one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/style/StyleRecords.h"

class IDataFile;

class StyleRecordList {
public:
    virtual ~StyleRecordList() = default;

    size_t Count() const { return records_.size(); }
    StyleRecord& At(size_t position) const { return *records_[position]; }
    // The record of the class, or the default record.
    StyleRecord& Find(uint32_t id) const;
    const StyleRecord& DefaultRecord() const { return *defaultRecord_; }
    StyleRecord& DefaultRecord() { return *defaultRecord_; }

    // The default record, a 16-bit count, the records; false at the first record that fails.
    bool Read(IDataFile& file, uint32_t version);
    // The default record, the count of records whose flags are not negative, those records.
    bool Write(IDataFile& file, uint32_t version) const;
    uint16_t MaxFlags() const;
    // Grows the list to position + 1; a position already holding a class gets a new record
    // inserted before it.
    void SetId(size_t position, uint16_t id);
    void Remove(size_t position);
    void RebuildIndex();

    uint32_t MinId() const { return minId_; }
    size_t IndexSize() const { return index_.size(); }
    // The largest record id, 0 for an empty list.
    uint32_t MaxId() const { return index_.empty() ? 0 : minId_ + static_cast<uint32_t>(index_.size()) - 1; }

protected:
    StyleRecordList() = default;
    void Init() { defaultRecord_ = NewRecord(); }
    virtual std::shared_ptr<StyleRecord> NewRecord() const = 0;

private:
    std::vector<int32_t> index_;
    uint32_t minId_ = 0xFFFFFFFFu;
    std::vector<std::shared_ptr<StyleRecord>> records_;
    std::shared_ptr<StyleRecord> defaultRecord_;
};

template <class Record>
class TypedStyleRecordList final : public StyleRecordList {
public:
    TypedStyleRecordList() { Init(); }
    Record& At(size_t position) const { return static_cast<Record&>(StyleRecordList::At(position)); }
    Record& Find(uint32_t id) const { return static_cast<Record&>(StyleRecordList::Find(id)); }
    const Record& DefaultRecord() const { return static_cast<const Record&>(StyleRecordList::DefaultRecord()); }
    Record& DefaultRecord() { return static_cast<Record&>(StyleRecordList::DefaultRecord()); }

private:
    std::shared_ptr<StyleRecord> NewRecord() const override { return std::make_shared<Record>(); }
};

using LineStyleRecordList = TypedStyleRecordList<LineStyleRecord>;
using IconStyleRecordList = TypedStyleRecordList<IconStyleRecord>;
using TextStyleRecordList = TypedStyleRecordList<TextStyleRecord>;
using AreaStyleRecordList = TypedStyleRecordList<AreaStyleRecord>;
