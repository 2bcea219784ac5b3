/*
 * Walks the run of records that equal a search key, comparing again after each step because the
 * run's end shows only when a differing record turns up.
 */
#include "engine/mapdb/records/FsrCursor.h"

#include "engine/mapdb/records/FsrFieldList.h"
#include "engine/mapdb/records/FsrKeyComparator.h"

FsrCursor::FsrCursor(const FsrIterator& at, const FsrKeyComparatorPtr& comparator, const FsrKeyBuffer& key)
    : iterator_(at), comparator_(comparator), key_(key) {
    if (!iterator_.IsValid() || !comparator_ || !key_) {
        iterator_.Reset();
        key_ = nullptr;
    }
}

void FsrCursor::Next() {
    if (!iterator_.IsValid()) return;
    iterator_.Next();
    if (!iterator_.IsValid() ||
        comparator_->Compare(key_->data(), key_->size(), iterator_.Record(), iterator_.RecordSize()) != 0) {
        iterator_.Reset();
        key_ = nullptr;
    }
}

FsrKeyValue FsrRecordCursor::GetField(size_t i) const {
    FsrKeyValue value;
    if (!IsValid() || !fields_ || i >= fields_->Fields().size()) return value;
    const FsrField& f = fields_->Fields()[i];
    // The sum is formed in 64 bits so that it cannot wrap, and a field reaching past the record
    // gives an invalid value.
    if (static_cast<uint64_t>(f.offset) + f.size > RecordSize()) return value;
    value.SetFrom(Record() + f.offset, f.size, f.type);
    return value;
}
