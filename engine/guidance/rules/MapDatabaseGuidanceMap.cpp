/*
 * Translates guidance's questions into calls on a map database and wraps each element it hands out
 * in a MapDatabaseGuidanceElement. The wrapper holds the database's element and asks it afresh on
 * each call, caching nothing. Queries go through db_, whether the database is owned or borrowed;
 * without one they come back empty, null or false.
 */
#include "engine/guidance/rules/MapDatabaseGuidanceMap.h"

#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/MapElement.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/names/NamePart.h"
#include "engine/mapdb/overlay/IElementIterator.h"

namespace {

// The map stores one name record per element; its identifier stands for the street names
// (kind 1), and the map has no second kind.
constexpr int kStreetNameKind = 1;

// Some answers need the concrete MapElement behind the element interface; for an element of
// another class those methods return an empty result or false.
class MapDatabaseGuidanceElement : public IGuidanceElement {
public:
    // The element must not be null, since the methods use it untested; GetElement and FindElements
    // check before they wrap.
    explicit MapDatabaseGuidanceElement(IMapElementPtr element) : element_(std::move(element)) {}

    int32_t GetId() const override { return element_->GetId(); }
    uint16_t GetElementType() override { return element_->GetTypeCode(); }
    uint16_t GetCountryCode() override { return element_->GetCountryCode(); }
    uint32_t GetAttributes() override { return element_->GetAttributes(); }
    GeoRect GetBoundingBox() override { return element_->GetBounds(); }
    double GetLength() override { return element_->GetLength(); }
    std::vector<std::wstring> GetNames() override {
        std::vector<std::wstring> names;
        std::vector<std::wstring> numbers;
        (void)element_->GetDisplayNames(names);
        (void)element_->GetRoadNumbers(numbers);
        names.insert(names.end(), numbers.begin(), numbers.end());
        return names;
    }
    std::vector<std::wstring> GetStreetNames() override {
        std::vector<std::wstring> names;
        (void)element_->GetDisplayNames(names);
        return names;
    }
    // Kinds 1 and -1 give the single stored reference, so 7 comes back as {7}. Kind 2 gives an
    // empty list, so the second attempt in CountryRules::GetStreetName ends in false on this map.
    // The reference -1 means no name and is not handed out.
    std::vector<int32_t> GetNameIds(int kind) override {
        const auto* own = dynamic_cast<const MapElement*>(element_.Get());
        if (own == nullptr || (kind != -1 && kind != kStreetNameKind)) return {};
        const int32_t ref = own->GetShape().GetElementType().nameRef;
        if (ref == -1) return {};
        return {ref};
    }
    // A null name is replaced because a wstring cannot be built from a null pointer.
    std::wstring GetName() override {
        const wchar_t* name = element_->GetName();
        return name ? name : L"";
    }
    // The name parts with their kind as the language code.
    std::vector<GuidanceLanguageName> GetLanguageNames() override {
        std::vector<GuidanceLanguageName> names;
        auto* own = dynamic_cast<MapElement*>(element_.Get());
        std::list<NamePart> parts;
        if (own == nullptr || !own->QueryNameParts(parts, false, false)) return names;
        for (const NamePart& part : parts) names.push_back({part.text, static_cast<uint16_t>(part.kind)});
        return names;
    }
    std::vector<GeoPoint> GetShape() override {
        std::vector<GeoPoint> points;
        (void)element_->GetPoints(points);
        return points;
    }
    bool GetSignposts(std::list<SignpostEntry>& out) override {
        // Cleared before the class test, so that entries of an earlier call do not survive a
        // false.
        out.clear();
        auto* own = dynamic_cast<MapElement*>(element_.Get());
        return own != nullptr && own->GetSignposts(out);
    }

private:
    IMapElementPtr element_;
};

}  // namespace

// database_ is declared before db_, so it already holds the moved handle when db_ takes its
// pointer; swapping the two members would break this.
MapDatabaseGuidanceMap::MapDatabaseGuidanceMap(MapDatabasePtr database)
    : database_(std::move(database)), db_(database_.Get()) {}

MapDatabaseGuidanceMap::MapDatabaseGuidanceMap(MapDatabase* borrowed) : db_(borrowed) {}

// An owning map gives the clone a database_ handle of its own; a borrowing one passes on just the
// pointer, so its clones depend on the same owner.
GuidanceMapPtr MapDatabaseGuidanceMap::Clone() {
    return database_ ? std::make_shared<MapDatabaseGuidanceMap>(database_)
                     : std::make_shared<MapDatabaseGuidanceMap>(db_);
}

GuidanceElementPtr MapDatabaseGuidanceMap::GetElement(int32_t elementId) {
    if (!db_) return nullptr;
    IMapElementPtr element = db_->GetElement(elementId);
    if (!element) return nullptr;
    return std::make_shared<MapDatabaseGuidanceElement>(std::move(element));
}

std::wstring MapDatabaseGuidanceMap::GetNameText(int32_t nameId) {
    std::wstring text;
    if (!db_ || !db_->GetNames().GetNameWithAlternates(nameId, text)) return L"";
    return text;
}

// A request for types 920 to 923 reaches the database as 920 and 924.
std::vector<GuidanceElementPtr> MapDatabaseGuidanceMap::FindElements(const GeoRect& rect, int firstType,
                                                                     int lastType) {
    std::vector<GuidanceElementPtr> found;
    if (!db_) return found;
    // The database takes an exclusive upper code.
    IElementIteratorPtr it = db_->GetElements(rect, firstType, lastType + 1);
    if (!it || !it->IsValid()) return found;
    // Ends at the first null element or when Next reports no further one; after the first element,
    // Current is read only after a successful step.
    for (IMapElementPtr element = it->Current(); element; element = it->Next() ? it->Current() : IMapElementPtr()) {
        found.push_back(std::make_shared<MapDatabaseGuidanceElement>(element));
    }
    return found;
}

bool MapDatabaseGuidanceMap::GetJunctionViewEntries(int32_t elementId, std::vector<JunctionViewEntry>& out) {
    out.clear();
    return db_ && db_->GetJunctionViews(elementId, out);
}
