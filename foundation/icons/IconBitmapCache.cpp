/*
 * Loads icon bitmaps through a replaceable reader and keeps them in a map by file name. SetFolder
 * must come before Get, which returns null until a non-empty folder is set. One mutex guards the
 * reader, folder and map; it is let go before a file is read, so a slow load does not hold up
 * other lookups.
 */
#include "foundation/icons/IconBitmapCache.h"

#include "foundation/icons/KitIconImageReader.h"
#include "foundation/paths/DirectoryWalker.h"
#include "platform/text/TextConvert.h"

IconBitmapCache& IconBitmapCache::Instance() {
    // Created with the drawing kit's reader; tests may put their own in its place.
    static IconBitmapCache& cache = [] () -> IconBitmapCache& {
        static IconBitmapCache created;
        created.reader_ = std::make_shared<KitIconImageReader>();
        return created;
    }();
    return cache;
}

void IconBitmapCache::SetImageReader(std::shared_ptr<IIconImageReader> reader) {
    std::lock_guard<std::mutex> guard(lock_);
    reader_ = std::move(reader);
}

size_t IconBitmapCache::Size() const {
    std::lock_guard<std::mutex> guard(lock_);
    return bitmaps_.size();
}

void IconBitmapCache::SetFolder(const std::wstring& folder) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (folder != folder_) bitmaps_.clear();
        folder_ = folder;
        enabled_ = !folder.empty();
        if (!enabled_) return;
    }
    // The lock is given up first because LoadByName takes the same non-recursive mutex. The folder
    // is already stored, as LoadByName builds its paths from folder_.
    LoadBitmapFolder(folder);
}

CountedPtr<IconBitmap> IconBitmapCache::Get(const std::wstring& name) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!enabled_) return CountedPtr<IconBitmap>();
    }
    return LoadByName(name);
}

CountedPtr<IconBitmap> IconBitmapCache::LoadByName(const std::wstring& name) {
    std::wstring path;
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = bitmaps_.find(name);
        if (it != bitmaps_.end()) return it->second;
        path = folder_ + name;
    }
    CountedPtr<IconBitmap> bitmap = LoadBitmapFile(path);
    if (bitmap) {
        std::lock_guard<std::mutex> guard(lock_);
        // Two threads may load the same name at once; emplace keeps the first entry. Failures are
        // not stored, so the next request tries again.
        bitmaps_.emplace(name, bitmap);
    }
    return bitmap;
}

void IconBitmapCache::LoadBitmapFolder(const std::wstring& folder) {
    const std::wstring root = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
    DirectoryWalker walker(root, L"*.bmp", false);
    for (bool more = walker.IsValid(); more; more = walker.Next()) {
        if (!walker.Current().isDirectory) (void)LoadByName(walker.Current().name);
    }
}

CountedPtr<IconBitmap> IconBitmapCache::LoadBitmapFile(const std::wstring& path) {
    std::shared_ptr<IIconImageReader> reader;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // This copy keeps the reader alive through the decode even if SetImageReader swaps it
        // meanwhile.
        reader = reader_;
    }
    if (!reader || path.empty()) return CountedPtr<IconBitmap>();
    IconImage image;
    if (!reader->ReadImage(platform::WideToCp1252(path), image)) return CountedPtr<IconBitmap>();
    CountedPtr<IconBitmap> bitmap(new IconBitmap);
    if (!bitmap) return bitmap;
    // Read before the move, which leaves image.mask empty.
    bitmap->hasMask = !image.mask.empty();
    bitmap->image = std::move(image);
    return bitmap;
}
