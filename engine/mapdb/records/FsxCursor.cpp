#include "engine/mapdb/records/FsxCursor.h"

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/records/FsrKeyComparator.h"
#include "foundation/util/ByteReader.h"

FsxCursor::FsxCursor(const CachedFilePtr& file, uint32_t pageSize, uint32_t pageCount, uint32_t pageNumber,
                     const PageSlice& slice, size_t offset, const FsrKeyComparatorPtr& comparator,
                     const FsrKeyBuffer& key)
    : file_(file),
      pageSize_(pageSize),
      pageCount_(pageCount),
      pageNumber_(pageNumber),
      slice_(slice),
      offset_(offset),
      comparator_(comparator),
      key_(key) {
    if (!file_ || !comparator_ || !key_ || !RecordAt(slice_, offset_, data_, length_)) Invalidate();
}

bool FsxCursor::RecordAt(const PageSlice& slice, size_t offset, const uint8_t*& data, uint32_t& length) {
    ByteReader in(slice.data, slice.length);
    uint32_t stated = 0;
    if (!in.Seek(offset) || !in.ReadU32LE(stated) || stated == 0) return false;
    const uint8_t* bytes = in.Take(stated);
    if (bytes == nullptr) return false;
    data = bytes;
    length = stated;
    return true;
}

void FsxCursor::Invalidate() {
    slice_ = PageSlice();
    data_ = nullptr;
    length_ = 0;
    key_ = nullptr;
}

void FsxCursor::Next() {
    if (!IsValid()) return;
    offset_ += 4 + static_cast<size_t>(length_);
    if (!RecordAt(slice_, offset_, data_, length_)) {
        // The chain of this page ended: the key's records may go on at the next page's start.
        if (pageNumber_ >= pageCount_ || !LoadPageSlice(*file_, pageNumber_ + 1, pageSize_, slice_)) {
            Invalidate();
            return;
        }
        ++pageNumber_;
        offset_ = 0;
        if (!RecordAt(slice_, offset_, data_, length_)) {
            Invalidate();
            return;
        }
    }
    if (comparator_->Compare(key_->data(), key_->size(), data_, length_) != 0) Invalidate();
}
