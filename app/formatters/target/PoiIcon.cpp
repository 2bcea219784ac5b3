/*
 * Finds the image id of a POI icon by asking the result's ancestor of the wanted kind for a bitmap
 * name, climbing from POI to subcategory to category until one is named. The name is then joined
 * to a folder, taken from the ancestor's map path or from the settings' base path, and the picture
 * cache turns the full path into an id. The map path lookup is one process-wide atomic pointer
 * shared by all calls, so it can be set while another thread asks for an icon.
 */
#include "app/formatters/target/PoiIcon.h"

#include <atomic>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int kIconCategory = 13;
constexpr int kIconSubcategory = 14;
constexpr int kIconPoi = 15;
constexpr wchar_t kPoiFolder[] = L"Settings/Data/POI/";

std::atomic<ResultMapPathLookup> g_mapPathLookup{nullptr};

std::wstring IconFileName(const GeoResultPtr& ancestor) {
    std::wstring name;
    ResultAttributes* attributes = ancestor ? ancestor->GetAttributes() : nullptr;
    if (attributes == nullptr || !attributes->GetText(ResultAttributes::kBitmapName, name)) return {};
    return name;
}

// "cat.png" with "_B" is "cat_B.png"; a name without "." gets no variant.
std::wstring VariantName(const std::wstring& name, const std::wstring& suffix) {
    // The first dot splits the name, so "a.b.png" with "_B" gives "a_B.b.png".
    const size_t dot = name.find(L'.');
    if (dot == std::wstring::npos) return {};
    return name.substr(0, dot) + suffix + name.substr(dot);
}

// The map control manager's picture cache, which serves files from maps and from the
// installation alike.
int32_t ImageOf(const std::wstring& path) {
    DynamicImageRegistry* images = DynamicImageRegistry::GetInstance();
    return images != nullptr ? images->GetDynamicImageID(path) : 0;
}

std::wstring IconFolder(const GeoResultPtr& ancestor) {
    // Loaded once into a local, so the null check and the call see the same pointer even if
    // another one is stored in between.
    const ResultMapPathLookup lookup = g_mapPathLookup.load();
    const std::wstring mapPath = lookup != nullptr ? lookup(ancestor) : std::wstring();
    const size_t slash = mapPath.rfind(L'\\');
    // The backslash stays at the end because callers append the file name directly:
    // "D:\maps\x.map" gives "D:\maps\". A map path without a backslash gives an empty folder, and
    // the bare name is looked up.
    if (!mapPath.empty()) return slash == std::wstring::npos ? std::wstring() : mapPath.substr(0, slash + 1);
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    return (store ? store->GetBasePath() : std::wstring()) + kPoiFolder;
}

}  // namespace

void SetResultMapPathLookup(ResultMapPathLookup lookup) { g_mapPathLookup.store(lookup); }

bool IsPlainFileName(const std::wstring& name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    return name.find_first_of(L"\\/:") == std::wstring::npos;
}

int32_t GetPoiIconID(int kind, const GeoResultPtr& result, const std::wstring& suffix) {
    const GeoResultPtr ancestor = GeoResult::FindAncestor(result, kind);
    const std::wstring name = IconFileName(ancestor);
    if (name.empty()) {
        // Only a missing name moves on to the next level. Once a level names a file, that name
        // decides the result, even if its picture then has no id.
        if (kind == kIconPoi) return GetPoiIconID(kIconSubcategory, result, suffix);
        if (kind == kIconSubcategory) return GetPoiIconID(kIconCategory, result, suffix);
        return 0;
    }
    // The name is card data: only a file of the folder itself is looked up.
    if (!IsPlainFileName(name)) return 0;
    const std::wstring folder = IconFolder(ancestor);
    if (!suffix.empty()) {
        // The variant is tried first; when it has no id, the plain name below still serves.
        const std::wstring variant = VariantName(name, suffix);
        if (!variant.empty()) {
            if (const int32_t id = ImageOf(folder + variant); id != 0) return id;
        }
    }
    return ImageOf(folder + name);
}
