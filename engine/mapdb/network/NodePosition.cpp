/*
 * Keeps a record view together with the address it was fetched for and the store's generation at
 * that time. MoveTo and Refetch compare these to decide whether the page in hand can still be used
 * or the store must be asked again.
 */
#include "engine/mapdb/network/NodePosition.h"

#include "engine/mapdb/network/RoadGraphStore.h"

void NodePosition::Fetch(GraphAddress address) {
    // Read first: a page change while fetching makes the record count as stale.
    generation_ = store_->RecordGeneration();
    record_ = store_->GetRecord(address);
    recordAddress_ = address;
}

void NodePosition::FetchNext() {
    generation_ = store_->RecordGeneration();
    record_ = store_->NextRecordAddress(address_);
    recordAddress_ = address_;
}

void NodePosition::MoveTo(GraphAddress address, bool inclusive) {
    // The address is taken even if no record can be had, so Address may name a place for which
    // Record is invalid.
    address_ = address;
    if (!store_ || address.IsNone() || !(inclusive ? store_->IsWithinEnd(address) : store_->IsBeforeEnd(address))) {
        record_ = NodeRecord();
        return;
    }
    if (record_.IsValid() && address.page == recordAddress_.page && generation_ == store_->RecordGeneration()) {
        if (!(address == recordAddress_)) record_ = store_->RecordOnHeldPage(record_, recordAddress_, address);
        recordAddress_ = address;
        return;
    }
    Fetch(address);
}

void NodePosition::Refetch() {
    // An invalid record stays invalid; only MoveTo can bring the position back to a node.
    if (!record_.IsValid()) return;
    if (address_ == recordAddress_ && generation_ == store_->RecordGeneration()) return;
    Fetch(address_);
}

RecordWalker::RecordWalker(RoadGraphStore* store, GraphAddress address, bool inclusive) : NodePosition(store) {
    MoveTo(address, inclusive);
}

void RecordWalker::Next() {
    if (!store_ || !record_.IsValid()) {
        record_ = NodeRecord();
        return;
    }
    FetchNext();
}
