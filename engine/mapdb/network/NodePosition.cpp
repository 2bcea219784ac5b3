#include "engine/mapdb/network/NodePosition.h"

#include "engine/mapdb/network/RoadGraphStore.h"

void NodePosition::MoveTo(GraphAddress address, bool inclusive) {
    address_ = address;
    record_ = NodeRecord();
    if (!store_ || address.IsNone()) return;
    if (inclusive ? store_->IsWithinEnd(address) : store_->IsBeforeEnd(address)) record_ = store_->GetRecord(address);
}

void NodePosition::Refetch() {
    if (record_.IsValid()) record_ = store_->GetRecord(address_);
}

RecordWalker::RecordWalker(RoadGraphStore* store, GraphAddress address, bool inclusive) : NodePosition(store) {
    MoveTo(address, inclusive);
}

void RecordWalker::Next() {
    if (!store_ || !record_.IsValid()) {
        record_ = NodeRecord();
        return;
    }
    record_ = store_->NextRecordAddress(address_);
}
