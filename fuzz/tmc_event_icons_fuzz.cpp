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
#include "fuzz/FuzzFileSet.h"
#include "platform/files/File.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/ImageDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kIconMaxFileBytes = 1 << 20;
constexpr int64_t kIconMaxPixels = 1 << 16;  // larger icons only cost time; their headers were read

// The drawing kit's reader as the icon cache sees it, over the kit's image loader.
class KitIconReader final : public IIconImageReader {
public:
    bool ReadImage(const std::string& path, IconImage& out) override {
        auto file = platform::File::Open(platform::Cp1252ToWide(path), platform::kGenericRead, platform::kShareRead,
                                         platform::Creation::OpenExisting);
        if (!file) return false;
        const int64_t size = file->Size();
        if (size < 0 || size > kIconMaxFileBytes) return false;
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        uint32_t got = 0;
        if (!file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &got) || got != bytes.size()) return false;
        const kit::ImageSource source(bytes.data(), bytes.size());
        const auto decoder = kit::KitImageLoader::OpenDecoder(source);
        if (!decoder || static_cast<int64_t>(decoder->GetWidth()) * decoder->GetHeight() > kIconMaxPixels) return false;
        const gfx::PixelFormat alphaFormat = gfx::PixelFormat::A8;
        kit::LoadedImage loaded;
        if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::XRGB8888, &alphaFormat, 0, 0, loaded)) return false;
        const gfx::Surface& pixels = loaded.image->Pixels();
        out.width = loaded.image->Width();
        out.height = loaded.image->Height();
        for (int32_t y = 0; y < out.height; ++y) {
            for (int32_t x = 0; x < out.width; ++x) {
                out.pixels.push_back(pixels.GetPixel(x, y) & 0xFFFFFF);
                if (loaded.alpha) out.mask.push_back(loaded.alpha->Pixels().GetPixel(x, y) >= 128 ? 255 : 0);
            }
        }
        return true;
    }
};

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
        IconBitmapCache::Instance().SetImageReader(std::make_shared<KitIconReader>());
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
