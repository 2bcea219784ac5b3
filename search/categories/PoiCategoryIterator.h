#pragma once
// Walks the records of a list of category keys taken when the iterator was made; a key
// whose record is gone ends the walk.
#include <map>
#include <vector>

#include "search/categories/PoiCategoryRecord.h"

using PoiCategoryRecordMap = std::map<CategoryKey, PoiCategoryRecord>;

class PoiCategoryIterator {
public:
    PoiCategoryIterator(std::vector<CategoryKey> keys, const PoiCategoryRecordMap& records)
        : keys_(std::move(keys)), records_(records) {}
    virtual ~PoiCategoryIterator() = default;

    virtual void Next() {
        if (IsValid()) ++at_;
    }
    // An empty record when not valid.
    virtual PoiCategoryRecord Current() {
        return IsValid() ? records_.find(keys_[at_])->second : PoiCategoryRecord();
    }
    virtual bool IsValid() { return at_ < keys_.size() && records_.count(keys_[at_]) != 0; }

private:
    std::vector<CategoryKey> keys_;
    const PoiCategoryRecordMap& records_;
    size_t at_ = 0;
};
