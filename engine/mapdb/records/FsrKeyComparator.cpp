#include "engine/mapdb/records/FsrKeyComparator.h"

#include <new>

#include "engine/mapdb/records/CollationTables.h"
#include "engine/mapdb/records/FieldComparator.h"
#include "engine/mapdb/records/FsrFieldList.h"

namespace {

constexpr int kFoldedTable = 6;
constexpr int kDictionaryTable = 5;

}  // namespace

FsrKeyComparatorPtr FsrKeyComparator::Create(const FsrFieldList& fields, int compareKind, bool collationFlag) {
    if (CollationTable(compareKind) == nullptr) return nullptr;
    // The files search their pages in order, so a text key that sorts first is negative
    // at every letter: the whole-text comparator, read as a prefix through the key length.
    const FieldComparator* text =
        FullTextComparator(collationFlag && compareKind == kFoldedTable ? kDictionaryTable : compareKind);
    FsrKeyComparatorPtr made(new (std::nothrow) FsrKeyComparator);
    if (!made) return nullptr;
    const auto& list = fields.Fields();
    for (uint32_t i = 0; i < fields.KeyFieldCount(); ++i) {
        const FsrField& f = list[i];
        const FieldComparator* c = FsrFieldList::IsTextType(f.type) ? text : NumericFieldComparator(f.type);
        if (c == nullptr) return nullptr;
        made->entries_.push_back({c, f.offset, f.size});
    }
    return made;
}

FsrKeyComparatorPtr FsrKeyComparator::CreateLastField(const FsrFieldList& fields, int compareKind) {
    FsrKeyComparatorPtr made = Create(fields, compareKind, false);
    if (made) made->lastOnly_ = true;
    return made;
}

FsrKeyComparatorPtr FsrKeyComparator::Build(int collation, const RecordKeyField* keys, size_t count,
                                            bool fullText) {
    if (CollationTable(collation) == nullptr || (keys == nullptr && count != 0)) return nullptr;
    const FieldComparator* text = fullText ? FullTextComparator(collation == kFoldedTable ? kDictionaryTable : collation)
                                           : PrefixTextComparator(collation);
    FsrKeyComparatorPtr made(new (std::nothrow) FsrKeyComparator);
    if (!made) return nullptr;
    for (size_t i = 0; i < count; ++i) {
        const RecordKeyField& k = keys[i];
        const FieldComparator* c = IsTextKeyKind(k.kind) ? text : NumericFieldComparator(k.kind);
        if (c == nullptr) return nullptr;
        made->entries_.push_back({c, k.offset, k.length});
    }
    return made;
}

FsrKeyComparatorPtr FsrKeyComparator::BuildWordMatch(const RecordKeyField* keys, size_t count) {
    if (keys == nullptr && count != 0) return nullptr;
    FsrKeyComparatorPtr made(new (std::nothrow) FsrKeyComparator);
    if (!made) return nullptr;
    for (size_t i = 0; i < count; ++i) made->entries_.push_back({WordMatchComparator(), keys[i].offset, keys[i].length});
    made->lastOnly_ = true;
    return made;
}

int FsrKeyComparator::Compare(const uint8_t* key, size_t keyLength, const uint8_t* record,
                              size_t recordLength) const {
    if (key == nullptr) keyLength = 0;
    if (record == nullptr) recordLength = 0;
    size_t first = 0;
    if (lastOnly_ && !entries_.empty()) first = entries_.size() - 1;
    for (size_t i = first; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.offset >= keyLength || e.offset >= recordLength) return 0;
        // A field cut short by the end of the key or record ends there.
        const size_t keyPart = keyLength - e.offset;
        const size_t recordPart = recordLength - e.offset;
        const int result = e.comparator->Compare(key + e.offset, keyPart < e.size ? keyPart : e.size,
                                                 record + e.offset, recordPart < e.size ? recordPart : e.size);
        if (result != 0) return result;
    }
    return 0;
}
