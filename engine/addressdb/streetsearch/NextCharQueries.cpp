/*
 * Runs address queries for a partly typed text and reports which characters may come next. Each
 * query clears the caller's code set, lets the address queries or the database fill a local
 * NextLetterSet, and copies that set's codes out beside the result. The street queries pick their
 * search by the mode of the stored search context, while the POI and postal code queries read only
 * its id, and the crossing and house number filters do not use it. The context has to be set
 * before the queries that depend on it.
 */
#include "engine/addressdb/streetsearch/NextCharQueries.h"

#include <string>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/streetsearch/AddressQueries.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/threads/ReadWriteLock.h"

namespace {
constexpr uint32_t kFirstPrintable = 32;
// Exclusive bound: 255 is the last code tested.
constexpr uint32_t kCodeCount = 256;

// Building a std::wstring from a null pointer is undefined, so null becomes the empty text.
std::wstring TextOf(const wchar_t* text) { return text != nullptr ? text : L""; }
}  // namespace

NextCharQueries::NextCharQueries(AddressDatabaseImpl& database, AddressQueries& queries)
    : database_(database), queries_(queries) {}

// Only adds to the output, so callers clear it first. Of a set holding 9, 65 and 300, just 65 is
// copied.
void NextCharQueries::CopyCodes(const NextLetterSet& set, CodeSet& out) {
    for (uint32_t c = kFirstPrintable; c < kCodeCount; ++c) {
        if (set.Contains(c)) out.insert(static_cast<uint16_t>(c));
    }
}

void NextCharQueries::SetSearchContext(const SearchContext& context) {
    // The shared lock does not keep two holders apart, so the context has a mutex of its own. It
    // is taken second, inside the database lock.
    SharedLockScope lock(database_.GetLock());
    std::lock_guard<std::mutex> guard(contextLock_);
    context_ = context;
    // The struct's array is public and may have been filled without SetName, so the last element
    // (index 15) is forced to zero. Name() is later read as a terminated string.
    context_.name[SearchContext::kNameSize - 1] = 0;
}

// Returns a copy, so a query works on one consistent context and the mutex is not held while the
// query runs.
SearchContext NextCharQueries::Context() {
    std::lock_guard<std::mutex> guard(contextLock_);
    return context_;
}

namespace {

// The street query of the context's mode, through the normal or the extended forms; null
// for another mode.
template <class Result>
struct ModeQueries {
    Result (AddressQueries::*area)(int32_t, const wchar_t*, NextLetterSet*);
    Result (AddressQueries::*postal)(uint16_t, const wchar_t*, int32_t, const wchar_t*, NextLetterSet*);
    Result (AddressQueries::*rect)(const GeoRect&, const wchar_t*, NextLetterSet*);
    Result (AddressQueries::*around)(const GeoPoint&, int32_t, const wchar_t*, NextLetterSet*);

    // The text and the set are passed on unchanged. The caller owns the set and reads it after the
    // call.
    Result Run(AddressQueries& q, const SearchContext& c, const wchar_t* text, NextLetterSet& set) const {
        switch (c.mode) {
            case SearchContext::kArea: return (q.*area)(c.area, text, &set);
            case SearchContext::kPostalArea:
                // The id is cut to its low 16 bits, so 65537 would arrive as 1. The area serves as
                // the sub-area here.
                return (q.*postal)(static_cast<uint16_t>(c.id), c.Name(), c.area, text, &set);
            case SearchContext::kRect: return (q.*rect)(c.rect, text, &set);
            case SearchContext::kAround: return (q.*around)(c.point, c.radius, text, &set);
            // A context that was never set has mode -1 and ends here with a null cursor.
            default: return nullptr;
        }
    }
};

// The initialisers follow the member order area, postal, rect, around. The four signatures differ,
// so a swapped pair does not compile.
constexpr ModeQueries<StreetCursorPtr> kStreetQueries{&AddressQueries::FindStreetsInArea,
                                                      &AddressQueries::FindStreetsInPostalArea,
                                                      &AddressQueries::FindStreetsInRect,
                                                      &AddressQueries::FindStreetsAround};
constexpr ModeQueries<StreetGroupCursorPtr> kGroupQueries{&AddressQueries::FindGroupsInArea,
                                                          &AddressQueries::FindGroupsInPostalArea,
                                                          &AddressQueries::FindGroupsInRect,
                                                          &AddressQueries::FindGroupsAround};

}  // namespace

StreetCursorPtr NextCharQueries::NextCharsStreets(const wchar_t* text, CodeSet& out) {
    out.clear();
    NextLetterSet set;
    // The temporary context lives until the end of this statement, so the name pointer taken from
    // it stays valid during the call.
    StreetCursorPtr result = kStreetQueries.Run(queries_, Context(), text, set);
    CopyCodes(set, out);
    return result;
}

StreetGroupCursorPtr NextCharQueries::NextCharsStreetsEx(const wchar_t* text, CodeSet& out) {
    out.clear();
    NextLetterSet set;
    StreetGroupCursorPtr result = kGroupQueries.Run(queries_, Context(), text, set);
    CopyCodes(set, out);
    return result;
}

StreetCursorPtr NextCharQueries::NextCharsGlobalPois(const wchar_t* text, CodeSet& out) {
    out.clear();
    NextLetterSet set;
    // Only the context's id is used, as the POI group; the mode and the area play no part.
    StreetCursorPtr result = queries_.FindGlobalPois(text, static_cast<uint16_t>(Context().id), &set);
    CopyCodes(set, out);
    return result;
}

PostalCodeCursorPtr NextCharQueries::NextCharsPostalCodes(const wchar_t* text, CodeSet& out) {
    out.clear();
    NextLetterSet set;
    // The text passes through TextOf, so a null text searches like an empty one.
    PostalCodeCursorPtr result = database_.FindPostalCodes(TextOf(text), static_cast<uint16_t>(Context().id), &set);
    CopyCodes(set, out);
    return result;
}

FullPostalCodeCursorPtr NextCharQueries::NextCharsFullPostalCodes(const wchar_t* text, CodeSet& out) {
    out.clear();
    NextLetterSet set;
    FullPostalCodeCursorPtr result =
        database_.FindFullPostalCodes(TextOf(text), static_cast<uint16_t>(Context().id), &set);
    CopyCodes(set, out);
    return result;
}

std::vector<CrossingObjectPtr> NextCharQueries::NextCharsCrossingsOfGroup(const wchar_t* text, CodeSet& out,
                                                                          IStreetGroup* group) {
    out.clear();
    NextLetterSet set;
    // The scope is the group itself, so the search context is not consulted.
    std::vector<CrossingObjectPtr> result = queries_.FilterGroupCrossings(text, group, &set);
    CopyCodes(set, out);
    return result;
}

std::vector<CrossingObjectPtr> NextCharQueries::NextCharsCrossings(const wchar_t* text, CodeSet& out, IStreet* street) {
    out.clear();
    NextLetterSet set;
    std::vector<CrossingObjectPtr> result = queries_.FilterCrossings(text, street, &set);
    CopyCodes(set, out);
    return result;
}

std::vector<std::wstring> NextCharQueries::NextCharsHouseNumbersOfGroup(const wchar_t* text, CodeSet& out,
                                                                        IStreetGroup* group) {
    out.clear();
    NextLetterSet set;
    std::vector<std::wstring> result = queries_.FilterGroupHouseNumbers(text, group, &set);
    CopyCodes(set, out);
    return result;
}

std::vector<std::wstring> NextCharQueries::NextCharsHouseNumbers(const wchar_t* text, CodeSet& out, IStreet* street) {
    out.clear();
    NextLetterSet set;
    std::vector<std::wstring> result = queries_.FilterHouseNumbers(text, street, &set);
    CopyCodes(set, out);
    return result;
}
