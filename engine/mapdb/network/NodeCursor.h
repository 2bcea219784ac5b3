#pragma once
// Stands on one node record of one map level and answers questions about it. Its position
// object is shared with the link cursors made from it.
#include <cstdint>
#include <memory>

#include "engine/mapdb/network/AttributeBlock.h"
#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/NodePosition.h"
#include "foundation/geo/GeoPoint.h"

class RoadGraphLevels;
class LinkCursor;

class NodeCursor {
public:
    // At the address in the level's store; invalid unless the address lies before the
    // store's end.
    NodeCursor(const RoadGraphLevels* network, const NodeRef& ref);
    // Over a position object of the caller (an area walker).
    NodeCursor(const RoadGraphLevels* network, int level, std::shared_ptr<NodePosition> position);
    ~NodeCursor();

    bool HasTurnTable() const;
    // Third word of the node's position-file entry, -1 when there is none.
    int32_t GetExtraValue() const;
    GeoPoint GetPosition() const;
    // Same level: the address is taken when it is not after the store's end. Other level:
    // a new record walker there.
    void MoveTo(const NodeRef& ref);
    void MoveToLinkTarget(const LinkCursor& link);
    // Stands on ref as a cursor newly made there would, without a new record walker; false
    // (unmoved) unless the cursor walks records of ref's level and store and no link cursor
    // shares its position.
    bool Reseat(const NodeRef& ref);
    NodeRef GetNodeRef() const;
    // -1 without a record.
    int32_t GetNodeNumber() const;
    void Next();
    bool IsValid() const { return position_ && position_->Record().IsValid(); }
    // By the turn table: false for indices of 15 or more and without a table; a turn back
    // onto the entry link is always prohibited.
    bool IsTurnProhibited(int entry, int exit) const;
    // Invalid when the record has none.
    AttributeBlock GetAttributeBlock() const;
    int GetLinkCount() const;
    bool HasAttributeBlock() const;
    bool HasLinks() const { return IsValid() && GetLinkCount() != 0; }

    const std::shared_ptr<NodePosition>& Position() const { return position_; }
    const RoadGraphLevels* Network() const { return network_; }
    int Level() const { return level_; }

    // Turn table test on a record, as IsTurnProhibited does.
    static bool TurnTableProhibits(const NodeRecord& record, int entry, int exit);

private:
    const NodeRecord& Record() const;

    const RoadGraphLevels* network_;
    std::shared_ptr<NodePosition> position_;
    int16_t level_;
    bool recordWalker_ = false;  // position_ is a record walker of its own
};
