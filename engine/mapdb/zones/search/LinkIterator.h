#pragma once
// The links that may be taken from one node after arriving over an entry link: the
// restricted turn iterator of the route search. The route calculation supplies it.
#include <cstdint>

#include "engine/mapdb/network/GraphAddress.h"

class LinkIterator {
public:
    static constexpr int kNoEntry = 31;
    // Restriction code of a link that the search never takes.
    static constexpr int kBlocked = 2;

    virtual ~LinkIterator() = default;

    // Positions on the first link that may be taken from the node after the entry link
    // (kNoEntry: any), in the search direction, for the access mode.
    virtual void Start(const NodeRef& node, bool forward, int entryIndex, int accessMode) = 0;
    virtual bool IsValid() const = 0;
    virtual void Next() = 0;
    // Index of the link at the node.
    virtual int Index() const = 0;
    // Low 5 bits: the road class.
    virtual uint16_t Attributes() const = 0;
    virtual int32_t LinkId() const = 0;
    virtual NodeRef TargetNode() const = 0;
    // Index of the link at its far node.
    virtual int ReverseIndex() const = 0;
    // Index of the far node within its level; -1 when it cannot be read.
    virtual int32_t TargetNodeIndex() const = 0;
    // 0 to 3; kBlocked is never taken.
    virtual int RestrictionCode() const = 0;
    // Links that take part in priced turns, and their two turn keys.
    virtual bool IsTurnFlagged() const = 0;
    virtual void TurnKeys(uint16_t& fromKey, uint16_t& toKey) const = 0;
};
