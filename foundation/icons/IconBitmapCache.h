#pragma once
// Process-wide cache of icon bitmaps by file name. Loading needs a drawing surface: here
// an image reader, installed by whoever owns the drawing kit.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/icons/IconBitmap.h"
#include "foundation/pointers/CountedPtr.h"

class IconBitmapCache {
public:
    static IconBitmapCache& Instance();

    // Null removes the surface: nothing loads any more.
    void SetImageReader(std::shared_ptr<IIconImageReader> reader);
    // A changed folder empties the cache; a non-empty one enables it and loads every
    // bitmap of the folder.
    void SetFolder(const std::wstring& folder);
    // Null when disabled; else the cached bitmap of that name, or the one loaded from
    // folder + name, which is then kept.
    CountedPtr<IconBitmap> Get(const std::wstring& name);

    // Every "*.bmp" file of the folder (its last character dropped when it is longer than
    // one: the folder is given with a trailing separator), through the cache.
    void LoadBitmapFolder(const std::wstring& folder);
    // Null on any failure or without a surface.
    CountedPtr<IconBitmap> LoadBitmapFile(const std::wstring& path);

    size_t Size() const;

private:
    CountedPtr<IconBitmap> LoadByName(const std::wstring& name);

    mutable std::mutex lock_;
    std::shared_ptr<IIconImageReader> reader_;
    std::wstring folder_;
    bool enabled_ = false;
    std::map<std::wstring, CountedPtr<IconBitmap>> bitmaps_;
};
