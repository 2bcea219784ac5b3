/*
 * Presents several element iterators as one sequence: the main one's elements pass through
 * unchanged, then those of the added ones follow in the order they were added. No index of the
 * active source is kept; TakeCurrent and Next both look for the first valid one.
 */
#include "engine/addressdb/overmap/MergedElementIterator.h"

#include <new>
#include <utility>

#include "engine/addressdb/overmap/OvermapElement.h"

MergedElementIterator::MergedElementIterator(IElementIteratorPtr main) : main_(std::move(main)) {}

void MergedElementIterator::AddIterator(IElementIteratorPtr iterator, OvermapDrawer* drawer, int index) {
    if (iterator != nullptr) entries_.push_back({std::move(iterator), drawer, index});
}

void MergedElementIterator::Start() { TakeCurrent(); }

void MergedElementIterator::TakeCurrent() {
    current_ = nullptr;
    if (main_ != nullptr && main_->IsValid()) {
        current_ = main_->Current();
        return;
    }
    for (const Entry& e : entries_) {
        if (!e.iterator->IsValid()) continue;
        const IMapElementPtr element = e.iterator->Current();
        if (element != nullptr) current_ = IMapElementPtr(new (std::nothrow) OvermapElement(element, e.drawer, e.index));
        return;
    }
}

bool MergedElementIterator::Next() {
    if (main_ != nullptr && main_->IsValid()) {
        // The result is ignored because TakeCurrent checks validity again and moves on to the next
        // source when this one has run out.
        static_cast<void>(main_->Next());
    } else {
        for (const Entry& e : entries_) {
            if (!e.iterator->IsValid()) continue;
            static_cast<void>(e.iterator->Next());
            break;
        }
    }
    TakeCurrent();
    return IsValid();
}
