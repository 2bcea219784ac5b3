/*
 * Lists the streets that fit a typed name. First restores the typed text, fixes the root id and
 * country code and hands over to Next, which reads the current query through ReadQuery. When a
 * query runs dry, ReadQuery asks again with respelled names; when that gives nothing more, Next
 * turns once to a second street query, if root and database offer it. The search's name, the name
 * filter and variantWritten_ must change together, because the variants overwrite the name itself.
 * While rootId_ is 0, as Reset leaves it, Next gives null.
 */
#include "app/dialogs/search/StreetSearch.h"

#include <algorithm>
#include <new>
#include <utility>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/HoldingResult.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/paths/CountryCodes.h"
#include "search/address/AddressRecordLink.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoStreetResult.h"
#include "search/results/GeoPositionResult.h"

namespace {

// Texts of fewer than three characters get no variants.
constexpr size_t kShortestVaried = 3;
// From here to kLastBlankStage a stage number is also the index at which the blank is inserted, so
// the two limits set both the order and the number of variants.
constexpr int32_t kFirstBlankStage = 2;
constexpr int32_t kLastBlankStage = 6;
constexpr int32_t kNoMoreVariants = -1;
constexpr int32_t kStreetWithoutArea = -1;
constexpr int kRegionMode = 2;

using SecondaryStreetResult = HoldingResult<GeoNamedPositionResult, AddressEntryPtr>;

// Returns whether there was a blank.
bool RemoveBlanks(std::wstring& text) {
    const size_t before = text.size();
    std::erase(text, L' ');
    return text.size() != before;
}

}  // namespace

StreetSearch::StreetSearch(GeoResultPtr parent, const wchar_t* text)
    : ParentResultSearch(std::move(parent), text, 0), typedText_(GetName()) {
    RebuildFilter();
    Reset();
}

// The copied name may be a variant, so the typed text and the flag come along and let First or
// CreateSearch restore it. The queries are not copied, and the filter is built anew from the
// copied name.
StreetSearch::StreetSearch(const StreetSearch& other)
    : ParentResultSearch(other),
      rootId_(other.rootId_),
      countryCode_(other.countryCode_),
      typedText_(other.typedText_),
      variantWritten_(other.variantWritten_) {
    RebuildFilter();
}

StreetSearch::~StreetSearch() = default;

std::unique_ptr<SearchBase> StreetSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) StreetSearch(*this));
}

SearchBasePtr StreetSearch::CreateSearch(const wchar_t* name, int level) {
    // The new search starts from its own text, not from a variant of ours.
    if (variantWritten_) {
        SetName(typedText_.c_str());
        variantWritten_ = false;
        RebuildFilter();
    }
    return ParentResultSearch::CreateSearch(name, level);
}

// Must follow every SetName: the filter is built from the current name, and a stale one would go
// on judging streets by the previous spelling.
void StreetSearch::RebuildFilter() {
    filter_ = std::make_unique<NameFilter>(GetName(), kStreetNameMask);
}

bool StreetSearch::CanStart() { return IsMapDataUsable(*this) && ParentResultSearch::CanStart(); }

void StreetSearch::Reset() {
    rootResult_ = nullptr;
    primaryQuery_ = nullptr;
    secondaryQuery_ = nullptr;
    rootId_ = 0;
    secondary_ = false;
    countryCode_ = 0;
    variantStage_ = 0;
}

uint32_t StreetSearch::RegionCode() const {
    uint32_t code = 0;
    // The code is used only when the call reports success; otherwise 0 is passed to the street
    // query.
    return GetAncestorCode(GetParentResult(), kRegionMode, &code) ? code : 0;
}

// Depends on rootId_, so it is false after Reset until First has set the id.
bool StreetSearch::HasSecondQuery() const {
    return (rootId_ == kSecondRootA || rootId_ == kSecondRootB) && OffersSecondStreetQuery(*this);
}

void StreetSearch::First(GeoResultPtr& out) {
    out = nullptr;
    Reset();
    // A run that ended on a variant starts again from what was typed.
    if (variantWritten_) {
        SetName(typedText_.c_str());
        variantWritten_ = false;
        RebuildFilter();
    }
    AddressRecordLink* link = OpenSourceOf(*this);
    // Leaving here or at the root check keeps rootId_ at 0, which makes a later Next give null
    // too.
    if (link == nullptr || !link->HasAddressDatabase() || !GetParentResult()) return;
    rootId_ = GetRootId();
    if (rootId_ == 0) return;
    countryCode_ = NormalizeCountryId(link->GetMapCountryCode());
    // Read after the restoring step above, so it is the typed text and not a variant left by an
    // earlier run.
    typedText_ = GetName();
    // In this mode both queries are asked here, because the next characters are wanted for the
    // typed text alone and ReadQuery then tries no variants. Otherwise no query is started here:
    // the first pass through ReadQuery does it.
    if (Options().reportQueryStatus) {
        primaryQuery_ = link->QueryStreets(GetName(), rootId_, RegionCode(), &nextChars_);
        CopyWords(nextChars_, QueryStatus());
        if (HasSecondQuery()) {
            NextLetterSet chars;
            secondaryQuery_ = link->QuerySecondaryStreets(GetName(), rootId_, chars);
            // The second query's characters are added to those of the first, and only when it has
            // found something.
            if (secondaryQuery_ && secondaryQuery_->HasCurrent()) UniteWords(chars, QueryStatus());
        }
    }
    Next(out);
}

void StreetSearch::Next(GeoResultPtr& out) {
    out = nullptr;
    if (rootId_ == 0 || OpenSourceOf(*this) == nullptr) return;
    // Once on the second query there is nothing further to turn to, so a failed read ends the
    // search.
    if (ReadQuery(out) || secondary_) return;
    if (SwitchToSecondary()) (void)ReadQuery(out);
}

// Delivers one street, or false when this query has no more. Each turn of the loop either builds a
// result from the current query or moves to the next spelling and asks again. Since an exhausted
// query leads on to the next spelling, variants are tried after the typed text has given streets
// too, not just when it found none.
bool StreetSearch::ReadQuery(GeoResultPtr& out) {
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr) return false;
    for (;;) {
        const AddressResultListPtr& query = CurrentQuery();
        if ((query && query->HasCurrent()) || Options().reportQueryStatus || !NextNameVariant()) {
            MakeResult(out);
            // With a result made, the query is known to exist and stands on the entry used. It is
            // stepped past that entry now, so that the next read starts at a new one.
            if (!out) return false;
            (void)CurrentQuery()->Next();
            return true;
        }
        RunQuery(*link);
    }
}

void StreetSearch::RunQuery(AddressRecordLink& link) {
    if (secondary_) {
        NextLetterSet unused;
        secondaryQuery_ = link.QuerySecondaryStreets(GetName(), rootId_, unused);
    } else {
        // No character set is passed, as First has already collected the next characters when they
        // are wanted.
        primaryQuery_ = link.QueryStreets(GetName(), rootId_, RegionCode(), nullptr);
    }
}

bool StreetSearch::SwitchToSecondary() {
    if (!HasSecondQuery()) return false;
    secondary_ = true;
    // Back to stage 0, so that the second query also begins with the typed text and then goes
    // through the same variants.
    variantStage_ = 0;
    SetName(typedText_.c_str());
    variantWritten_ = false;
    RebuildFilter();
    return true;
}

// Sets the next spelling to ask for, or returns false when there is none. "Hauptstr" is asked as
// typed, then as "Ha uptstr", "Hau ptstr", "Haup tstr", "Haupt str" and "Haupts tr". "Am See" is
// asked as typed and then as "AmSee", after which it stops.
bool StreetSearch::NextNameVariant() {
    std::wstring text = GetName();
    switch (variantStage_) {
        // Stage 0 returns without touching name or filter, so the caller's first query uses them
        // as they are.
        case 0:
            // The text as typed comes first.
            variantStage_ = 1;
            return true;
        case 1:
            if (text.size() < kShortestVaried) {
                variantStage_ = kNoMoreVariants;
                return false;
            }
            // Set before the blanks are looked for, so that a text without any falls through to
            // the insertion at index 2.
            variantStage_ = kFirstBlankStage;
            if (RemoveBlanks(text)) {
                variantStage_ = kNoMoreVariants;
                break;
            }
            [[fallthrough]];
        default:
            if (variantStage_ < kFirstBlankStage || variantStage_ > kLastBlankStage) return false;
            (void)RemoveBlanks(text);
            // A blank goes only between characters, never at the end: "Abc" gives "Ab c", and
            // stage 3 then stops because the text is three long. The blank of the previous variant
            // has been removed before this, so the length is that of the bare text.
            if (static_cast<size_t>(variantStage_) >= text.size()) return false;
            text.insert(static_cast<size_t>(variantStage_), 1, L' ');
            ++variantStage_;
            break;
    }
    SetName(text.c_str());
    // Tells First and CreateSearch that the name is no longer what was typed.
    variantWritten_ = true;
    RebuildFilter();
    return true;
}

// A street counts only when its detail query has at least one entry.
bool StreetSearch::AcceptStreet(AddressRecordLink& link, const IAddressEntry& street) {
    const AddressResultListPtr answer = link.QueryStreetDetail(StreetDetailQuery(*this), rootId_, street);
    return answer && answer->HasCurrent();
}

// Leaves the query on the accepted entry, which MakeResult then reads with Current.
bool StreetSearch::SkipToAccepted(AddressRecordLink& link) {
    const AddressResultListPtr& query = CurrentQuery();
    while (query && query->HasCurrent()) {
        const AddressEntryPtr entry = query->Current();
        // The name is compared first, so that the extra detail query is spent only on streets
        // whose name fits. Entries of the second query are taken on the name alone.
        if (entry && MatchesName(*filter_, entry->Name(), ResultPosition()) &&
            (secondary_ || AcceptStreet(link, *entry))) {
            return true;
        }
        DebugTrace(kSkippedResultTrace, entry ? entry->Name().c_str() : kInvalidResultName);
        if (!query->Next()) break;
    }
    return false;
}

void StreetSearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !SkipToAccepted(*link)) return;
    // Not null: SkipToAccepted has just returned true with the query on this entry.
    const AddressEntryPtr entry = CurrentQuery()->Current();
    out = secondary_ ? MakeSecondaryResult(entry) : MakeStreetResult(*link, entry);
}

GeoResultPtr StreetSearch::MakeSecondaryResult(const AddressEntryPtr& entry) {
    GeoResultPtr result = NewSourcedResult<SecondaryStreetResult>(GetCoreLink());
    if (!result) return nullptr;
    static_cast<SecondaryStreetResult&>(*result).Hold(entry);
    result->SetName(entry->Name().c_str());
    result->SetParent(rootResult_);
    return result;
}

GeoResultPtr StreetSearch::MakeStreetResult(AddressRecordLink& link, const AddressEntryPtr& entry) {
    // A street of the index, so that its house numbers, crossings and places can be listed.
    GeoResultPtr result = NewSourcedResult<GeoStreetResult>(GetCoreLink());
    if (!result) return nullptr;
    static_cast<GeoStreetResult&>(*result).SetNameRecord(entry);
    // Below a chosen town the street lies in that town: its chain keeps the town's.
    if (GeoResultPtr town = GeoResult::FindAncestor(GetParentResult(), GeoPlaceResult::kKind)) {
        // Returning here also spares the area queries below.
        result->SetParent(town);
        return result;
    }
    GeoResultPtr head = rootResult_;
    // The street's area costs an index query: only asked where an area database can use it.
    const int32_t areaId = link.HasAreaDatabase() ? link.GetStreetAreaId(*entry) : kStreetWithoutArea;
    if (areaId != kStreetWithoutArea) {
        const AreaObjectRecordPtr area = link.GetAreaObject(areaId);
        // An area that cannot be read gives no place, but the area levels below are still tried
        // with its id.
        GeoResultPtr place = area ? MakeAreaPlaceResult(link, area->placeId, countryCode_, GetCoreLink()) : nullptr;
        if (place) {
            // The place goes between the root and the street, and becomes the head before the area
            // levels are added.
            place->SetParent(head);
            head = place;
        }
        (void)AddAreaAncestor(head, GeoAreaLevel9Result::kKind, areaId, kAreaLevel9, &link,
                              NewSourcedResult<GeoAreaLevel9Result>(GetCoreLink()));
        (void)AddAreaAncestor(head, GeoAreaLevel3Result::kKind, areaId, kAreaLevel3, &link,
                              NewSourcedResult<GeoAreaLevel3Result>(GetCoreLink()));
        (void)AddAreaAncestor(head, GeoAreaLevel20Result::kKind, areaId, kAreaLevel20, &link,
                              NewSourcedResult<GeoAreaLevel20Result>(GetCoreLink()));
    }
    // Done last, so that the street hangs below whatever head the steps above have left; without
    // an area that is the root result itself.
    result->SetParent(head);
    return result;
}

SearchBasePtr MakeStreetSearch(GeoResultPtr parent, const wchar_t* text) {
    return SearchBasePtr(new (std::nothrow) StreetSearch(std::move(parent), text));
}
