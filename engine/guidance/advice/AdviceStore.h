#pragma once
// The advices a generator made for a route, in route order. Besides list access it finds
// the advices ahead of a route position, keeps the next two of them cached, and turns
// single advices into their transfer form and back through the code table. Copies are
// independent snapshots (the advice lists hold one each). No lock of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guidance/advice/AdviceEncodeTable.h"
#include "engine/guidance/advice/AdviceRecord.h"

class IRouteIterator;

class AdviceStore {
public:
    AdviceStore() = default;
    AdviceStore(const AdviceStore&) = default;
    AdviceStore& operator=(const AdviceStore&) = default;
    AdviceStore(AdviceStore&&) noexcept = default;
    AdviceStore& operator=(AdviceStore&&) noexcept = default;
    virtual ~AdviceStore() = default;

    int Count() const { return static_cast<int>(records_.size()); }
    // False (out untouched) for an index outside the records.
    [[nodiscard]] bool GetAt(int index, AdviceRecord& out) const;
    // Nothing happens for an index outside the records.
    void SetAt(int index, const AdviceRecord& record);
    void Append(const AdviceRecord& record) { records_.push_back(record); }
    // The code table and the cache of the next two advices stay.
    void Clear() { records_.clear(); }

    // The first record whose element pair (elementId, nextElementId) is that of the item
    // at or after the iterator's position and the item after it. Moves the caller's
    // iterator: it ends one item after the match (or past the route's end).
    [[nodiscard]] bool FindNextAdvice(IRouteIterator& it, AdviceRecord& out) const;
    // The next advice ahead and the one after it. Cached per store: while the position lies
    // before the item at which the last search stopped, the cached pair is returned (true).
    [[nodiscard]] bool GetNextTwoAdvices(IRouteIterator& it, AdviceRecord& next, AdviceRecord& afterNext);
    // Overwrites the record FindNextAdvice would find; nothing when none matches.
    void ReplaceAtRoutePosition(IRouteIterator& it, const AdviceRecord& record);

    // Reads the code table once; see AdviceEncodeTable.
    bool LoadEncodeTable(const std::wstring& path, const DataFileFactory& factory = DefaultDataFileFactory()) {
        return table_.Load(path, factory);
    }
    // Writes the record at the index in transfer form when it fits into capacity (at most
    // kMaxEncodedAdviceSize is needed) and returns the bytes written; 0 for an index outside
    // the records or a buffer too small (nothing is written then). A null buffer writes
    // nothing and gives 1.
    size_t Encode(int index, uint8_t* buffer, size_t capacity) const;
    // Appends the advices held back to back in the buffer. Each takes the next number of a
    // process-wide count as its item index. False when the bytes end inside an advice or a
    // text length is negative or runs past them; the advices before it stay appended.
    [[nodiscard]] bool Decode(const uint8_t* buffer, size_t byteCount);
    uint8_t LookupCode(const std::wstring& key) const { return table_.LookupCode(key); }
    std::wstring LookupKey(uint8_t code) const { return table_.LookupKey(code); }

private:
    // Index of the first record matching from the iterator's position on, -1 when none.
    int FindNextIndex(IRouteIterator& it) const;

    std::vector<AdviceRecord> records_;
    AdviceEncodeTable table_;
    // Route item index before which the cached pair holds; -1 when none is cached.
    int32_t cachePosition_ = -1;
    AdviceRecord cachedNext_;
    AdviceRecord cachedAfterNext_;
};
