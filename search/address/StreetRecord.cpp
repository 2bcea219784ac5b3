#include "search/address/StreetRecord.h"

#include <utility>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "foundation/pointers/RefCntPtr.h"

namespace {

std::wstring StreetTextOf(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

class ElementStreetRecord final : public StreetRecord {
public:
    explicit ElementStreetRecord(StreetPtr street) : street_(std::move(street)) {}
    std::wstring GetName() override { return StreetTextOf(street_->GetName()); }
    std::wstring GetInfoText() override { return StreetTextOf(street_->GetPostalCode()); }
    int32_t GetElementId() override { return static_cast<int32_t>(street_->GetId()); }
    std::vector<int32_t> GetElementIds() override { return street_->GetElementIds(); }
    std::vector<StreetPositionResultPtr> GetAddressRecords(const HouseNumber& number, uint32_t maxCount) override {
        std::vector<StreetPositionResultPtr> out;
        return street_->LocateHouseNumber(out, number, maxCount);
    }
    std::vector<CrossingObjectPtr> GetCrossings() override { return street_->GetCrossings(); }

private:
    StreetPtr street_;
};

class GroupStreetRecord final : public StreetRecord {
public:
    explicit GroupStreetRecord(StreetGroupPtr group) : group_(std::move(group)) {}
    std::wstring GetName() override { return group_->GetName(); }
    std::wstring GetInfoText() override { return group_->GetPostalCodeFilter(); }
    int32_t GetElementId() override {
        const std::vector<int32_t>& ids = group_->Resolve();
        return ids.empty() ? -1 : ids.front();
    }
    std::vector<int32_t> GetElementIds() override { return group_->Resolve(); }
    std::vector<StreetPositionResultPtr> GetAddressRecords(const HouseNumber& number, uint32_t maxCount) override {
        std::vector<StreetPositionResultPtr> out;
        return group_->LocateHouseNumber(out, number, maxCount);
    }
    std::vector<CrossingObjectPtr> GetCrossings() override { return group_->GetCrossings(); }

private:
    StreetGroupPtr group_;
};

}  // namespace

StreetRecordPtr MakeStreetRecord(StreetPtr street) {
    if (!street) return nullptr;
    return std::make_shared<ElementStreetRecord>(std::move(street));
}

StreetRecordPtr MakeStreetRecord(StreetGroupPtr group) {
    if (!group) return nullptr;
    return std::make_shared<GroupStreetRecord>(std::move(group));
}
