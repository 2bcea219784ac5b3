#pragma once
// The crossing streets (kind 11) of a chosen street, filtered by name: the crossings inside
// the chosen place where the chain names one, else the street's own list.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/dialogs/search/KeptList.h"
#include "engine/addressdb/Forward.h"
#include "engine/routing/nearby/NamedSearch.h"

class AddressRecordLink;
class NameFilter;

class CrossingListSearch final : public NamedSearch {
public:
    static constexpr int kCrossingKind = 11;

    CrossingListSearch(GeoResultPtr parent, const wchar_t* text, int type);
    CrossingListSearch(const CrossingListSearch& other);
    CrossingListSearch& operator=(const CrossingListSearch&) = delete;
    ~CrossingListSearch() override;

    // The number of kept crossings.
    unsigned Skip(unsigned count) override;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // The parent lies on a street or street element.
    bool CanStart() override;
    void Reset() override;
    // Reads and filters the crossings once per object.
    bool Prepare() override;
    std::unique_ptr<SearchBase> Clone() const override;

private:
    std::vector<CrossingObjectPtr> ReadCrossings(AddressRecordLink& link);
    // The kind-4 and kind-7 areas of a crossing's area, linked into its chain.
    void AddCrossingAreas(AddressRecordLink& link, const GeoResultPtr& result, int32_t areaId);

    std::unique_ptr<NameFilter> filter_;
    GeoResultPtr street_;
    std::vector<KeptElement<CrossingObjectPtr>> kept_;
    size_t cursor_ = 0;
};

// The crossing search of a parent; for a street known to the index outside any place the
// framework's crossing search. Null when memory is short.
SearchBasePtr MakeCrossingSearch(GeoResultPtr parent, const wchar_t* text, int type);
