/*
 * Splits a search into a description and its execution, so that street and group searches share
 * one path. The Plan methods are const and only compute a Plan; Apply then carries out its side
 * effects, and MakeCursor or MakeGroupCursor builds the cursor. Callers of the extended interface
 * enter through the nested Extended object, which forwards to the group methods of the outer
 * class. Settings are replaced under the database's exclusive lock and copied into queries under
 * its shared one.
 */
#pragma once
// The street queries of the address database: each turns where to look and the typed text
// into a street query, records the last query kind, points the street element file at the
// query's area and hands out the cursor for the map's data version. Queries hold the
// database's lock for reading while they build the cursor; what they write besides (the
// last query kind, the street element file's area, the name caches) has locks of its own.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/addressdb/streetsearch/IStreetSearch.h"
#include "engine/addressdb/streetsearch/IStreetSearchEx.h"
#include "engine/addressdb/streetsearch/QuerySettings.h"
#include "engine/addressdb/streetsearch/StreetNameFilters.h"
#include "engine/addressdb/streetsearch/StreetQuery.h"

class AddressDatabaseImpl;

// Must not outlive the database it refers to. The mutex and atomic members rule out copying, which
// also keeps the reference inside extended_ pointing at its own outer object.
class AddressQueries final : public IStreetSearch {
public:
    // Maps whose data version is below this get the element-based cursor.
    static constexpr int kStreetFileVersion = 15;

    explicit AddressQueries(AddressDatabaseImpl& database);

    // IStreetSearch
    void SetQuerySettings(const QuerySettings& settings) override;
    // Hands out the live settings and not a copy, so a later SetQuerySettings changes what the
    // pointer shows.
    const QuerySettings* GetQuerySettings() override { return &settings_; }
    StreetPtr GetStreetById(uint32_t streetId, int32_t nameKind, int32_t b) override;
    StreetPtr GetStreet(int32_t elementId, const wchar_t* name, int32_t nameKind, int32_t b) override;
    StreetCursorPtr FindStreetsAlongRoute(const RouteIteratorPtr& route, int32_t widthMetres, const wchar_t* name,
                                          NextLetterSet* nextChars) override;
    StreetCursorPtr FindStreetsInPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                            const wchar_t* name, NextLetterSet* nextChars) override;
    StreetCursorPtr FindStreetsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars) override;
    StreetCursorPtr FindStreetsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                      NextLetterSet* nextChars) override;
    StreetCursorPtr FindStreetsInRect(const GeoRect& rect, const wchar_t* name, NextLetterSet* nextChars) override;
    StreetCursorPtr FindGlobalPois(const wchar_t* name, uint16_t groupCode, NextLetterSet* nextChars) override;
    std::set<uint16_t> GetGlobalPoiCodes(uint16_t groupCode) override;
    PlaceObjectPtr GetElementPlace(int32_t elementId, int32_t language) override;
    std::vector<CrossingObjectPtr> FilterCrossings(const wchar_t* text, IStreet* street,
                                                   NextLetterSet* nextChars) override;
    std::vector<std::wstring> FilterHouseNumbers(const wchar_t* text, IStreet* street,
                                                 NextLetterSet* nextChars) override;

    // The extended queries, reached through GetExtended().
    StreetGroupCursorPtr FindGroupsInPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                                const wchar_t* name, NextLetterSet* nextChars);
    StreetGroupCursorPtr FindGroupsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars);
    StreetGroupCursorPtr FindGroupsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                          NextLetterSet* nextChars);
    StreetGroupCursorPtr FindGroupsInRect(const GeoRect& rect, const wchar_t* name, NextLetterSet* nextChars);
    StreetGroupPtr GetStreetGroupByName(const std::vector<int32_t>& ids, const wchar_t* name,
                                        const wchar_t* secondName, int32_t b);
    StreetGroupPtr GetStreetGroup(const std::vector<int32_t>& ids, const wchar_t* name, int32_t b);
    std::vector<CrossingObjectPtr> FilterGroupCrossings(const wchar_t* text, IStreetGroup* group,
                                                        NextLetterSet* nextChars);
    std::vector<std::wstring> FilterGroupHouseNumbers(const wchar_t* text, IStreetGroup* group,
                                                      NextLetterSet* nextChars);
    // The object returned is a member, so the reference is valid only as long as this
    // AddressQueries exists.
    IStreetSearchEx& GetExtended() { return extended_; }

    // Relaxed order is enough for the value by itself, but it says nothing about other data: a
    // reader cannot conclude from the kind that the street element file's area is already set.
    int32_t GetLastQueryKind() const { return lastQueryKind_.load(std::memory_order_relaxed); }
    // Sets the kind without running a query; the next applied plan overwrites it.
    void RecordLastQueryKind(int32_t kind) { lastQueryKind_.store(kind, std::memory_order_relaxed); }
    // 15 when the map's street files are usable, else 14.
    int GetMapDataVersion();
    // Empties the name caches of the filters (on close).
    void ClearNameCaches() { filters_.Clear(); }

private:
    // A street query with what running it changes besides.
    struct Plan {
        // kReset calls the file's Reset, kLoad loads fileArea, and kKeep leaves the file
        // untouched, as global POI searches do.
        enum class FileArea { kReset, kLoad, kKeep };
        StreetQuery query;
        // The plans set 1 for an area, 2 for a whole postal code and 3 for one sub-area of it.
        // Other searches, and area or postal searches with areaKindFlag set, record 0.
        int32_t lastKind = 0;
        FileArea file = FileArea::kReset;
        // Read only when file is kLoad.
        int32_t fileArea = -1;
    };

    // Adapter that offers the group searches under the names of IStreetSearchEx. One class could
    // not override both interfaces: FindStreetsInRect, for example, takes the same parameters in
    // each and differs only in its return type. It holds no state of its own and takes no locks,
    // since the methods it calls do that.
    class Extended final : public IStreetSearchEx {
    public:
        explicit Extended(AddressQueries& queries) : q_(queries) {}
        StreetGroupCursorPtr FindStreetsInPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                                     const wchar_t* name, NextLetterSet* nextChars) override {
            return q_.FindGroupsInPostalArea(number, postalCode, subArea, name, nextChars);
        }
        StreetGroupCursorPtr FindStreetsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars) override {
            return q_.FindGroupsInArea(area, name, nextChars);
        }
        StreetGroupCursorPtr FindStreetsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                               NextLetterSet* nextChars) override {
            return q_.FindGroupsAround(point, radiusMetres, name, nextChars);
        }
        StreetGroupCursorPtr FindStreetsInRect(const GeoRect& rect, const wchar_t* name,
                                               NextLetterSet* nextChars) override {
            return q_.FindGroupsInRect(rect, name, nextChars);
        }
        StreetGroupPtr GetStreetGroupByName(const std::vector<int32_t>& ids, const wchar_t* name,
                                            const wchar_t* secondName, int32_t b) override {
            return q_.GetStreetGroupByName(ids, name, secondName, b);
        }
        StreetGroupPtr GetStreetGroup(const std::vector<int32_t>& ids, const wchar_t* name, int32_t b) override {
            return q_.GetStreetGroup(ids, name, b);
        }
        std::vector<CrossingObjectPtr> FilterCrossings(const wchar_t* text, IStreetGroup* group,
                                                       NextLetterSet* nextChars) override {
            return q_.FilterGroupCrossings(text, group, nextChars);
        }
        std::vector<std::wstring> FilterHouseNumbers(const wchar_t* text, IStreetGroup* group,
                                                     NextLetterSet* nextChars) override {
            return q_.FilterGroupHouseNumbers(text, group, nextChars);
        }

    private:
        AddressQueries& q_;
    };

    // The extended argument is 0 for searches that return streets and 1 for those that return
    // groups; the Plan methods pass it through to the query.
    StreetQuery BaseQuery(int32_t kind, const GeoRect& rect, int32_t extended, const wchar_t* name) const;
    Plan PlanRect(const GeoRect& rect, int32_t extended, const wchar_t* name) const;
    // An empty result means that the search cannot run, and the public method then returns null
    // without calling Apply.
    std::optional<Plan> PlanAround(const GeoPoint& point, int32_t radius, int32_t extended, const wchar_t* name) const;
    std::optional<Plan> PlanArea(int32_t area, int32_t extended, const wchar_t* name) const;
    Plan PlanPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea, int32_t extended,
                        const wchar_t* name) const;
    // Records the last query kind and sets the street element file's area.
    void Apply(const Plan& plan);
    // Expects the caller to hold the database's lock shared and to have cleared nextChars already;
    // the same goes for MakeGroupCursor.
    StreetCursorPtr MakeCursor(const Plan& plan, NextLetterSet* nextChars);
    StreetGroupCursorPtr MakeGroupCursor(const Plan& plan, NextLetterSet* nextChars);
    std::set<uint16_t> GlobalPoiCodesUnlocked(uint16_t groupCode);
    StreetNameFilters::Matching CurrentMatching() const;

    AddressDatabaseImpl& database_;
    // Written only in SetQuerySettings under the exclusive lock; the searches and filters read it
    // while holding the lock shared.
    QuerySettings settings_;
    // Atomic because searches that run side by side under the shared lock all store to it.
    std::atomic<int32_t> lastQueryKind_{0};
    // Guards the street element file's area while queries share the database's lock.
    std::mutex fileLock_;
    // Shared by the filter methods for streets and for groups, so ClearNameCaches empties the
    // caches of both.
    StreetNameFilters filters_;
    // Receives *this while the outer object is still being constructed. That works because the
    // constructor of Extended only stores the reference and calls nothing on it.
    Extended extended_{*this};
};
