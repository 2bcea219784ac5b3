/*
 * Tells a sound's type from the end of its name and builds the path it opens under.
 */
#include "navcore/audio/SoundItem.h"

#include "foundation/paths/PathHelpers.h"

int32_t SoundTypeOfName(const std::wstring& name) {
    // With fewer than four characters the start position below would wrap around and substr would
    // throw.
    if (name.size() < 4) return kSoundTypeOther;
    const std::wstring tail = name.substr(name.size() - 4);
    if (tail == L".wav" || tail == L".WAV") return kSoundTypeWave;
    if (tail == L".ogg" || tail == L".OGG") return kSoundTypeOgg;
    return kSoundTypeOther;
}

std::wstring SoundItemPath(int32_t source, const std::wstring& archivePath, const std::wstring& name) {
    if (source != kSoundSourceArchive) return name;
    return GetDirectoryPart(archivePath) + L"\\" + name;
}
