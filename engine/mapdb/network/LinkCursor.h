#pragma once
// Walks the links of a node. Restricted, it skips what the vehicle type may not use in the
// search direction: closed directions, prohibited turns from the entry link, mandatory
// turns, access conditions, road classes and manoeuvres over several links.
#include <cstdint>
#include <memory>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/NodePosition.h"

class NodeCursor;
class PathSource;
class RoadGraphStore;

class LinkCursor {
public:
    static constexpr int kNoEntry = 31;

    LinkCursor() = default;

    // Every link from index on, no filtering.
    void Reset(const NodeCursor& node, int index, int vehicleType);
    // From the first link (forward) or the last (backward), usable links only.
    void ResetRestricted(const NodeCursor& node, bool forward, int entry, int vehicleType, PathSource* source);

    // Metres.
    int GetLength() const;
    // Road class; with additional street attributes also the extra flag (0x20) and the link
    // type (0x40 << (type - 1)).
    int GetClassAndFlags() const;
    uint32_t GetLinkId() const;
    // 0 closed, 1 open from this node, 2 both ways, 3 open towards this node.
    int GetDirection() const;
    uint32_t GetAttributeBits() const;
    void Next();
    NodeRef GetTargetRef() const;
    // Inline with the class reading: every restricted step asks both, several times a link.
    bool IsValid() const {
        if (!InRange()) return false;
        if (unrestricted_ || (vehicle_ != 0 && vehicle_ != 1)) return true;
        return DirectionAllows(Attributes() & 0x3);
    }
    int GetReverseIndex() const;
    // -1 when the target record cannot be read.
    int32_t GetTargetNodeNumber() const;
    bool IsMergedLink() const;
    int GetAccessValue() const {
        return InRange() && vehicle_ != 0 && Record().HasAttributeBlock() ? AccessValueFromBlock() : 0;
    }
    bool HasPathRestrictionFlag() const;
    int GetIndex() const { return index_; }

private:
    // Inline: these run several times for every link visited.
    const NodeRecord& Record() const { return position_ ? position_->Record() : kNoRecord; }
    RoadGraphStore* Store() const { return position_ ? position_->Store() : nullptr; }
    bool InRange() const {
        const NodeRecord& r = Record();
        return r.IsValid() && index_ >= 0 && index_ < r.LinkCount();
    }
    uint16_t Attributes() const { return InRange() ? Record().LinkAttributes(index_) : 0; }
    // The link's road class; class 26 is rewritten to 24 where it is read.
    int RoadClass() const {
        if (!InRange()) return 0;
        const int roadClass = (Record().LinkAttributes(index_) >> 7) & 0x1F;
        return roadClass != 26 ? roadClass : RewriteClass26();
    }
    int RewriteClass26() const;
    // A restricted cursor's direction test of IsValid, past the range test.
    bool DirectionAllows(int direction) const;
    int AccessValueFromBlock() const;
    int DirectionFor(int link) const;
    bool Usable() const;
    bool MandatoryTurnForbids() const;
    bool TurnProhibited(int from, int to) const;
    bool TurnProhibitedByManoeuvre(int from, int to) const;
    void RecordContinuation(const uint8_t (&indices)[16], int count) const;
    bool PathRestrictionMatches() const;
    bool SkipHere() const;
    void Step() { index_ += forward_ ? 1 : -1; }

    static const NodeRecord kNoRecord;

    std::shared_ptr<NodePosition> position_;
    int index_ = 0;
    int16_t level_ = 0;
    uint8_t entry_ = kNoEntry;
    bool unrestricted_ = true;
    bool forward_ = true;
    int vehicle_ = 0;
    PathSource* source_ = nullptr;
};
