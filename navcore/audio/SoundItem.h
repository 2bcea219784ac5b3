#pragma once
// One queued sound of the audio player and how a file name tells its type.
#include <cstdint>
#include <string>

constexpr int32_t kSoundTypeOther = 0;
constexpr int32_t kSoundTypeWave = 1;
constexpr int32_t kSoundTypeOgg = 2;

constexpr int32_t kSoundSourcePlainFile = 0;  // name is a full path
constexpr int32_t kSoundSourceArchive = 1;    // name is relative to the archive's folder

struct SoundItem {
    int32_t type = kSoundTypeOther;
    int32_t source = kSoundSourcePlainFile;
    std::wstring archivePath;  // the archive holding the entry (archive source)
    std::wstring name;
};

// From the last four characters: ".wav"/".WAV" wave, ".ogg"/".OGG" Ogg, anything else
// (mixed case too) other.
int32_t SoundTypeOfName(const std::wstring& name);

// The path a sound opens under: the name itself for a plain file, else the folder of the
// archive, "\" and the name.
std::wstring SoundItemPath(int32_t source, const std::wstring& archivePath, const std::wstring& name);
