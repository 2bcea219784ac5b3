/*
 * Lays registered overmaps over the main map opened through the inner drawer. Open fetches the
 * main database and makes this object its overmap drawer; lookups, iterators and code sets then
 * combine both sources. Ids and codes from an overmap are tagged with its index, and that tag
 * routes a later call back to the right overmap. main_ is a borrowed pointer that Close resets, so
 * methods test it before use. Area, country and postal data for overmap content come from the main
 * element found at a point.
 */
#include "engine/addressdb/overmap/OvermapDrawer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/addressdb/overmap/MergedElementIterator.h"
#include "engine/addressdb/overmap/MergedIdCursor.h"
#include "engine/addressdb/overmap/OvermapElement.h"
#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/overmap/OvermapVisitor.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementType.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IShapeIterator.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/ReadWriteLock.h"

// Null stands for a missing inner drawer as well as a failed allocation, so callers have one check
// to make.
OvermapDrawerPtr OvermapDrawer::Create(const FileCachePtr& cache) {
    MapDrawer::IMapDrawerPtr inner = MapDrawer::CreateMapDrawer(cache);
    if (inner == nullptr) return nullptr;
    return OvermapDrawerPtr(new (std::nothrow) OvermapDrawer(std::move(inner)));
}

MapDrawer::IMapDrawerPtr OvermapDrawer::CreateOver(MapDrawer::IMapDrawerPtr inner) {
    if (inner == nullptr) return nullptr;
    return MapDrawer::IMapDrawerPtr(new (std::nothrow) OvermapDrawer(std::move(inner)));
}

OvermapDrawer::OvermapDrawer(MapDrawer::IMapDrawerPtr inner) : registry_(overmap::kCapacity), inner_(std::move(inner)) {}

// Detaches from the main database first, while inner_ still keeps it reachable; otherwise the
// database would be left with a pointer to a destroyed drawer. The overmaps go before the inner
// drawer.
OvermapDrawer::~OvermapDrawer() {
    if (main_ != nullptr) OvermapRegistry::SetOvermapDrawer(*main_, nullptr);
    targetCache_ = nullptr;
    registry_.Clear();
    inner_ = nullptr;
}

const IErrorInfo* OvermapDrawer::GetErrorInfo() const { return GetThreadErrorInfo(); }

bool OvermapDrawer::Open(const wchar_t* path, int32_t mode) {
    mode_ = mode;
    const bool opened = inner_->Open(path, mode);
    // A failed open leaves main_ null, which makes AddOvermap return -1 and the main-map lookups
    // report nothing found.
    main_ = opened ? inner_->GetLevelDatabase(0, nullptr) : nullptr;
    if (main_ != nullptr) OvermapRegistry::SetOvermapDrawer(*main_, this);
    // Sent last, so that listeners already find main_ set and the overlay attached.
    if (opened) NotifyOpened(this);
    return opened;
}

void OvermapDrawer::Close() {
    // Must precede inner_->Close(), since main_ belongs to the inner drawer and may not outlive
    // its map. registry_ is not cleared by this method.
    if (main_ != nullptr) OvermapRegistry::SetOvermapDrawer(*main_, nullptr);
    main_ = nullptr;
    inner_->Close();
    targetCache_ = nullptr;
    NotifyClosed(this);
}

bool OvermapDrawer::Draw(MapDrawer::IDrawTarget* target, int32_t resolution, MapDrawer::IDrawVisitor* visitor) {
    // Remembered so that removing an overmap can empty the tiles drawn with it. A null target
    // keeps the cache of an earlier call.
    if (target != nullptr) targetCache_ = target->GetCache();
    // The wrapper lives on the stack and is good for this one Draw call only.
    OvermapVisitor wrapper(visitor, registry_, resolution);
    return inner_->Draw(target, resolution, &wrapper);
}

// Overmaps are asked in registry order and the first hit wins, even if the main map has something
// nearer. The hit is wrapped so that its id leads back to its overmap.
IMapElementPtr OvermapDrawer::FindNearestElement(const GeoRect& rect, int32_t resolution, int32_t maxType) {
    for (const auto& entry : registry_.Entries()) {
        IMapElementPtr found = entry->GetDrawer()->FindNearestElement(rect, resolution, maxType);
        if (found != nullptr) return WrapElement(found, entry->GetIndex());
    }
    return inner_->FindNearestElement(rect, resolution, maxType);
}

// Stops at the first overmap that fails: those before it have already switched, while the inner
// drawer has not.
bool OvermapDrawer::SetNightMode(int32_t resolution, bool night) {
    for (const auto& entry : registry_.Entries()) {
        if (!entry->GetDrawer()->SetNightMode(resolution, night)) {
            OvermapRegistry::ReportOvermapError(entry->GetIndex());
            return false;
        }
    }
    return inner_->SetNightMode(resolution, night);
}

bool OvermapDrawer::DrawElements(const int32_t* ids, int32_t count, int32_t width, uint32_t colour) {
    // The first id alone chooses the route. For example, 0x28000005 has bit 27 set, so it goes to
    // overmap 2 as local id 5; the overmap's own drawer knows nothing of tags.
    if (ids != nullptr && count > 0 && IsOvermapId(ids[0])) {
        OvermapEntry* entry = registry_.FindByIndex(overmap::IndexOfId(ids[0]));
        if (entry == nullptr) return false;
        const int32_t local = overmap::LocalId(ids[0]);
        return entry->GetDrawer()->DrawElements(&local, 1, width, colour);
    }
    return inner_->DrawElements(ids, count, width, colour);
}

int OvermapDrawer::AddOvermap(const wchar_t* path) {
    // Without an open main map there is nothing to match the overmap against.
    if (main_ == nullptr) return -1;
    // The overmap opens with the main map's file cache and the mode kept from Open.
    return registry_.Add(main_->GetFileCache(), path, mode_, main_->GetStoreWord());
}

void OvermapDrawer::EmptyTargetCache() {
    if (targetCache_ != nullptr) targetCache_->Empty();
}

// The cache is emptied whether or not an overmap was found, since drawn content may still show the
// removed one.
bool OvermapDrawer::RemoveOvermap(int index) {
    const bool removed = registry_.RemoveByIndex(index);
    EmptyTargetCache();
    return removed;
}

bool OvermapDrawer::RemoveOvermapByPath(const wchar_t* path) {
    const bool removed = registry_.RemoveByName(path);
    EmptyTargetCache();
    return removed;
}

void OvermapDrawer::RemoveAllOvermaps() {
    registry_.Clear();
    EmptyTargetCache();
}

bool OvermapDrawer::IsOvermapId(int32_t id) { return overmap::IsOvermapId(id); }

// The wrapper stores this drawer as a plain pointer, so the drawer has to outlive each element
// handed out.
IMapElementPtr OvermapDrawer::WrapElement(const IMapElementPtr& element, int index) {
    if (element == nullptr) return nullptr;
    return IMapElementPtr(new (std::nothrow) OvermapElement(element, this, index));
}

// An id without the overmap bit yields index 255, above the 16 overmaps the registry is built for.
// The overmap's database is asked with the local id, and the wrapper puts the tag back.
IMapElementPtr OvermapDrawer::GetOvermapElementById(int32_t id) {
    const int index = overmap::IndexOfId(id);
    OvermapEntry* entry = registry_.FindByIndex(index);
    MapDatabase* db = entry != nullptr ? entry->GetDatabase() : nullptr;
    if (db == nullptr) return nullptr;
    return WrapElement(db->GetElement(overmap::LocalId(id)), index);
}

IMapElementPtr OvermapDrawer::GetElement(int32_t id) {
    if (IsOvermapId(id)) return GetOvermapElementById(id);
    if (main_ == nullptr) return nullptr;
    // The shared lock is held across the whole main-map lookup; overmap ids have branched off
    // before it.
    SharedLockScope guard(main_->GetLock());
    return main_->GetElementUnlocked(id);
}

// Repeats the lookup of GetOvermapElementById instead of calling it, because the new object must
// be owned as a street from the start.
StreetPtr OvermapDrawer::GetOvermapStreet(int32_t id) {
    const int index = overmap::IndexOfId(id);
    OvermapEntry* entry = registry_.FindByIndex(index);
    MapDatabase* db = entry != nullptr ? entry->GetDatabase() : nullptr;
    const IMapElementPtr element = db != nullptr ? db->GetElement(overmap::LocalId(id)) : nullptr;
    if (element == nullptr) return nullptr;
    return StreetPtr(new (std::nothrow) OvermapElement(element, this, index));
}

IMapElementPtr OvermapDrawer::GetOvermapElement(int32_t id) { return WrapElement(GetElement(id), overmap::IndexOfId(id)); }

// Code 0x3812 selects overmap 3 and is searched there as 0x12; a plain code such as 0x12 selects
// every overmap.
IElementIteratorPtr OvermapDrawer::MergeElementCursors(const IElementIteratorPtr& cursor, const GeoRect& rect,
                                                       int32_t code, int32_t codeTo) {
    const int selector = overmap::SelectorOfCode(code);
    auto* merged = new (std::nothrow) MergedElementIterator(cursor);
    IElementIteratorPtr result(merged);
    // Without memory for the merged iterator the caller still gets the main map's own results.
    if (result == nullptr) return cursor;
    for (const auto& entry : registry_.Entries()) {
        if (selector != overmap::kAllOvermaps && selector != entry->GetIndex()) continue;
        MapDatabase* db = entry->GetDatabase();
        if (db == nullptr) continue;
        // Tag bits are masked off because an overmap's database stores plain codes. The raw
        // pointer stays usable here because result owns the object.
        merged->AddIterator(db->GetElements(rect, code & overmap::kCodeMask, codeTo & overmap::kCodeMask), this,
                            entry->GetIndex());
    }
    // Start comes after the last iterator has been added and before the caller sees the result.
    merged->Start();
    return result;
}

// The counterpart of MergeElementCursors for shapes, with the same selection and fallback. The
// cursor needs only the index, not this drawer, as it builds no elements.
IShapeIteratorPtr OvermapDrawer::MergeIdCursors(const IShapeIteratorPtr& cursor, const GeoRect& rect, int32_t code,
                                                int32_t codeTo) {
    const int selector = overmap::SelectorOfCode(code);
    auto* merged = new (std::nothrow) MergedIdCursor(cursor);
    IShapeIteratorPtr result(merged);
    if (result == nullptr) return cursor;
    for (const auto& entry : registry_.Entries()) {
        if (selector != overmap::kAllOvermaps && selector != entry->GetIndex()) continue;
        MapDatabase* db = entry->GetDatabase();
        if (db == nullptr) continue;
        merged->Append(db->GetShapes(rect, code & overmap::kCodeMask, codeTo & overmap::kCodeMask),
                       entry->GetIndex());
    }
    merged->Start();
    return result;
}

template <class Accept>
void OvermapDrawer::CollectQualifying(MapDatabase& db, const GeoRect& rect, int index, bool typedOnly, IntKeyMap& set,
                                      Accept accept) {
    const IElementIteratorPtr it = db.GetElements(rect, -1, -1);
    // The iterator already stands on its first element, so validity is tested first and Next is
    // called only between rounds; calling Next up front would skip one.
    for (bool more = it != nullptr && it->IsValid(); more; more = it->Next()) {
        const IMapElementPtr element = it->Current();
        if (element == nullptr) continue;
        if (typedOnly && !db.ReadElementType(element->GetId()).IsTyped()) continue;
        if (accept(*element, element->GetBounds().Center())) {
            set.insert(overmap::TagCode(element->GetTypeCode(), index));
        }
    }
}

// Area -1 takes the codes of all overmap elements. Otherwise an element counts if the main map's
// area under the centre of its bounds is the given area or a related one.
bool OvermapDrawer::CollectOvermapCodes(IntKeyMap& set, AreaId area) {
    if (area == -1) {
        for (const auto& entry : registry_.Entries()) {
            MapDatabase* db = entry->GetDatabase();
            if (db == nullptr) continue;
            CollectQualifying(*db, db->GetBounds(), entry->GetIndex(), false, set,
                              [](IMapElement&, const GeoPoint&) { return true; });
        }
        return true;
    }
    if (main_ == nullptr) return false;
    const GeoRect areaRect = main_->GetAreaRect(area);
    // An empty rectangle means that there is nothing to search, and set stays unchanged.
    if (areaRect == GeoRect{}) return false;
    std::vector<AreaId> related;
    static_cast<void>(main_->GetRelatedAreas(area, related));
    related.push_back(area);
    // Sorted for the binary search below. With area 7 and related areas 9, 7, 9 the list becomes
    // 7, 9.
    std::sort(related.begin(), related.end());
    related.erase(std::unique(related.begin(), related.end()), related.end());
    for (const auto& entry : registry_.Entries()) {
        MapDatabase* db = entry->GetDatabase();
        if (db == nullptr) continue;
        int32_t lastAccepted = 0;
        CollectQualifying(*db, areaRect, entry->GetIndex(), true, set, [&](IMapElement&, const GeoPoint& centre) {
            const int32_t own = GetMainAreaAt(centre);
            // A run of elements in the same area skips the search.
            if (own == lastAccepted) return true;
            if (!std::binary_search(related.begin(), related.end(), own)) return false;
            lastAccepted = own;
            return true;
        });
    }
    return true;
}

bool OvermapDrawer::CollectOvermapKeys(IntKeyMap& set, const GeoRect& rect) {
    for (const auto& entry : registry_.Entries()) {
        MapDatabase* db = entry->GetDatabase();
        if (db == nullptr) continue;
        // A fresh set per overmap: each code is tagged only with the overmap that has it.
        IntKeyMap own;
        static_cast<void>(db->CollectTypeCodesInRect(own, rect));
        // Code 0x12 goes in as 0x3812 for overmap 3 and as 0x4812 for overmap 4, so equal codes
        // stay apart.
        for (const int32_t code : own) set.insert(overmap::TagCode(code, entry->GetIndex()));
    }
    return true;
}

bool OvermapDrawer::CollectOvermapCodesInRect(IntKeyMap& set, const GeoRect& rect, const wchar_t* postalCode) {
    const std::wstring wanted = postalCode != nullptr ? postalCode : L"";
    for (const auto& entry : registry_.Entries()) {
        MapDatabase* db = entry->GetDatabase();
        if (db == nullptr) continue;
        CollectQualifying(*db, rect, entry->GetIndex(), true, set, [&](IMapElement& element, const GeoPoint& centre) {
            // Compares the code before tagging, so an overmap code is left out when set already
            // holds the same plain code. This also spares the postal lookup.
            if (set.count(element.GetTypeCode()) != 0) return false;
            std::wstring code;
            // A failed lookup rejects the element even when the wanted code is empty.
            return GetMainPostalCodeAt(centre, code) && code == wanted;
        });
    }
    return true;
}

// Returns 0 without an open map too, so a nonzero id tells the callers below that main_ can be
// dereferenced.
int OvermapDrawer::MainElementAt(const GeoPoint& p) { return main_ != nullptr ? main_->FindElementAt(p) : 0; }

int32_t OvermapDrawer::GetMainAreaAt(const GeoPoint& p) {
    const int id = MainElementAt(p);
    return id != 0 ? main_->GetElementAreaId(id) : -1;
}

bool OvermapDrawer::GetMainPostalCodeAt(const GeoPoint& p, std::wstring& out) {
    const int id = MainElementAt(p);
    return id != 0 && main_->GetElementPostalCode(id, main_->ReadElementType(id), out);
}

uint16_t OvermapDrawer::GetMainValueAt(const GeoPoint& p) {
    const int id = MainElementAt(p);
    return id != 0 ? main_->GetCountryCode(id) : 0;
}

uint16_t OvermapDrawer::GetMainAreaValueAt(const GeoPoint& p) {
    const int id = MainElementAt(p);
    return id != 0 ? main_->GetElementStateNumber(id) : 0;
}

// Without an open map the list is empty, the same as for an area that has no entries.
std::vector<int32_t> OvermapDrawer::GetMainList(int32_t area, int level) {
    if (main_ == nullptr) return {};
    return main_->GetAreasOfType(area, level);
}
