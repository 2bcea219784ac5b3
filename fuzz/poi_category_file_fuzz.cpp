// libFuzzer entry for the POI category files: the input is a file set (FuzzFileSet.h) of the
// program's "poi.cat" and an overmap's "extra.cat"; the last input byte chooses the interface
// language. The table loads the main file, adds the overmap, walks every category and its
// children, asks the type lookups, reloads the names, and unloads the overmap again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "tests/search/FakeRecordLink.h"

namespace {

constexpr int kMaxWalked = 256;

void WalkPoiCategories(PoiCategoryTableImpl& table) {
    std::vector<CategoryKey> keys;
    if (auto all = table.CreateIterator(nullptr, false, -1)) {
        for (int n = 0; all->IsValid() && n < kMaxWalked; all->Next(), ++n) keys.push_back(all->Current().GetKey());
    }
    for (const CategoryKey& key : keys) {
        PoiCategoryRecord record;
        static_cast<void>(table.GetCategory(key, record));
        static_cast<void>(table.CountChildren(key, nullptr));
        if (auto children = table.CreateChildIterator(key, nullptr)) {
            for (int n = 0; children->IsValid() && n < kMaxWalked; children->Next(), ++n) {
                const PoiCategoryRecord child = children->Current();
                for (const int32_t code : child.Types()) {
                    PoiCategoryRecord found;
                    static_cast<void>(table.FindChildOfType(key, code, found));
                }
            }
        }
        for (const int32_t code : record.Types()) {
            PoiCategoryRecord found;
            static_cast<void>(table.FindCategoryOfType(code, found));
            static_cast<void>(table.GetEntryOfType(code));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::UnpackFileSet("poi", data, size - 1);
    (void)files;
    searchtest::LinkHolder link;
    link->open = true;
    link->language = data[size - 1] % 4;
    PoiCategoryTableImpl table;
    table.SetCoreLink(link.Handle());
    auto main = std::make_shared<PoiOvermapEntry>(L"\\poi\\poi.cat", 0, 0);
    auto overmap = std::make_shared<PoiOvermapEntry>(L"\\poi\\extra.poi", 7, 1);
    overmap->SetOvermapId(3);
    static_cast<void>(table.LoadFromFile(main));
    table.AddOvermap(overmap);
    WalkPoiCategories(table);
    std::set<int32_t> types;
    static_cast<void>(table.GetAllTypes(types));
    link->language = (link->language + 1) % 4;
    static_cast<void>(table.ReloadNames());
    WalkPoiCategories(table);
    table.RemoveOvermap(overmap);
    WalkPoiCategories(table);
    return 0;
}
