/*
 * Gives the two kinds of street object one interface for the street results. A template base
 * forwards the house-number and crossing lookups, which both objects offer under the same names,
 * and two subclasses cover the reads that differ. The factory functions pick the subclass by the
 * pointer type they are given. Records share the street object, so they hold no copies of its
 * data.
 */
#include "search/address/StreetRecord.h"

#include <utility>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/pointers/RefCntPtr.h"

namespace {

constexpr uint32_t kAnySpan = 0xFFFFFFFFu;

// What both street objects answer alike.
template <class Ptr>
class StreetRecordOver : public StreetRecord {
public:
    explicit StreetRecordOver(Ptr object) : object_(std::move(object)) {}
    // The street's own house-number reads take the span of any stretch, as the address view's
    // do: the count limits the records, not the numbers an element may span.
    std::vector<StreetPositionResultPtr> GetAddressRecords(const HouseNumber& number, uint32_t maxCount) override {
        std::vector<StreetPositionResultPtr> out;
        object_->LocateHouseNumber(out, number, kAnySpan);
        // The limit applies after the lookup, so it shortens the answer but not the work: with
        // 5200 records found and a limit of 5000, the last 200 are dropped. A limit of 0 gives an
        // empty list.
        if (out.size() > maxCount) out.resize(maxCount);
        return out;
    }
    std::vector<CrossingObjectPtr> GetCrossings() override { return object_->GetCrossings(); }

protected:
    Ptr object_;
};

class ElementStreetRecord final : public StreetRecordOver<StreetPtr> {
public:
    using StreetRecordOver::StreetRecordOver;
    std::wstring GetName() override { return ToWideString(object_->GetName()); }
    std::wstring GetInfoText() override { return ToWideString(object_->GetPostalCode()); }
    // The cast keeps all the bits, so a name index in the top bits reaches the caller and has to
    // be masked off before a plain id comparison.
    int32_t GetElementId() override { return static_cast<int32_t>(object_->GetId()); }
    std::vector<int32_t> GetElementIds() override { return object_->GetElementIds(); }
};

class GroupStreetRecord final : public StreetRecordOver<StreetGroupPtr> {
public:
    using StreetRecordOver::StreetRecordOver;
    std::wstring GetName() override { return object_->GetName(); }
    std::wstring GetInfoText() override { return object_->GetPostalCodeFilter(); }
    int32_t GetElementId() override {
        // The group has no id of its own, so the first of its resolved elements stands for it, and
        // -1 says that nothing was resolved.
        const std::vector<int32_t>& ids = object_->Resolve();
        return ids.empty() ? -1 : ids.front();
    }
    std::vector<int32_t> GetElementIds() override { return object_->Resolve(); }
};

}  // namespace

StreetRecordPtr MakeStreetRecord(StreetPtr street) {
    // The record's methods use the object without checking it, so a null one must be stopped here.
    if (!street) return nullptr;
    return std::make_shared<ElementStreetRecord>(std::move(street));
}

StreetRecordPtr MakeStreetRecord(StreetGroupPtr group) {
    if (!group) return nullptr;
    return std::make_shared<GroupStreetRecord>(std::move(group));
}
