/*
 * Resolves a message's sign names to image IDs through the dynamic image registry and packs the
 * loaded ones to the front of the slots.
 */
#include "app/formatters/traffic/SignPictures.h"

#include "app/formatters/target/PoiIcon.h"
#include "engine/render/poipages/DynamicImageRegistry.h"

namespace {

constexpr int kTmcUsSignMapKind = 1;
constexpr wchar_t kTmcSignFolder[] = L"tmc/Signs/";
constexpr wchar_t kTmcUsSignFolder[] = L"tmc/Signs/us/";

}  // namespace

std::wstring SignPictureFolder(const std::wstring& basePath, int mapKind) {
    return basePath + (mapKind == kTmcUsSignMapKind ? kTmcUsSignFolder : kTmcSignFolder);
}

void LoadSignPictures(const std::map<std::wstring, int>& names, const std::wstring& folder, SignPictureSlots& slots) {
    // Comes before the registry check, so IDs of an earlier message are gone even without a
    // registry.
    slots.fill(0);
    // The map control manager's picture cache keeps every picture it loaded.
    DynamicImageRegistry* images = DynamicImageRegistry::GetInstance();
    if (images == nullptr) return;
    size_t held = 0;
    for (auto name = names.begin(); name != names.end() && held < slots.size(); ++name) {
        if (!IsPlainFileName(name->first)) continue;
        const int32_t id = images->GetDynamicImageID(folder + name->first);
        // The slot index moves on only for a loaded picture: if the second of three names fails,
        // slots 0 and 1 hold the first and the third.
        if (id != 0) slots[held++] = static_cast<uint32_t>(id);
    }
}
