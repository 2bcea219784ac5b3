#pragma once
// Walks the predecessor chain that the search recorded in a level's label table, so that a
// restricted link cursor can apply manoeuvres over several links behind the node being
// expanded.
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/PathSource.h"
#include "engine/routing/search/LabelEntry.h"

class LabelTable;
class NodeCursor;
class RoadGraphLevels;

class LabelCursor : public PathSource {
public:
    LabelCursor(const RoadGraphLevels* network, LabelTable* table, int accessMode);
    ~LabelCursor() override;

    // Stands on the node and reads its entry; the start of the path that Reset returns to.
    // Read when the path is first asked for: most nodes have no restriction that walks it.
    void SetNode(const NodeRef& key);

    void Advance() override;
    bool IsValid() const override;
    void Reset() override;
    uint16_t CurrentLinkIndex() const override {
        Settle();
        return static_cast<uint16_t>(entry_.Predecessor());
    }
    RestrictionMap& GetRestrictionMap() override { return items_; }

    void SetAccessMode(int mode) { accessMode_ = mode; }
    const NodeRef& CurrentKey() const { return key_; }

private:
    void ReadEntry() const;
    // Positions on the node SetNode named, once.
    void Settle() const;

    const RoadGraphLevels* network_;
    LabelTable* table_;
    int accessMode_;
    mutable LabelEntry entry_;
    mutable std::unique_ptr<NodeCursor> node_;
    mutable bool settled_ = true;
    NodeRef key_;
    NodeRef start_;
    bool hasKey_ = false;
    LinkCursor link_;
    RestrictionMap items_;
};
