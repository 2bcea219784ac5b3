#pragma once
// A: the places in which the parent's street (or its crossing, or its house number) lies.
// Each result is a duplicate of that street, crossing or house number with the place
// inserted into its chain. The query runs once per start: First and a counting Skip
// share it.
#include <cstdint>
#include <memory>

#include "search/resultlists/ResultListSearch.h"

class StreetPlacesSearch final : public ResultListSearch {
public:
    static constexpr int kPlaceKind = 6;
    static constexpr int kCrossingKind = 11;
    static constexpr int kHouseNumberKind = 16;
    // Maps older than this take the places by the second query mode.
    static constexpr const wchar_t* kPlaceModeVersion = L"6.2.12";

    // flag: the places query's priority pass (first stage mask 7).
    StreetPlacesSearch(GeoResultPtr parent, const wchar_t* name, int level, bool flag);
    // Keeps the flag; the clone counts anew (-1 until its own query reports).
    StreetPlacesSearch(const StreetPlacesSearch& other);

    // The street lookup is offered (when the facade says), and the parent has a street.
    bool CanStart() override;
    // With an empty name: the query's total, without making results.
    unsigned Skip(unsigned count) override;
    // Runs the query once per start.
    bool Prepare() override;
    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeCurrentResult(GeoResultPtr& out) override;

    int32_t GetTotalCount() const { return total_; }
    bool GetFlag() const { return flag_; }

private:
    bool Query();
    // The place id of a found place record; -1 when neither it nor its element's areas give one.
    int32_t PlaceIdOf(const AddressEntryPtr& record, PlaceObjectPtr& place);

    GeoResultPtr ancestorUsed_;
    bool flag_;
    bool queried_ = false;
    int32_t total_ = -1;
};
