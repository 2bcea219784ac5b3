#pragma once
// Picture files turned into GUI images for the formatters and the map styles: a path is
// decoded and registered as a dynamic image once, and its image ID is cached until the path
// is released. The GUI thread and the map styles' threads ask at once, so the registration,
// the lazy loads and every change of the cache run under the dynamic-image lock; lookups of
// cached paths share a reader lock and do not wait for each other.
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

class GUIBitmapPair;

class MapPictureCache {
public:
    MapPictureCache() = default;
    // Frees every cached image ID.
    ~MapPictureCache();
    MapPictureCache(const MapPictureCache&) = delete;
    MapPictureCache& operator=(const MapPictureCache&) = delete;

    // The decoded picture file (a device path); null when it cannot be opened or decoded.
    static std::unique_ptr<GUIBitmapPair> LoadPicture(const std::wstring& path);

    // The image ID of a plain picture file; 0 (not cached) when it cannot be made.
    int32_t GetPictureImageID(const std::wstring& path);
    // The same for a file of the archive file system.
    int32_t GetDynamicImageID(const std::wstring& path);
    // Frees the path's image ID; false when the path is not cached.
    bool ReleaseDynamicImage(const std::wstring& path);
    void Clear();
    size_t Size();

private:
    using Loader = std::unique_ptr<GUIBitmapPair> (*)(const std::wstring& path);
    int32_t Get(const std::wstring& path, Loader load);
    bool Find(const std::wstring& path, int32_t& id);

    std::shared_mutex mutex_;
    std::unordered_map<std::wstring, int32_t> ids_;
};
