#pragma once
// Cursors of key lookups: FsrCursor stays on records whose key equals the search key and
// ends at the first that does not; FsrRecordCursor also reads fields by index.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/records/FsrIterator.h"
#include "engine/mapdb/records/FsrKeyValue.h"

using FsrKeyBuffer = quor::RefCntPtr<std::vector<uint8_t>>;

class FsrCursor {
public:
    FsrCursor() = default;  // ended
    FsrCursor(const FsrIterator& at, const FsrKeyComparatorPtr& comparator, const FsrKeyBuffer& key);

    bool IsValid() const { return iterator_.IsValid(); }
    // The next record with the same key, or ended.
    void Next();
    const uint8_t* Record() const { return iterator_.Record(); }
    uint32_t RecordSize() const { return iterator_.RecordSize(); }
    uint32_t Index() const { return iterator_.Index(); }
    const FsrIterator& Iterator() const { return iterator_; }

private:
    FsrIterator iterator_;
    FsrKeyComparatorPtr comparator_;
    FsrKeyBuffer key_;
};

class FsrRecordCursor : public FsrCursor {
public:
    FsrRecordCursor() = default;
    FsrRecordCursor(const FsrCursor& cursor, const FsrFieldListPtr& fields) : FsrCursor(cursor), fields_(fields) {}

    // The typed value of field i of the current record; invalid when there is none.
    FsrKeyValue GetField(size_t i) const;

private:
    FsrFieldListPtr fields_;
};
