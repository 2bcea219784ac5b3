#pragma once
// The process-wide store of traffic event icons, over the icon bitmap cache. It exists
// once the traffic manager created it; the map draws traffic only while it does. Icon
// names come from the event tables on the card, so a name that could leave the icon
// folder is refused without opening anything.
#include <memory>
#include <string>

#include "foundation/icons/IconBitmap.h"
#include "foundation/pointers/CountedPtr.h"

class IconBitmapCache;

class TmcEventIconStore {
public:
    // Creates the store when there is none; the store either way.
    static TmcEventIconStore& CreateInstance();
    // Null until created (and after DestroyInstance).
    static TmcEventIconStore* GetInstance();
    static void DestroyInstance();

    // A changed folder empties the cache; a non-empty one enables it and loads every
    // "*.bmp" of the folder. An empty folder disables the store.
    void SetFolder(const std::wstring& folder);
    // Null while disabled, for a missing file and for a name with a path separator, ".."
    // or more than 64 characters.
    CountedPtr<IconBitmap> Get(const std::wstring& name);

    static bool IsSafeName(const std::wstring& name);

private:
    explicit TmcEventIconStore(IconBitmapCache& cache) : cache_(cache) {}

    IconBitmapCache& cache_;
};
