/*
 * Steps through the links of one node record, either over all of them or, after ResetRestricted,
 * over those a vehicle may take given the link at the other side of the turn. Restricted stepping
 * tests links with SkipHere, which asks first for prohibited turns, then for direction, access and
 * class. In a backward search the turn test also stores longer manoeuvres in the path source's
 * restriction map, which PathRestrictionMatches reads at a later node. Records live in cached
 * pages, so code here that fetches other records refetches the cursor's own position afterwards.
 */
#include "engine/mapdb/network/LinkCursor.h"

#include <algorithm>
#include <vector>

#include "engine/mapdb/network/AttributeBlock.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/PathSource.h"
#include "engine/mapdb/network/RoadGraphStore.h"
#include "engine/mapdb/network/VehicleCode.h"

namespace {

// Link attributes, from bit 0 up: two bits of direction, the path restriction flag, four bits of
// reverse index, five of road class, the extra flag and three of link type.
constexpr int kClassShift = 7;
constexpr uint16_t kClassMask = 0x1F << kClassShift;
constexpr int kPathRestrictionBit = 1 << 2;
constexpr int kExtraFlagBit = 1 << 12;

int DirectionBits(uint16_t attributes) { return attributes & 0x3; }
int LinkTypeOf(uint16_t attributes) { return (attributes >> 13) & 0x7; }

struct Manoeuvre {
    int vehicleCode;
    bool exempt;
    int count;
    // The count is a 4-bit field, so at most 15 indices are filled.
    uint8_t indices[16];
};

// The B entries copied out of the page: following a manoeuvre into neighbouring records
// fetches other pages.
std::vector<Manoeuvre> CopyManoeuvres(const AttributeBlock& block, int vehicleType) {
    std::vector<Manoeuvre> out;
    for (PathEntryIterator it = block.ProhibitedManoeuvres(); it.IsValid(); it.Next()) {
        Manoeuvre m{it.VehicleCode(), it.IsExempt(vehicleType), it.IndexCount(), {}};
        for (int k = 0; k < m.count; ++k) m.indices[k] = static_cast<uint8_t>(it.Index(k));
        out.push_back(m);
    }
    return out;
}

}  // namespace

const NodeRecord LinkCursor::kNoRecord;

void LinkCursor::Reset(const NodeCursor& node, int index, int vehicleType) {
    position_ = node.Position();
    level_ = static_cast<int16_t>(node.Level());
    index_ = index;
    vehicle_ = vehicleType;
    unrestricted_ = true;
    forward_ = true;
    entry_ = kNoEntry;
    source_ = nullptr;
}

void LinkCursor::ResetRestricted(const NodeCursor& node, bool forward, int entry, int vehicleType,
                                 PathSource* source) {
    position_ = node.Position();
    level_ = static_cast<int16_t>(node.Level());
    unrestricted_ = false;
    forward_ = forward;
    entry_ = static_cast<uint8_t>(entry < 0 || entry > kNoEntry ? kNoEntry : entry);
    vehicle_ = vehicleType;
    source_ = source;
    // A backward walk starts at the last link; a node without links gives -1 here.
    index_ = forward ? 0 : Record().LinkCount() - 1;
    if (IsValid() && SkipHere()) Next();
}

bool LinkCursor::SkipHere() const {
    const bool prohibited = forward_ ? TurnProhibited(entry_, index_) : TurnProhibited(index_, entry_);
    return prohibited || !Usable();
}

void LinkCursor::Next() {
    Step();
    if (unrestricted_) return;
    while (IsValid() && SkipHere()) Step();
}

// Direction 3 bars a forward walk, 1 bars a backward one and 2 bars neither; 0 passes backward
// only on class 24.
bool LinkCursor::DirectionAllows(int direction) const {
    if (forward_) return direction != 3;
    if (direction == 1) return false;
    return direction != 0 || RoadClass() == 24;
}

// Overwrites the five class bits and keeps the rest: 0x0D05, class 26, becomes 0x0C05, class 24.
// Loading the page again brings back the file's value.
int LinkCursor::RewriteClass26() const {
    const NodeRecord& record = Record();
    const uint16_t attributes = record.LinkAttributes(index_);
    // Only the page buffer in memory changes; files are never written.
    record.SetLinkAttributes(index_, static_cast<uint16_t>((attributes & ~kClassMask) | (24 << kClassShift)));
    return 24;
}

int LinkCursor::GetLength() const { return InRange() ? (Record().LinkLengthField(index_) & 0x7FFF) * 5 : 0; }

int LinkCursor::GetClassAndFlags() const {
    int value = RoadClass();
    RoadGraphStore* store = Store();
    if (!store || !store->HasAdditionalAttributes()) return value;
    const uint16_t attributes = Attributes();
    if (attributes & kExtraFlagBit) value |= 0x20;
    const int type = LinkTypeOf(attributes);
    // Type 1 sets 0x40, type 3 sets 0x100 and type 7 sets 0x1000, all above the class and the
    // extra flag.
    if (type) value |= 0x40 << (type - 1);
    return value;
}

uint32_t LinkCursor::GetLinkId() const { return InRange() ? Record().LinkId(index_) : 0xFFFFFFFFu; }

uint32_t LinkCursor::GetAttributeBits() const {
    const int roadClass = RoadClass();
    uint32_t bits = (roadClass >> 3) & 1;
    if (roadClass >= 16 && roadClass <= 23) bits |= 2;
    RoadGraphStore* store = Store();
    const uint16_t attributes = Attributes();
    const int type = LinkTypeOf(attributes);
    if (!store || !store->HasAdditionalAttributes() || type == 0) return bits;
    if (attributes & kExtraFlagBit) bits |= 1u << 2;
    // Types 0 and 1 add no bit. Class 24 with type 3 and the extra flag gives 1 + 4 + 64 = 0x45.
    static constexpr int kTypeBit[8] = {-1, -1, 4, 6, 7, 8, 28, 29};
    if (kTypeBit[type] >= 0) bits |= 1u << kTypeBit[type];
    return bits;
}

int LinkCursor::GetDirection() const { return InRange() ? DirectionFor(index_) : 0; }

int LinkCursor::DirectionFor(int link) const {
    const int v = vehicle_;
    const int roadClass = RoadClass();
    if (v == 12 || (v == 9 && roadClass == 24)) return 2;
    const int attributeDirection = DirectionBits(Record().LinkAttributes(link));
    if (v != 0 && v != 1 && Record().HasAttributeBlock()) {
        const AttributeBlock block(Record().AttributeBlockBytes());
        if (block.HasSectionD()) {
            const int code = VehicleCodeOf(v);
            int fallback = 0;
            for (ConditionIterator it = block.VehicleDirections(); it.IsValid(); it.Next()) {
                if (it.LinkIndex() != link) continue;
                // Code 2 only notes a fallback, a later one replacing an earlier; a conditional
                // entry with the vehicle's own code returns at once, whatever fallback was noted.
                if ((it.HasCondition() && it.VehicleCode() == 2) || it.SecondVehicleCode() == 2) fallback = it.Value();
                if (it.HasCondition() && (it.VehicleCode() == code || it.SecondVehicleCode() == code)) return it.Value();
            }
            if (fallback != 0 && (v == 2 || v == 3 || v == 4 || v == 9)) return fallback;
            return attributeDirection;
        }
    }
    if (v == 3 && roadClass == 24) return 2;
    return attributeDirection;
}

int LinkCursor::AccessValueFromBlock() const {
    if (IsExemptVehicle(vehicle_)) return 0;
    const AttributeBlock block(Record().AttributeBlockBytes());
    const int code = VehicleCodeOf(vehicle_);
    // The first matching entry in block order wins, and code 0 matches any vehicle that got this
    // far.
    for (ConditionIterator it = block.VehicleAccess(); it.IsValid(); it.Next()) {
        if (it.LinkIndex() != index_ || !it.HasCondition()) continue;
        if (it.VehicleCode() == 0 || it.VehicleCode() == code || it.SecondVehicleCode() == code) return it.Value();
    }
    return 0;
}

bool LinkCursor::Usable() const {
    if (vehicle_ == 0 || unrestricted_) return true;
    const int roadClass = RoadClass();
    const int d = GetDirection();
    if ((d == 0 || d == 2) && roadClass == 24) return true;
    if (d == 0 || (forward_ && d == 3) || (!forward_ && d == 1)) return false;
    if (MandatoryTurnForbids()) return false;
    const int access = GetAccessValue();
    if (access == 1 || access == 3) return false;
    const bool exempt = IsExemptVehicle(vehicle_);
    switch (roadClass) {
        case 25:
        case 28: return exempt;
        case 0:
        case 8: return !exempt;
        // Directions 0 and 2 have returned above, so class 24 gets here only with 1 or 3.
        case 24: return vehicle_ == 3 || exempt;
        default: return !PathRestrictionMatches();
    }
}

// An entry names the exit in Index(0) and the link arrived by in Index(1). With applicable entries
// {3, 1} and {4, 1}, a vehicle arriving by link 1 may leave by 3 or 4 but by no other link, while
// arrivals by other links are unaffected.
bool LinkCursor::MandatoryTurnForbids() const {
    if (entry_ >= 16 || IsExemptVehicle(vehicle_) || !Record().HasAttributeBlock()) return false;
    const AttributeBlock block(Record().AttributeBlockBytes());
    const int code = VehicleCodeOf(vehicle_);
    bool forbidden = false;
    for (PathEntryIterator it = block.MandatoryTurns(); it.IsValid(); it.Next()) {
        const int vc = it.VehicleCode();
        if (vc != 0 && vc != 1 && vc != code) continue;
        const int from = forward_ ? entry_ : index_;
        const int to = forward_ ? index_ : entry_;
        if (it.Index(1) != from) continue;
        if (it.Index(0) == to) return false;
        forbidden = true;
    }
    return forbidden;
}

bool LinkCursor::TurnProhibited(int from, int to) const {
    if (IsExemptVehicle(vehicle_)) return false;
    if (NodeCursor::TurnTableProhibits(Record(), from, to)) return true;
    if (from >= 16 || to >= 16 || !Record().HasAttributeBlock()) return false;
    return TurnProhibitedByManoeuvre(from, to);
}

bool LinkCursor::TurnProhibitedByManoeuvre(int from, int to) const {
    const AttributeBlock block(Record().AttributeBlockBytes());
    if (!block.HasSectionB()) return false;
    const std::vector<Manoeuvre> manoeuvres = CopyManoeuvres(block, vehicle_);
    bool prohibited = false;
    for (const Manoeuvre& m : manoeuvres) {
        if (m.count < 2 || m.indices[0] != to || m.indices[1] != from || m.exempt) continue;
        if (m.count == 2) {
            prohibited = true;
            break;
        }
        // Longer manoeuvres need the links travelled beyond this node; without a path source they
        // are passed over.
        if (!source_) continue;
        if (!forward_) {
            RecordContinuation(m.indices, m.count);
            continue;
        }
        // Compares the path so far with the rest of the manoeuvre: for {5, 2, 7}, a turn from 2 to
        // 5, the path must show 2 and then 7, two matches. A path that ends early gives fewer and
        // prohibits nothing.
        int matched = 0;
        for (int k = 1; k < m.count && source_->IsValid(); ++k) {
            if (m.indices[k] != source_->CurrentLinkIndex()) break;
            ++matched;
            source_->Advance();
        }
        source_->Reset();
        if (matched == m.count - 1) {
            prohibited = true;
            break;
        }
    }
    // Following the path or a continuation may have brought in other pages, so the cursor's own
    // record is fetched anew.
    position_->Refetch();
    return prohibited;
}

// A backward search meets a manoeuvre at its exit end: the rest of it lies beyond this node.
// Follows its links through the neighbouring records and leaves the sequence under the
// address of the last node reached, for the path restriction check at the node before it.
void LinkCursor::RecordContinuation(const uint8_t (&indices)[16], int count) const {
    RoadGraphStore* store = Store();
    if (!store) return;
    std::vector<uint16_t> sequence{indices[0]};
    NodeRecord node = Record();
    GraphAddress reached = position_->Address();
    for (int k = 1; k < count; ++k) {
        // A manoeuvre that cannot be followed to its end is not recorded.
        if (!node.IsValid() || indices[k] >= node.LinkCount()) return;
        const int link = indices[k];
        const uint16_t attributes = node.LinkAttributes(link);
        // For indices {1, 4, 2}, where link 4 has reverse index 3, the sequence grows as 1, 3, 2
        // and is stored as 2, 3, 1 under the target of link 2.
        sequence.push_back(k == count - 1 ? indices[k] : static_cast<uint16_t>((attributes >> 3) & 0xF));
        reached = node.LinkTarget(link);
        if (k < count - 1) node = store->GetRecord(reached);
    }
    // Kept in the order the path restriction check reads it: the index of the link into the
    // node reached first, then back along the search path to the entry index.
    std::reverse(sequence.begin(), sequence.end());
    source_->GetRestrictionMap().emplace(reached, std::move(sequence));
}

// Takes the sequences kept under this link's target and compares the path source with them from
// the second value on. A forward search needs no such lookup, as TurnProhibitedByManoeuvre
// compares the path directly.
bool LinkCursor::PathRestrictionMatches() const {
    if (forward_ || !source_ || !(Attributes() & kPathRestrictionBit)) return false;
    RestrictionMap& map = source_->GetRestrictionMap();
    const auto range = map.equal_range(Record().LinkTarget(index_));
    for (auto it = range.first; it != range.second; ++it) {
        const std::vector<uint16_t>& sequence = it->second;
        if (sequence.empty() || sequence[0] != index_) return false;
        size_t matched = 0;
        for (size_t k = 1; k < sequence.size() && source_->IsValid(); ++k) {
            if (sequence[k] != source_->CurrentLinkIndex()) break;
            ++matched;
            source_->Advance();
        }
        source_->Reset();
        if (matched == sequence.size() - 1) return true;
    }
    return false;
}

NodeRef LinkCursor::GetTargetRef() const {
    return NodeRef{InRange() ? Record().LinkTarget(index_) : GraphAddress{}, -1, static_cast<uint16_t>(level_)};
}

int LinkCursor::GetReverseIndex() const { return (Attributes() >> 3) & 0xF; }

int32_t LinkCursor::GetTargetNodeNumber() const {
    RoadGraphStore* store = Store();
    if (!InRange() || !store) return -1;
    const GraphAddress address = Record().LinkTarget(index_);
    if (address.page == position_->Address().page) {
        // Most links lead to a record of the same page: no cache request, no refetch.
        const NodeRecord target = store->RecordOnHeldPage(Record(), position_->Address(), address);
        return target.IsValid() ? static_cast<int32_t>(target.NodeNumber()) : -1;
    }
    const NodeRecord target = store->GetRecord(address);
    // Copied out before the refetch, which may reuse the page the target lies on.
    const int32_t number = target.IsValid() ? static_cast<int32_t>(target.NodeNumber()) : -1;
    position_->Refetch();
    return number;
}

bool LinkCursor::IsMergedLink() const {
    RoadGraphStore* store = Store();
    const uint32_t id = GetLinkId();
    // The out-of-range value of GetLinkId is ruled out first. A start of -1 casts to that same
    // value, so no link then counts as merged.
    return store && id != 0xFFFFFFFFu && id >= static_cast<uint32_t>(store->OptimizationStart());
}

bool LinkCursor::HasPathRestrictionFlag() const { return Attributes() & kPathRestrictionBit; }
