#pragma once
// The links of one node as the route search walks them, filtered by direction, zone level
// and cost class. The route calculation supplies the implementation.
#include <cstdint>

#include "engine/mapdb/network/GraphAddress.h"

class LinkIterator {
public:
    static constexpr int kBlocked = 2;

    virtual ~LinkIterator() = default;

    // Positions on the first link of the node; zone level 31 means any level.
    virtual void Start(const NodeRef& node, bool forward, int zoneLevel, int costClass) = 0;
    // Restarts on the same node at another zone level.
    virtual void SetLevel(int zoneLevel) = 0;
    virtual bool IsValid() const = 0;
    virtual void Next() = 0;
    // Low 5 bits: the road class.
    virtual uint16_t Attributes() const = 0;
    virtual int32_t LinkId() const = 0;
    virtual NodeRef TargetNode() const = 0;
    virtual int TargetLevel() const = 0;
    virtual uint32_t TargetNodeId() const = 0;
    // kBlocked: the link may not be taken.
    virtual int BlockingState() const = 0;
    // Whether the node has any link under the current filter.
    virtual bool HasLinks() const = 0;
    // Links that take part in priced turns, and their two turn keys.
    virtual bool IsTurnFlagged() const = 0;
    virtual void TurnKeys(uint16_t& fromKey, uint16_t& toKey) const = 0;
};
