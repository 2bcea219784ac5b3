#pragma once
// The sound wrapper interface (one instance) and its table of registered sound files;
// a platform wrapper derived from it plays them. Sound IDs 0 to 2.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CGUIString;

class CSndWrap {
public:
    static constexpr int32_t kSoundCount = 3;

    CSndWrap();
    CSndWrap(const CSndWrap&) = delete;
    CSndWrap& operator=(const CSndWrap&) = delete;

    static CSndWrap* GetInstance();
    static void DeleteInstance();
    // Stores the file name for the ID, replacing an earlier entry; IDs outside 0..2 are
    // not stored.
    void RegisterSound(const char* fileName, int32_t soundId);
    // The registered file name, or null.
    const char* GetSoundFile(int32_t soundId) const;

    // Unloads every sound ID.
    virtual bool DeInit();
    virtual bool Init() = 0;
    virtual int32_t GetVolume() = 0;
    virtual bool PauseSnd(const int32_t& soundId) = 0;
    virtual bool Play(const int32_t& soundId, const int32_t& flags) = 0;
    virtual bool Resume(const int32_t& soundId) = 0;
    virtual bool SetVolume(uint32_t volume) = 0;
    virtual bool Stop(const int32_t& soundId) = 0;
    virtual ~CSndWrap();
    // Nothing in the base.
    virtual void LoadSnd(const CGUIString& fileName, const int32_t& soundId, int32_t deviceId);
    virtual void UnloadSnd(const int32_t& soundId, const int32_t& unused);

protected:
    // For the creators of derived wrappers: false (and the wrapper deleted) when an
    // instance exists already.
    static bool Install(std::unique_ptr<CSndWrap> wrapper);

private:
    std::array<std::unique_ptr<std::string>, kSoundCount> sounds_;
};
