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
    void SetNode(const NodeRef& key);

    void Advance() override;
    bool IsValid() const override;
    void Reset() override;
    uint16_t CurrentLinkIndex() const override { return static_cast<uint16_t>(entry_.Predecessor()); }
    RestrictionMap& GetRestrictionMap() override { return items_; }

    void SetAccessMode(int mode) { accessMode_ = mode; }
    const NodeRef& CurrentKey() const { return key_; }

private:
    void ReadEntry();

    const RoadGraphLevels* network_;
    LabelTable* table_;
    int accessMode_;
    LabelEntry entry_;
    std::unique_ptr<NodeCursor> node_;
    NodeRef key_;
    NodeRef start_;
    bool hasKey_ = false;
    LinkCursor link_;
    RestrictionMap items_;
};
