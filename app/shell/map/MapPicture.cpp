/*
 * Loads overlay pictures from the installation folder and hands them to the canvas. An entry
 * decodes its file on the first Load and keeps the result; both draw functions wrap the picture in
 * a temporary bitmap context that borrows its pixels, so the picture must outlive the draw call.
 */
#include "app/shell/map/MapPicture.h"

#include "app/shell/DynamicImages.h"
#include "app/shell/map/MapPictureCache.h"
#include "foundation/threads/RecursiveLock.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/settings/SettingsStore.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"

namespace {

// An empty context that shows the picture; empty when it cannot be made. The context owns
// the mask it is given, and the picture keeps its own: the context gets a view of its pixels.
IBitmapContextFPtr ContextOf(const GUIBitmapPair& picture) {
    IBitmapContextFPtr context = CreateBitmapContext();
    // The false leaves the bitmap with the picture. A picture without a bitmap gives an empty
    // context, which the draw functions turn into false.
    if (!context || picture.Bitmap() == nullptr || !context->AttachKitBitmap(picture.Bitmap(), false)) return {};
    if (const kit::KitBitmap* mask = picture.Mask()) {
        const gfx::Surface& pixels = mask->Pixels();
        std::unique_ptr<kit::KitBitmap> view =
            kit::KitBitmap::Borrow(mask->Format(), pixels.Width(), pixels.Height(), pixels.Pixels(), pixels.Stride());
        // A mask that cannot be borrowed fails the whole context, so the picture is not drawn
        // unmasked.
        if (!view) return {};
        // The context takes over the view object here, hence the release; the pixels behind it
        // still belong to the picture's mask.
        context->SetMask(view.release());
    }
    return context;
}

}  // namespace

// These members are defaulted here, where GUIBitmapPair is complete: the header only declares it,
// and the unique_ptr needs the full type to delete it.
MapPictureEntry::MapPictureEntry() = default;
MapPictureEntry::MapPictureEntry(std::wstring fileName) : name(std::move(fileName)) {}
MapPictureEntry::~MapPictureEntry() = default;
MapPictureEntry::MapPictureEntry(MapPictureEntry&&) noexcept = default;
MapPictureEntry& MapPictureEntry::operator=(MapPictureEntry&&) noexcept = default;

bool MapPictureEntry::Load() {
    // The drawing thread and the route calculation's thread may both load on first use.
    RecursiveLockGuard images(DynamicImageLock());
    // Checked under the lock, so a second thread that waited finds the picture and does not decode
    // it again. After a failure the pointer stays null and the next call tries once more.
    if (picture == nullptr) picture = LoadInstalledPicture(name);
    return picture != nullptr;
}

int32_t MapPictureEntry::Width() const { return PictureWidth(picture.get()); }
int32_t MapPictureEntry::Height() const { return PictureHeight(picture.get()); }

std::unique_ptr<GUIBitmapPair> LoadInstalledPicture(const std::wstring& fileName) {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // Without a settings store the base is empty and the file name is used as the whole path.
    const std::wstring base = store ? store->GetBasePath() : std::wstring();
    return MapPictureCache::LoadPicture(base + fileName);
}

int32_t PictureWidth(const GUIBitmapPair* picture) {
    // A missing picture and a pair without a bitmap both measure 0.
    return picture != nullptr && picture->Bitmap() != nullptr ? picture->Bitmap()->Width() : 0;
}

int32_t PictureHeight(const GUIBitmapPair* picture) {
    return picture != nullptr && picture->Bitmap() != nullptr ? picture->Bitmap()->Height() : 0;
}

bool DrawPictureAt(ICanvas& canvas, GeoPoint point, const GUIBitmapPair& picture) {
    const IBitmapContextFPtr context = ContextOf(picture);
    return context && canvas.DrawBitmap(point, context);
}

bool DrawPicture(ICanvas& canvas, ViewPoint point, const GUIBitmapPair& picture) {
    const IBitmapContextFPtr context = ContextOf(picture);
    return context && canvas.DrawBitmap(point, context, 0.0f);
}
