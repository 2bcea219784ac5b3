#pragma once
// Where a node cursor stands: a record of a store, its address, and how to move on.
#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/NodeRecord.h"

class RoadGraphStore;

class NodePosition {
public:
    explicit NodePosition(RoadGraphStore* store) : store_(store) {}
    virtual ~NodePosition() = default;
    NodePosition(const NodePosition&) = delete;
    NodePosition& operator=(const NodePosition&) = delete;

    // Moves to the next node; the record becomes invalid when there is none.
    virtual void Next() = 0;

    const NodeRecord& Record() const { return record_; }
    GraphAddress Address() const { return address_; }
    RoadGraphStore* Store() const { return store_; }
    // Takes the address and fetches its record when it lies before the store's end
    // (inclusive: or exactly at it). On the page of the record held, while no page was read
    // or freed since it was fetched, the record is framed in that page without the cache.
    void MoveTo(GraphAddress address, bool inclusive);
    // Fetches the record at the current address again, unless it was fetched there and no
    // page was read or freed since.
    void Refetch();

protected:
    void Fetch(GraphAddress address);
    // The record after the current one in file order (the store's NextRecordAddress).
    void FetchNext();

    NodeRecord record_;
    GraphAddress address_;
    RoadGraphStore* store_;
    // Where record_ was fetched, and the store's record generation read before.
    GraphAddress recordAddress_;
    uint32_t generation_ = 0;
};

// Walks the records of a store in file order.
class RecordWalker : public NodePosition {
public:
    RecordWalker(RoadGraphStore* store, GraphAddress address, bool inclusive);
    void Next() override;
};
