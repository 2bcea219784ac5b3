#include "engine/mapdb/records/FsrKeyComparator.h"

#include <cstring>
#include <new>

#include "engine/mapdb/records/CollationTables.h"
#include "engine/mapdb/records/FsrFieldList.h"

namespace {

constexpr int kFoldedTable = 6;
constexpr int kDictionaryTable = 5;

template <class T>
int Order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
T Load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // little-endian host, any alignment
    return v;
}

int CompareNumber(uint16_t type, const uint8_t* k, const uint8_t* r) {
    switch (type) {
        case 0: return Order(Load<int8_t>(k), Load<int8_t>(r));
        case 1: return Order(Load<uint8_t>(k), Load<uint8_t>(r));
        case 2: return Order(Load<int16_t>(k), Load<int16_t>(r));
        case 3: return Order(Load<uint16_t>(k), Load<uint16_t>(r));
        case 4: return Order(Load<int32_t>(k), Load<int32_t>(r));
        case 5: return Order(Load<uint32_t>(k), Load<uint32_t>(r));
        case 6: return Order(Load<float>(k), Load<float>(r));
        case 7: return Order(Load<double>(k), Load<double>(r));
        case 14: return Order(Load<int64_t>(k), Load<int64_t>(r));
        case 15: return Order(Load<uint64_t>(k), Load<uint64_t>(r));
        default: return 0;
    }
}

// Character by character up to the key's end or NUL; a record text that ends first
// compares its NUL. A key that is a prefix of the record's text is equal.
int CompareText(const int32_t* table, const uint8_t* k, size_t kLength, const uint8_t* r, size_t rLength) {
    for (size_t i = 0; i < kLength && k[i] != 0; ++i) {
        const int32_t wk = table[k[i]];
        const int32_t wr = table[i < rLength ? r[i] : 0];
        if (wk != wr) return wk < wr ? -1 : 1;
    }
    return 0;
}

}  // namespace

FsrKeyComparatorPtr FsrKeyComparator::Create(const FsrFieldList& fields, int compareKind, bool collationFlag) {
    if (CollationTable(compareKind) == nullptr) return nullptr;
    const int32_t* table =
        CollationTable(collationFlag && compareKind == kFoldedTable ? kDictionaryTable : compareKind);
    FsrKeyComparatorPtr made(new (std::nothrow) FsrKeyComparator);
    if (!made) return nullptr;
    const auto& list = fields.Fields();
    for (uint32_t i = 0; i < fields.KeyFieldCount(); ++i) {
        const FsrField& f = list[i];
        made->entries_.push_back({f.type, f.offset, f.size, FsrFieldList::IsTextType(f.type) ? table : nullptr});
    }
    return made;
}

FsrKeyComparatorPtr FsrKeyComparator::CreateLastField(const FsrFieldList& fields, int compareKind) {
    FsrKeyComparatorPtr made = Create(fields, compareKind, false);
    if (made) made->lastOnly_ = true;
    return made;
}

int FsrKeyComparator::CompareField(const Entry& e, const uint8_t* key, size_t keyLength, const uint8_t* record,
                                   size_t recordLength) {
    const size_t keyPart = keyLength - e.offset;
    const size_t recordPart = recordLength - e.offset;
    if (e.table != nullptr) {
        // A text cut short by the end of the key or record ends there.
        return CompareText(e.table, key + e.offset, keyPart < e.size ? keyPart : e.size, record + e.offset,
                           recordPart < e.size ? recordPart : e.size);
    }
    // A number only partly inside either side cannot be compared: treated as the end.
    if (keyPart < e.size || recordPart < e.size) return 0;
    return CompareNumber(e.type, key + e.offset, record + e.offset);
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
        const int result = CompareField(e, key, keyLength, record, recordLength);
        if (result != 0) return result;
    }
    return 0;
}
