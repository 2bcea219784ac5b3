#pragma once
// The POI category table: the tree of categories and subcategories read from the main
// category file and one file per attached POI overmap, with their names in the interface
// language, and which of them have POIs in a chosen country, place or city.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/mapdb/functionality/PoiCategoryTable.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/categories/PoiCategoryAvailability.h"
#include "search/categories/PoiCategoryIterator.h"

class PoiCategoryTableImpl final : public PoiCategoryTable {
public:
    PoiCategoryTableImpl() : availability_(*this) {}

    // What the map functionality calls.
    void AddOvermap(const PoiOvermapEntryPtr& entry) override { (void)LoadCategories(entry); }
    void RemoveOvermap(const PoiOvermapEntryPtr& entry) override { Unload(entry); }
    PoiOvermapEntryPtr FindOvermap(uint32_t dataKey) override { return GetEntry(dataKey); }
    const std::map<uint32_t, PoiOvermapEntryPtr>& Overmaps() const override { return entries_; }
    bool LoadFromFile(const PoiOvermapEntryPtr& entry) override;
    bool ReloadNames() override;

    void SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) { link_ = std::move(link); }
    const quor::IntfPtr<IRariDidCoreLink>& GetCoreLink() const { return link_; }

    // Reads the entry's file once; true when the table then has any category.
    [[nodiscard]] bool LoadCategories(const PoiOvermapEntryPtr& entry);
    void Unload(const PoiOvermapEntryPtr& entry);
    // The names of a loaded entry's records in the interface language; true when the file
    // opened.
    [[nodiscard]] bool LoadNames(const PoiOvermapEntryPtr& entry);

    // Over the scope's country set (country flag), the scope's availability set (scope
    // given) or all categories; source -1 for every source. Null while the core is closed.
    std::unique_ptr<PoiCategoryIterator> CreateIterator(const GeoResultPtr& scope, bool country, int32_t source);
    int CountCategories(const GeoResultPtr& scope, bool country);
    // Over the children of the category in the scope's availability set, or among all
    // categories without a scope; null (count -1) when it is not there.
    std::unique_ptr<PoiCategoryIterator> CreateChildIterator(const CategoryKey& category, const GeoResultPtr& scope);
    int CountChildren(const CategoryKey& category, const GeoResultPtr& scope);

    [[nodiscard]] bool GetCategory(const CategoryKey& key, PoiCategoryRecord& out) const;
    [[nodiscard]] bool FindCategoryOfType(int32_t code, PoiCategoryRecord& out);
    [[nodiscard]] bool FindChildOfType(const CategoryKey& category, int32_t code, PoiCategoryRecord& out);
    // Tests the second and following records first and the first record last.
    [[nodiscard]] static bool FindInIterator(PoiCategoryIterator& iterator, int32_t code, PoiCategoryRecord& out);
    // Every type code of every category (a range's codes with its last one); false when
    // there are none.
    [[nodiscard]] bool GetAllTypes(std::set<int32_t>& out);
    PoiOvermapEntryPtr GetEntry(uint32_t dataKey) const;
    PoiOvermapEntryPtr GetEntryOfType(int32_t code);

    // The categories (with the children option, their children) that hold any of the codes.
    void FilterAvailable(PoiCategoryEntrySet& out, const std::set<int32_t>& codes, bool children) const;
    // A "," separated list of decimal type numbers; with a prefix (an overmap's identifier)
    // each number d becomes d | (prefix << 12) | 0x800. False, with out emptied, at a
    // number that reads as 0.
    [[nodiscard]] static bool ParseTypeList(const std::wstring& text, int32_t prefix, bool prefixed,
                                            std::set<int32_t>& out);
    // The entry's category file (its path with the extension "cat"), inside the entry's
    // archive when an overmap has no plain file. The opened path goes to path.
    [[nodiscard]] static bool OpenCategoryFile(const PoiOvermapEntry& entry, std::wstring& path);

    PoiCategoryAvailability& Availability() { return availability_; }
    const PoiCategoryEntrySet& Categories() const { return categories_; }
    const PoiCategoryRecordMap& Records() const { return records_; }

private:
    [[nodiscard]] bool ReadCategories(const std::wstring& file, const PoiOvermapEntry& entry);
    [[nodiscard]] bool LoadBaseSubcategories(const std::wstring& file, const PoiOvermapEntry& entry, int32_t prefix,
                                             bool prefixed);
    const PoiCategoryEntrySet* Selection(const GeoResultPtr& scope, bool country);
    bool CoreOpen() const;

    std::map<uint32_t, PoiOvermapEntryPtr> entries_;
    quor::IntfPtr<IRariDidCoreLink> link_;
    PoiCategoryRecordMap records_;
    PoiCategoryEntrySet categories_;
    PoiCategoryAvailability availability_;
    std::set<int32_t> allTypes_;
};
