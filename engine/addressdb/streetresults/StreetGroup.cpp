/*
 * Turns the elements found under one street name into the element list of the street, then answers
 * house-number and crossing questions over that list. The queries go through Resolve, which does
 * its work once: it tries the street element file first and otherwise expands the representatives
 * over the map. Resolving can also replace the representative ids. Elements have to be added
 * before it, because ids added later do not reach the resolved list. An overmap group is not
 * resolved, so its list stays empty.
 */
#include "engine/addressdb/streetresults/StreetGroup.h"

#include <algorithm>
#include <cwctype>
#include <set>
#include <utility>

#include "engine/addressdb/elements/StreetExpander.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "engine/addressdb/streetresults/StreetElementReads.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"

namespace {

constexpr uint32_t kOvermapIndexShift = 28;

bool IsOvermapId(int32_t id) { return (static_cast<uint32_t>(id) & StreetGroup::kOvermapBit) != 0; }
// The unsigned shift keeps indexes 8 to 15 from turning negative: id 0x38000005 has bit 27 set and
// gives index 3.
uint32_t OvermapIndexOf(int32_t id) { return static_cast<uint32_t>(id) >> kOvermapIndexShift; }

// Sizes are compared first, since std::equal would otherwise run past the end of a shorter b.
bool EqualIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(static_cast<wint_t>(x)) == std::towupper(static_cast<wint_t>(y));
           });
}

}  // namespace

// context_ is built from the member database_, so database_ has to stay declared before it in the
// class.
StreetGroup::StreetGroup(IStreetResultOwner& owner, bool overmap, uint32_t overmapIndex, std::wstring name,
                         int32_t firstId, int32_t area, uint32_t mode)
    : owner_(owner),
      overmap_(overmap),
      overmapIndex_(overmapIndex),
      database_(owner.GetMapDatabase()),
      context_(std::make_unique<StreetQueryContext>(database_, true)),
      name_(std::move(name)),
      representativeIds_{firstId},
      area_(area),
      mode_(mode) {}

StreetGroup::StreetGroup(IStreetResultOwner& owner, std::wstring name, const std::vector<int32_t>& ids,
                         int32_t area, uint32_t mode)
    : StreetGroup(owner, std::move(name), ids, std::wstring(), area, mode) {}

// The first id alone decides whether this is an overmap group and which index it has; an empty
// list gives a group of the main map. Repeated ids are dropped, the rest keep their order.
StreetGroup::StreetGroup(IStreetResultOwner& owner, std::wstring name, const std::vector<int32_t>& ids,
                         std::wstring postalCode, int32_t area, uint32_t mode)
    : owner_(owner),
      overmap_(!ids.empty() && IsOvermapId(ids.front())),
      overmapIndex_(ids.empty() ? 0 : OvermapIndexOf(ids.front())),
      database_(owner.GetMapDatabase()),
      context_(std::make_unique<StreetQueryContext>(database_, true)),
      name_(std::move(name)),
      postalCodeFilter_(std::move(postalCode)),
      area_(area),
      mode_(mode) {
    for (const int32_t id : ids) {
        if (std::find(representativeIds_.begin(), representativeIds_.end(), id) == representativeIds_.end()) {
            representativeIds_.push_back(id);
        }
    }
}

void StreetGroup::AddElement(int32_t id) {
    // Converted before the duplicate check, so that like is compared with like: with index 3, id 5
    // becomes 0x38000005.
    if (overmap_) {
        id = static_cast<int32_t>(static_cast<uint32_t>(id) | (overmapIndex_ & 15u) << kOvermapIndexShift |
                                  kOvermapBit);
    }
    if (std::find(representativeIds_.begin(), representativeIds_.end(), id) != representativeIds_.end()) return;
    representativeIds_.push_back(id);
}

const std::vector<int32_t>& StreetGroup::GetRepresentativeIds() {
    // A single id has nothing to be merged with, so the cost of resolving waits until a query
    // needs the whole street.
    if (needsResolving_ && representativeIds_.size() > 1) (void)Resolve();
    return representativeIds_;
}

const std::vector<int32_t>& StreetGroup::Resolve() {
    if (overmap_ || !needsResolving_) return resolvedIds_;
    if (!ResolveFromFile()) ResolveFromMap();
    needsResolving_ = false;
    return resolvedIds_;
}

bool StreetGroup::ResolveFromFile() {
    StreetElementFile& file = owner_.GetStreetElementFile();
    // The file answers only when a mode and an area are set, that very area is loaded and the name
    // is found in it. On false nothing has been changed, and the map can still be used.
    if (mode_ == 0 || area_ == -1 || file.GetLoadedArea() != area_ || !file.SelectByText(name_, false)) return false;
    std::vector<uint32_t> mainIds, allIds;
    (void)file.ReadElementsByText(name_, mainIds, allIds);
    representativeIds_.assign(mainIds.begin(), mainIds.end());
    resolvedIds_.assign(allIds.begin(), allIds.end());
    return true;
}

void StreetGroup::ResolveFromMap() {
    StreetExpander expander(database_, nullptr, area_);
    // Only base names match: the name behind the base-name flag.
    const std::wstring text = NameMarkers::BaseName() + name_;
    // A set, so the resolved ids come out ascending and without repeats.
    std::set<int32_t> covered;
    std::vector<int32_t> kept;
    std::vector<int32_t> street;
    for (const int32_t id : representativeIds_) {
        // An id that an earlier expansion reached lies on the same street. With ids 10, 20 and 30,
        // where expanding 10 gives 10 and 20, the id 20 is skipped and 10 and 30 are kept.
        if (covered.count(id) != 0) continue;
        kept.push_back(id);
        street.clear();
        // When the expansion fails, the id stays a representative but adds nothing to the resolved
        // list.
        if (expander.Expand(id, text.c_str(), text.size(), street, mode_)) covered.insert(street.begin(), street.end());
    }
    // Without a merge the representatives keep the order in which they were added; only a
    // shortened list is sorted.
    if (kept.size() < representativeIds_.size()) {
        std::sort(kept.begin(), kept.end());
        representativeIds_ = std::move(kept);
    }
    resolvedIds_.clear();
    for (const int32_t id : covered) {
        if (postalCodeFilter_.empty() ||
            EqualIgnoringCase(streetreads::ReadPostalCode(database_, id), postalCodeFilter_)) {
            resolvedIds_.push_back(id);
        }
    }
}

bool StreetGroup::HasHouseNumbers(uint32_t variant) {
    for (const int32_t id : Resolve()) {
        HouseNumberRecord record;
        if (streetreads::ReadHouseNumbers(database_, id, record, variant)) return true;
    }
    return false;
}

bool StreetGroup::ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) {
    return context_->ListHouseNumbers(Resolve(), out, variant);
}

bool StreetGroup::HasHouseNumber(const HouseNumber& number, uint32_t variant) {
    return context_->HasHouseNumber(Resolve(), number, variant);
}

std::vector<StreetPositionResultPtr>& StreetGroup::LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                                     const HouseNumber& number, uint32_t variant) {
    return context_->LocateHouseNumber(out, Resolve(), number, false, name_, variant);
}

std::vector<CrossingObjectPtr> StreetGroup::GetCrossings() { return context_->FindCrossings(name_, Resolve()); }
