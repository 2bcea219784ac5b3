/*
 * Answers questions about one node from the record held by a position object that link cursors may
 * share. MoveTo, Next and Reseat change where the cursor stands, and the queries read whatever
 * record is there at that moment. Without a valid record the queries give neutral results such as
 * -1, 0 or false instead of failing.
 */
#include "engine/mapdb/network/NodeCursor.h"

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/RoadGraphLevels.h"
#include "engine/mapdb/network/RoadGraphStore.h"

namespace {

// Record returns a reference, so a cursor without a position needs an invalid record that outlives
// the call.
const NodeRecord kNoRecord;

RoadGraphStore* StoreOf(const RoadGraphLevels* network, int level) {
    return network ? network->GetStore(level) : nullptr;
}

}  // namespace

NodeCursor::NodeCursor(const RoadGraphLevels* network, const NodeRef& ref)
    : network_(network),
      position_(std::make_shared<RecordWalker>(StoreOf(network, ref.level), ref.address, false)),
      level_(static_cast<int16_t>(ref.level)),
      recordWalker_(true) {}

NodeCursor::NodeCursor(const RoadGraphLevels* network, int level, std::shared_ptr<NodePosition> position)
    : network_(network), position_(std::move(position)), level_(static_cast<int16_t>(level)) {}

NodeCursor::~NodeCursor() = default;

const NodeRecord& NodeCursor::Record() const { return position_ ? position_->Record() : kNoRecord; }

bool NodeCursor::HasTurnTable() const { return Record().IsValid() && Record().HasTurnTable(); }

int32_t NodeCursor::GetExtraValue() const {
    if (!IsValid() || !position_->Store()) return -1;
    const uint8_t* entry = position_->Store()->GetNodeExtra(Record());
    if (!entry) return -1;
    ByteReader r(entry + 8, 4);
    uint32_t value = 0;
    (void)r.ReadU32LE(value);
    return static_cast<int32_t>(value);
}

GeoPoint NodeCursor::GetPosition() const {
    if (!position_ || !position_->Store()) return RoadGraphStore::NoPosition();
    const GeoPoint p = position_->Store()->GetNodePosition(Record(), position_->Address());
    // The lookup goes through the store and may change its record generation; in that case the
    // held record is stale and is fetched again here.
    position_->Refetch();
    return p;
}

void NodeCursor::MoveTo(const NodeRef& ref) {
    if (ref.level == static_cast<uint16_t>(level_) && position_) {
        // Moves the shared object, so link cursors made from this one move along. The other-level
        // branch below replaces the object instead and leaves them on the old node.
        position_->MoveTo(ref.address, true);
        return;
    }
    position_ = std::make_shared<RecordWalker>(StoreOf(network_, ref.level), ref.address, false);
    level_ = static_cast<int16_t>(ref.level);
    recordWalker_ = true;
}

bool NodeCursor::Reseat(const NodeRef& ref) {
    // A use count above 1 means someone else would be moved too. The store is compared as well,
    // because the level number alone does not show that the position still belongs to the store
    // the network now returns.
    if (!recordWalker_ || !position_ || position_.use_count() != 1 || ref.level != static_cast<uint16_t>(level_) ||
        position_->Store() != StoreOf(network_, ref.level)) {
        return false;
    }
    // Exclusive, as in the constructor, so the store's end address gives no record here although
    // MoveTo accepts it.
    position_->MoveTo(ref.address, false);
    return true;
}

void NodeCursor::MoveToLinkTarget(const LinkCursor& link) { MoveTo(link.GetTargetRef()); }

NodeRef NodeCursor::GetNodeRef() const {
    return NodeRef{position_ ? position_->Address() : GraphAddress{}, -1, static_cast<uint16_t>(level_)};
}

int32_t NodeCursor::GetNodeNumber() const { return IsValid() ? static_cast<int32_t>(Record().NodeNumber()) : -1; }

void NodeCursor::Next() {
    if (position_) position_->Next();
}

bool NodeCursor::TurnTableProhibits(const NodeRecord& record, int entry, int exit) {
    if (!record.IsValid() || !record.HasTurnTable()) return false;
    // Reached only with a turn table; a record without one permits even the turn back.
    if (entry == exit) return true;
    ByteReader table = record.TurnTable();
    uint8_t count = 0;
    if (!table.ReadU8(count)) return false;
    for (int j = 0; j < count; ++j) {
        // Byte 0 of the table is the count, and the first byte of each later four-byte word is
        // skipped too, leaving three turns a word: j = 4 gives 1 + 1 + 4 = 6.
        const size_t at = 1 + j % 3 + 4 * (j / 3);
        if (at >= table.Size()) break;
        const uint8_t turn = table.Data()[at];
        // The low four bits are the entry link and the high four the exit: 0x52 prohibits going
        // from link 2 to link 5.
        if ((turn & 0xF) == entry && (turn >> 4) == exit) return true;
    }
    return false;
}

bool NodeCursor::IsTurnProhibited(int entry, int exit) const {
    // LinkCursor::kNoEntry (31) is also turned away here, so a missing entry link prohibits
    // nothing.
    if (entry < 0 || exit < 0 || entry >= 15 || exit >= 15) return false;
    return TurnTableProhibits(Record(), entry, exit);
}

AttributeBlock NodeCursor::GetAttributeBlock() const {
    if (!IsValid() || !Record().HasAttributeBlock()) return AttributeBlock();
    return AttributeBlock(Record().AttributeBlockBytes());
}

int NodeCursor::GetLinkCount() const { return IsValid() ? Record().LinkCount() : 0; }

bool NodeCursor::HasAttributeBlock() const { return IsValid() && Record().HasAttributeBlock(); }
