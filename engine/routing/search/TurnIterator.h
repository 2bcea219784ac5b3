#pragma once
// The restricted turn iterator of the route search: the links that may be taken from a node
// after its entry link, walked by a restricted link cursor whose path source is a label
// cursor on the node, so that manoeuvres over several links apply.
#include <functional>
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/zones/search/LinkIterator.h"

class LabelCursor;
class RoadGraphLevels;

class TurnIterator : public LinkIterator {
public:
    // Gives the label cursor of a level (may be null).
    using CursorSource = std::function<LabelCursor*(int level)>;

    explicit TurnIterator(CursorSource cursors) : cursors_(std::move(cursors)) {}

    void Bind(const RoadGraphLevels* network) {
        network_ = network;
        node_.reset();
    }

    void Start(const NodeRef& node, bool forward, int entryIndex, int accessMode) override;
    bool IsValid() const override { return node_ && link_.IsValid(); }
    void Next() override { link_.Next(); }
    int Index() const override { return link_.GetIndex(); }
    uint16_t Attributes() const override { return static_cast<uint16_t>(link_.GetClassAndFlags()); }
    int32_t LinkId() const override { return static_cast<int32_t>(link_.GetLinkId()); }
    NodeRef TargetNode() const override { return link_.GetTargetRef(); }
    int ReverseIndex() const override { return link_.GetReverseIndex(); }
    int32_t TargetNodeIndex() const override { return link_.GetTargetNodeNumber(); }
    int RestrictionCode() const override { return link_.GetAccessValue(); }
    // The search keeps no priced turns.
    bool IsTurnFlagged() const override { return false; }
    void TurnKeys(uint16_t& fromKey, uint16_t& toKey) const override { fromKey = toKey = 0; }

    const LinkCursor& Cursor() const { return link_; }

private:
    CursorSource cursors_;
    const RoadGraphLevels* network_ = nullptr;
    std::unique_ptr<NodeCursor> node_;
    LinkCursor link_;
};
