/*
 * Holds advice records by index, finds the ones ahead on a route and converts them to and from the
 * transfer format. Searches move the caller's iterator forward, so a second search continues where
 * the first one stopped. GetNextTwoAdvices remembers its last pair and the route position up to
 * which it holds.
 */
#include "engine/guidance/advice/AdviceStore.h"

#include <atomic>

#include "engine/guidance/advice/AdviceTransfer.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "platform/ByteReader.h"

namespace {

// Decoded advices are numbered across every store of the process.
std::atomic<uint32_t> s_decodedAdviceCount{0};

// Items before the first one whose element is that of the iterator's current item.
int32_t RouteIndexOf(IRouteIterator& it) {
    const int32_t element = it.Current()->linkId;
    // Counts on an iterator of its own, so the caller's keeps its place.
    RouteIteratorPtr walk = it.CreateIterator();
    int32_t index = 0;
    while (walk && walk->IsValid() && walk->Current()->linkId != element) {
        walk->Next();
        ++index;
    }
    return index;
}

}  // namespace

bool AdviceStore::GetAt(int index, AdviceRecord& out) const {
    if (index < 0 || index >= Count()) return false;
    out = records_[static_cast<size_t>(index)];
    return true;
}

void AdviceStore::SetAt(int index, const AdviceRecord& record) {
    if (index < 0 || index >= Count()) return;
    records_[static_cast<size_t>(index)] = record;
}

// A record matches on its element together with the one that follows. On a route 5, 7, 9 a record
// for 7 and 9 is found in the second round, and the iterator is left on 9.
int AdviceStore::FindNextIndex(IRouteIterator& it) const {
    while (it.IsValid()) {
        const int32_t element = it.Current()->linkId;
        it.Next();
        // The last item of the route pairs with -1.
        const int32_t next = it.IsValid() ? it.Current()->linkId : -1;
        for (size_t i = 0; i < records_.size(); ++i) {
            const AdviceManoeuvre& m = records_[i].manoeuvre;
            if (m.elementId == element && m.nextElementId == next) return static_cast<int>(i);
        }
    }
    return -1;
}

bool AdviceStore::FindNextAdvice(IRouteIterator& it, AdviceRecord& out) const {
    const int index = FindNextIndex(it);
    return index >= 0 && GetAt(index, out);
}

bool AdviceStore::GetNextTwoAdvices(IRouteIterator& it, AdviceRecord& next, AdviceRecord& afterNext) {
    // If the first advice was matched on items 1 and 2, the stored position is 2, and calls from
    // items 0 and 1 get the remembered pair. The iterator is not moved then.
    if (cachePosition_ != -1 && RouteIndexOf(it) < cachePosition_) {
        next = cachedNext_;
        afterNext = cachedAfterNext_;
        return true;
    }
    if (!FindNextAdvice(it, next)) return false;
    cachePosition_ = RouteIndexOf(it);
    cachedNext_ = next;
    // Emptied before the second search, so that a failure there cannot leave an earlier pair's
    // record behind.
    cachedAfterNext_ = AdviceRecord();
    if (!FindNextAdvice(it, afterNext)) return false;
    cachedAfterNext_ = afterNext;
    return true;
}

void AdviceStore::ReplaceAtRoutePosition(IRouteIterator& it, const AdviceRecord& record) {
    // With no match the index is -1, which SetAt ignores.
    SetAt(FindNextIndex(it), record);
}

size_t AdviceStore::Encode(int index, uint8_t* buffer, size_t capacity) const {
    if (index < 0 || index >= Count()) return 0;
    // Without a buffer nothing is encoded, and any index in range answers 1.
    if (buffer == nullptr) return 1;
    const AdviceRecord& record = records_[static_cast<size_t>(index)];
    return EncodeAdviceRecord(record, table_.LookupCode(record.phraseKey), buffer, capacity);
}

bool AdviceStore::Decode(const uint8_t* buffer, size_t byteCount) {
    if (buffer == nullptr && byteCount > 0) return false;
    ByteReader reader(buffer, byteCount);
    while (reader.Remaining() > 0) {
        AdviceRecord record;
        // Records decoded before a failing one stay in the store.
        if (!DecodeAdviceRecord(reader, table_, record)) return false;
        // The counter only has to give distinct numbers and orders no other data, so relaxed
        // access is enough.
        record.text.itemIndex = s_decodedAdviceCount.fetch_add(1, std::memory_order_relaxed);
        records_.push_back(std::move(record));
    }
    return true;
}
