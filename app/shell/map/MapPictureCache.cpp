/*
 * Maps picture paths to image IDs, decoding a file only when its path is not cached. Both public
 * getters run through Get and differ only in the loader, for plain files or for the archive.
 * Changes take the dynamic-image lock first and mutex_ second; keep that order, or two threads can
 * block each other.
 */
#include "app/shell/map/MapPictureCache.h"

#include <mutex>
#include <vector>

#include "app/shell/DynamicImages.h"
#include "foundation/files/SfsHandle.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/streams/CGUIFile.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGfxWrapeGML.h"

namespace {

// The whole archive file, decoded; null when it cannot be read or is no image.
std::unique_ptr<GUIBitmapPair> LoadArchivePicture(const std::wstring& path) {
    const std::unique_ptr<SfsHandle> file = SfsHandle::Create();
    if (file == nullptr || !file->Open(path)) return nullptr;
    std::unique_ptr<GUIBitmapPair> picture;
    const uint32_t size = file->GetSize();
    if (size > 0 && file->Seek(0) != kSfsSeekFailed) {
        std::vector<uint8_t> bytes(size);
        const uint32_t read = file->Read(bytes.data(), size);
        if (read > 0) {
            // The stream covers the bytes really read: if 4096 of 5000 arrive, the decoder sees
            // 4096. It reads from the vector, so decoding has to finish inside this block.
            CGUIMemoryFile stream(bytes.data(), read, CGUIStream::kRead);
            picture = CGfxWrapeGML::LoadImageThreadsafe(&stream);
        }
    }
    // Reached after every successful Open, also when the file is empty or the seek, read or
    // decoding failed.
    static_cast<void>(file->Close());
    return picture;
}

}  // namespace

MapPictureCache::~MapPictureCache() { Clear(); }

std::unique_ptr<GUIBitmapPair> MapPictureCache::LoadPicture(const std::wstring& path) {
    const std::unique_ptr<char[]> latin1 = CGUIString(path.c_str()).ToLatin1Alloc();
    CGUIFile file(latin1.get(), CGUIStream::kRead);
    if (file.GetStatus() == CGUIStream::kNotOpen) return nullptr;
    return CGfxWrapeGML::LoadImageThreadsafe(&file);
}

// Both getters share one map, so a path cached through one is answered from the cache by the
// other, without its own loader.
int32_t MapPictureCache::GetPictureImageID(const std::wstring& path) { return Get(path, &LoadPicture); }

int32_t MapPictureCache::GetDynamicImageID(const std::wstring& path) { return Get(path, &LoadArchivePicture); }

bool MapPictureCache::Find(const std::wstring& path, int32_t& id) {
    // The reader lock ends with this call. Get relies on that, as it later takes the same mutex
    // for writing, and a shared_mutex cannot be upgraded.
    std::shared_lock reading(mutex_);
    const auto found = ids_.find(path);
    if (found == ids_.end()) return false;
    id = found->second;
    return true;
}

int32_t MapPictureCache::Get(const std::wstring& path, Loader load) {
    int32_t id = 0;
    if (Find(path, id)) return id;
    // Misses are serialised, so two threads asking for one new path register it once.
    RecursiveLockGuard images(DynamicImageLock());
    // The second look catches a path that another thread registered while this one waited for the
    // lock.
    if (Find(path, id)) return id;
    std::unique_ptr<GUIBitmapPair> picture = load(path);
    if (picture == nullptr) return 0;
    id = RegisterDynamicImage(picture);
    // An ID of 0 means failure and is not stored, so the next request for the path tries again.
    if (id == 0) return 0;
    // Taken only for the insertion, so lookups of cached paths go on during the slow decoding.
    std::unique_lock writing(mutex_);
    ids_.emplace(path, id);
    return id;
}

bool MapPictureCache::ReleaseDynamicImage(const std::wstring& path) {
    RecursiveLockGuard images(DynamicImageLock());
    int32_t id = 0;
    {
        std::unique_lock writing(mutex_);
        const auto found = ids_.find(path);
        if (found == ids_.end()) return false;
        id = found->second;
        // The entry goes before the image is freed, so no later lookup can find the freed ID.
        ids_.erase(found);
    }
    FreeDynamicImage(id);
    return true;
}

void MapPictureCache::Clear() {
    RecursiveLockGuard images(DynamicImageLock());
    std::unordered_map<std::wstring, int32_t> ids;
    {
        std::unique_lock writing(mutex_);
        // Swapping empties the cache in one short write lock; the IDs are then freed without
        // holding up readers.
        ids.swap(ids_);
    }
    for (const auto& [path, id] : ids) FreeDynamicImage(id);
}

size_t MapPictureCache::Size() {
    std::shared_lock reading(mutex_);
    return ids_.size();
}
