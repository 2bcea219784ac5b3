/*
 * Holds the single icon store behind a mutex and passes its folder and lookups on to the shared
 * bitmap cache. The cache is only referenced, so destroying the store leaves it in place and
 * merely takes its folder away. Lookups check the name before the cache sees it.
 */
#include "engine/tmc/icons/TmcEventIconStore.h"

#include <mutex>

#include "engine/tmc/TmcConstants.h"
#include "foundation/icons/IconBitmapCache.h"

namespace {

std::mutex s_instanceLock;
std::unique_ptr<TmcEventIconStore> s_instance;

}  // namespace

TmcEventIconStore& TmcEventIconStore::CreateInstance() {
    std::lock_guard<std::mutex> guard(s_instanceLock);
    if (!s_instance) s_instance.reset(new TmcEventIconStore(IconBitmapCache::Instance()));
    return *s_instance;
}

TmcEventIconStore* TmcEventIconStore::GetInstance() {
    std::lock_guard<std::mutex> guard(s_instanceLock);
    return s_instance.get();
}

void TmcEventIconStore::DestroyInstance() {
    // Taken out under the lock but cleaned up after it, so the cache is not called with the
    // instance lock held. References from CreateInstance end here.
    std::unique_ptr<TmcEventIconStore> gone;
    {
        std::lock_guard<std::mutex> guard(s_instanceLock);
        gone = std::move(s_instance);
    }
    if (gone) gone->cache_.SetFolder(L"");
}

void TmcEventIconStore::SetFolder(const std::wstring& folder) {
    // The cache appends names to the folder as given.
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') {
        cache_.SetFolder(folder + L"\\");
    } else {
        cache_.SetFolder(folder);
    }
}

CountedPtr<IconBitmap> TmcEventIconStore::Get(const std::wstring& name) {
    if (!IsSafeName(name)) return CountedPtr<IconBitmap>();
    return cache_.Get(name);
}

bool TmcEventIconStore::IsSafeName(const std::wstring& name) {
    return !name.empty() && name.size() <= tmc::kMaxIconNameLength && name.find_first_of(L"\\/:") == std::wstring::npos &&
           name.find(L"..") == std::wstring::npos;
}
