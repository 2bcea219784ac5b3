#pragma once
// Maps image, font and sound IDs to their files and counts their users, so a resource is
// loaded for its first user and unloaded after its last (unless it is kept loaded). The
// mapping comes from three resource lists read at start-up.
#include <array>
#include <cstdint>

#include "foundation/strings/CGUIString.h"

class CGUIResourceManager {
public:
    static constexpr int32_t kFirstImageID = -47;
    static constexpr int32_t kLastImageID = 1703;
    static constexpr int32_t kFirstFontID = -1;
    static constexpr int32_t kLastFontID = 35;
    static constexpr int32_t kFirstSoundID = 0;
    static constexpr int32_t kLastSoundID = 2;
    static constexpr int32_t kListVersion = 1;

    // The existing manager or a new one.
    static CGUIResourceManager* CreateInstance();
    static CGUIResourceManager* GetInstance();
    static void DeleteInstance();

    CGUIResourceManager(const CGUIResourceManager&) = delete;
    CGUIResourceManager& operator=(const CGUIResourceManager&) = delete;
    ~CGUIResourceManager();

    void SetPreloading(bool on) { preloading_ = on; }
    bool IsPreloading() const { return preloading_; }

    // Each reads one list through the current stream reader; true, or a logged
    // CGUIException. Entries read before an error stay registered; entries whose ID lies
    // outside the table are skipped with a logged error.
    bool RegisterImageResourcesFromFile(const CGUIString& fileName);
    bool RegisterFontResourcesFromFile(const CGUIString& fileName);
    bool RegisterSoundResourcesFromFile(const CGUIString& fileName);

    // ID 0 does nothing; an ID outside the table logs and throws.
    void RequestImageResource(const int32_t& imageId);
    void FreeImageResource(const int32_t& imageId);
    // For destructors: gives one use back when a manager exists (the root deletes it before
    // its children); never throws.
    static void GiveBackImageUse(int32_t imageId);
    // The use count before the request.
    int32_t RequestFontResource(const int32_t& fontId);
    void FreeFontResource(const int32_t& fontId);
    // The use count after the request; an ID outside the table is ignored (0).
    int32_t RequestSoundResource(const int32_t& soundId);
    void FreeSoundResource(const int32_t& soundId);
    // Replaces one image's file; an image in use (or kept loaded while preloading) is
    // loaded again at once.
    void SetImageFile(const CGUIString& path, const int32_t& imageId, bool keepLoaded);

    // What the tables hold (tests and diagnostics); IDs must be valid.
    const CGUIString& GetImagePath(int32_t imageId) const { return Image(imageId).path; }
    int32_t GetImageUseCount(int32_t imageId) const { return Image(imageId).uses; }
    bool IsImageKeptLoaded(int32_t imageId) const { return Image(imageId).keepLoaded; }
    int32_t GetImageAttribute(int32_t imageId) const { return Image(imageId).attribute; }
    int32_t GetFontUseCount(int32_t fontId) const { return fonts_[Index(fontId, kFirstFontID)].uses; }
    const CGUIString& GetSoundPath(int32_t soundId) const { return sounds_[Index(soundId, kFirstSoundID)].path; }
    int32_t GetSoundUseCount(int32_t soundId) const { return sounds_[Index(soundId, kFirstSoundID)].uses; }
    bool IsSoundKeptLoaded(int32_t soundId) const { return sounds_[Index(soundId, kFirstSoundID)].keepLoaded; }

private:
    struct ImageEntry {
        CGUIString path;
        int32_t uses = 0;
        bool keepLoaded = false;
        int32_t attribute = 0;
    };
    struct FontEntry {
        int32_t uses = 0;
        bool keepLoaded = true;
    };
    struct SoundEntry {
        CGUIString path;
        int32_t uses = 0;
        bool keepLoaded = false;
    };
    // How one list is read: its name in messages, its error kind and its entry reader.
    struct ListKind;

    CGUIResourceManager() = default;

    static size_t Index(int32_t id, int32_t first) { return static_cast<size_t>(id - first); }
    static bool IsImageID(int32_t id) { return id >= kFirstImageID && id <= kLastImageID; }
    ImageEntry& Image(int32_t id) { return images_[Index(id, kFirstImageID)]; }
    const ImageEntry& Image(int32_t id) const { return images_[Index(id, kFirstImageID)]; }

    bool RegisterList(const CGUIString& fileName, const ListKind& kind);
    void ReadImageList();
    void ReadFontList();
    void ReadSoundList();

    std::array<ImageEntry, kLastImageID - kFirstImageID + 1> images_;
    std::array<FontEntry, kLastFontID - kFirstFontID + 1> fonts_;
    std::array<SoundEntry, kLastSoundID - kFirstSoundID + 1> sounds_;
    bool preloading_ = false;
};
