/*
 * Holds the single sound wrapper in a file-level owning pointer and keeps file names by ID for a
 * derived player to look up.
 */
#include "gui/framework/CSndWrap.h"

#include "foundation/strings/CGUIString.h"

namespace {
std::unique_ptr<CSndWrap> g_sound;
}

CSndWrap::CSndWrap() = default;
CSndWrap::~CSndWrap() = default;

CSndWrap* CSndWrap::GetInstance() { return g_sound.get(); }
void CSndWrap::DeleteInstance() { g_sound.reset(); }

bool CSndWrap::Install(std::unique_ptr<CSndWrap> wrapper) {
    if (g_sound) return false;
    g_sound = std::move(wrapper);
    return true;
}

void CSndWrap::RegisterSound(const char* fileName, int32_t soundId) {
    if (soundId < 0 || soundId >= kSoundCount) return;
    // A null name is stored as an empty string, so the ID still counts as registered.
    sounds_[soundId] = std::make_unique<std::string>(fileName ? fileName : "");
}

const char* CSndWrap::GetSoundFile(int32_t soundId) const {
    if (soundId < 0 || soundId >= kSoundCount || !sounds_[soundId]) return nullptr;
    return sounds_[soundId]->c_str();
}

bool CSndWrap::DeInit() {
    // The call is virtual and made for unregistered IDs too; the stored file names stay.
    for (int32_t id = 0; id < kSoundCount; ++id) UnloadSnd(id, 1);
    return true;
}

void CSndWrap::LoadSnd(const CGUIString&, const int32_t&, int32_t) {}
void CSndWrap::UnloadSnd(const int32_t&, const int32_t&) {}
