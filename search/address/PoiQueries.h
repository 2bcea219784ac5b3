#pragma once
// What the point-of-interest searches of the destination dialogs hand the address database
// and get back: the filter record set before each query, the entries of a POI query and
// the cursor over them.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The POI filter (the field order is the database's).
struct PoiFilterRecord {
    static constexpr int32_t kNoType = -1;
    static constexpr int32_t kNoCountry = -1;

    // A category's range of type ids; both kNoType for none.
    int32_t firstType = kNoType;
    int32_t lastType = kNoType;
    std::set<int32_t> types;
    // SearchLevelMask of the search's level.
    int32_t nameMode = 1;
    // Set only for the search around a point.
    uint8_t aroundFlag = 0;
    uint8_t secondFlag = 1;
    int32_t word = 0;
    int32_t countryCode = kNoCountry;

    bool operator==(const PoiFilterRecord&) const = default;
};

// One entry of a POI query: a POI, or (second-generation data) an entry covering a range of
// ids.
struct PoiEntryRecord {
    // Bits 28-31 are flags unless bit 27 is set.
    static constexpr uint32_t kFlagBits = 0xF0000000u;
    static constexpr uint32_t kWholeIdBit = 0x08000000u;

    std::wstring name;
    uint32_t id = 0;
    uint32_t rangeFirst = 0;
    uint32_t rangeCount = 0;
    uint16_t typeCode = 0;

    // The area (element) id the entry names.
    int32_t AreaId() const { return static_cast<int32_t>((id & kWholeIdBit) != 0 ? id : id & ~kFlagBits); }
};
using PoiEntryPtr = std::shared_ptr<const PoiEntryRecord>;

// A POI query's entries, walked one at a time. A current entry that could not be read is
// null.
class PoiQueryCursor {
public:
    virtual ~PoiQueryCursor() = default;
    virtual bool HasCurrent() const = 0;
    virtual PoiEntryPtr Current() const = 0;
    // False at the end.
    virtual bool Next() = 0;
};
using PoiQueryPtr = std::shared_ptr<PoiQueryCursor>;

// A query answered from a list that is already there.
class PoiEntryList final : public PoiQueryCursor {
public:
    explicit PoiEntryList(std::vector<PoiEntryPtr> entries) : entries_(std::move(entries)) {}
    bool HasCurrent() const override { return at_ < entries_.size(); }
    PoiEntryPtr Current() const override { return at_ < entries_.size() ? entries_[at_] : nullptr; }
    bool Next() override {
        if (at_ < entries_.size()) ++at_;
        return at_ < entries_.size();
    }

private:
    std::vector<PoiEntryPtr> entries_;
    size_t at_ = 0;
};
