/*
 * Chains shape iterators into one run of element ids, the main one first. Ids from appended
 * cursors are tagged with the index given to Append, which tells them apart by source. TakeCurrent
 * records the active source in position_, which Active uses to give access to the underlying
 * iterator.
 */
#include "engine/addressdb/overmap/MergedIdCursor.h"

#include <utility>

#include "engine/addressdb/overmap/OvermapIds.h"

MergedIdCursor::MergedIdCursor(IShapeIteratorPtr main) : main_(std::move(main)) {}

void MergedIdCursor::Append(IShapeIteratorPtr cursor, int index) {
    if (cursor != nullptr) cursors_.push_back({std::move(cursor), index});
}

void MergedIdCursor::Start() { TakeCurrent(); }

void MergedIdCursor::TakeCurrent() {
    current_ = -1;
    position_ = -1;
    if (main_ != nullptr && main_->IsValid()) {
        current_ = main_->GetElementId();
        return;
    }
    for (size_t k = 0; k < cursors_.size(); ++k) {
        if (!cursors_[k].cursor->IsValid()) continue;
        position_ = static_cast<int>(k);
        current_ = overmap::TagId(cursors_[k].cursor->GetElementId(), cursors_[k].index);
        return;
    }
}

bool MergedIdCursor::Next() {
    if (main_ != nullptr && main_->IsValid()) {
        static_cast<void>(main_->Next());
    } else {
        for (const Entry& e : cursors_) {
            if (!e.cursor->IsValid()) continue;
            static_cast<void>(e.cursor->Next());
            // Only the first valid cursor moves; stepping the later ones would skip their ids.
            break;
        }
    }
    TakeCurrent();
    return IsValid();
}

const IShapeIterator& MergedIdCursor::Active() const {
    // A negative position stands for the main cursor and also for the end, so main_ must not be
    // null in either case.
    if (position_ < 0) return *main_;
    return *cursors_[static_cast<size_t>(position_)].cursor;
}
