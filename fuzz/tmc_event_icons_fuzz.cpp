// libFuzzer entry for the traffic event icons: the input is a file set (FuzzFileSet.h) of
// the icon folder on the card. The store is pointed at the folder, which loads every
// "*.bmp" in it through the kit's image loader, and then asked for every file of the set
// and for each line of "names.txt" (names as the event tables give them, hostile ones
// included). Every icon it hands out must be as large as its pixels say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tmc/icons/TmcEventIconStore.h"
#include "foundation/icons/IconBitmapCache.h"
#include "foundation/icons/KitIconImageReader.h"
#include "fuzz/FuzzFileSet.h"
#include "platform/text/TextConvert.h"

namespace {

void CheckIcon(const CountedPtr<IconBitmap>& icon) {
    if (!icon) return;
    const IconImage& image = icon->image;
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.width < 0 || image.height < 0 || image.pixels.size() != pixels ||
        (icon->hasMask && image.mask.size() != pixels)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool readerSet = [] {
        IconBitmapCache::Instance().SetImageReader(std::make_shared<KitIconImageReader>());
        return true;
    }();
    (void)readerSet;
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::UnpackFileSet("icons", data, size);
    TmcEventIconStore& store = TmcEventIconStore::CreateInstance();
    store.SetFolder(L"\\icons");
    for (const fuzzinput::FileSetEntry& f : files) {
        CheckIcon(store.Get(platform::Cp1252ToWide(f.name)));
        if (f.name != "names.txt") continue;
        std::string_view names(reinterpret_cast<const char*>(f.data), f.size);
        while (!names.empty()) {
            const size_t end = names.find('\n');
            CheckIcon(store.Get(platform::Utf8OrCp1252ToWide(reinterpret_cast<const uint8_t*>(names.data()),
                                                             end == std::string_view::npos ? names.size() : end)));
            names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
        }
    }
    // The folder changes back and forth, so the next input loads afresh.
    TmcEventIconStore::DestroyInstance();
    return 0;
}
