#pragma once
// The streets of the chosen place whose names match the typed text. When the text as
// typed finds nothing, variants are tried (without blanks, or with one blank after the
// 2nd to 6th character); in two root areas a second street query follows. Every street
// gets the chain of its place and areas.
#include <cstdint>
#include <memory>
#include <string>

#include "app/dialogs/search/ParentResultSearch.h"
#include "engine/addressdb/index/Forward.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

class AddressRecordLink;
class IAddressEntry;
class NameFilter;

class StreetSearch final : public ParentResultSearch {
public:
    static constexpr int kStreetKind = 5;
    static constexpr int kPlaceKind = 2;
    static constexpr int kSecondaryKind = 12;
    // The root areas that have a second street query.
    static constexpr int32_t kSecondRootA = 48;
    static constexpr int32_t kSecondRootB = 33;

    StreetSearch(GeoResultPtr parent, const wchar_t* text);
    // The parent, root and settings without queries; the filter built from the current text.
    StreetSearch(const StreetSearch& other);
    StreetSearch& operator=(const StreetSearch&) = delete;
    ~StreetSearch() override;

    SearchBasePtr CreateSearch(const wchar_t* name, int level) override;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // False when the map data is not usable.
    bool CanStart() override;
    // Drops the queries and the progress; the typed text, match and query status stay.
    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;

    // Writes the next variant of the text into the search's name; false when there is none.
    bool NextNameVariant();
    // Whether the street lies in the root area by the map's street-detail query.
    bool AcceptStreet(AddressRecordLink& link, const IAddressEntry& street);

    int32_t GetVariantStage() const { return variantStage_; }
    bool ReadsSecondaryQuery() const { return secondary_; }

private:
    // Reads the current query, trying variants while it has nothing; true with a result.
    bool ReadQuery(GeoResultPtr& out);
    void RunQuery(AddressRecordLink& link);
    bool SwitchToSecondary();
    void MakeResult(GeoResultPtr& out);
    // Skips the entries the filter (and, for the primary query, AcceptStreet) refuses.
    bool SkipToAccepted(AddressRecordLink& link);
    GeoResultPtr MakeStreetResult(AddressRecordLink& link, const AddressEntryPtr& entry);
    GeoResultPtr MakeSecondaryResult(const AddressEntryPtr& entry);
    void RebuildFilter();
    bool HasSecondQuery() const;
    // The chosen place's region as the street query narrows by it; 0 for none.
    uint32_t RegionCode() const;
    AddressResultListPtr& CurrentQuery() { return secondary_ ? secondaryQuery_ : primaryQuery_; }

    AddressResultListPtr primaryQuery_;
    AddressResultListPtr secondaryQuery_;
    int32_t rootId_ = 0;
    bool secondary_ = false;
    std::unique_ptr<NameFilter> filter_;
    int32_t countryCode_ = 0;
    int32_t variantStage_ = 0;
    std::wstring typedText_;
    // Whether the name holds a variant rather than the typed text.
    bool variantWritten_ = false;
    NextLetterSet nextChars_;
};

// Null when memory is short.
SearchBasePtr MakeStreetSearch(GeoResultPtr parent, const wchar_t* text);
