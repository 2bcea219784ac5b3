#pragma once
// The landmark readers' file access: a plain file first, then (where allowed) an entry of
// the mounted archives; the whole file read through a data-file stream.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/PixelFormat.h"

class IDataFile;
namespace kit {
struct LoadedImage;
}

// Null when neither opens.
std::unique_ptr<IDataFile> OpenLandmarkFile(const std::wstring& path, bool tryArchive);
// False when the file could not be read whole.
[[nodiscard]] bool ReadLandmarkFile(IDataFile& file, std::vector<uint8_t>& out);

// The folder of a landmark file: up to and including its last separator; empty without one.
std::wstring LandmarkFolderOf(const std::wstring& path);

enum class LandmarkImageRead { kNoAccess, kUndecodable, kLoaded };
// An icon or texture file opened as above, read whole and decoded to `format`.
[[nodiscard]] LandmarkImageRead LoadLandmarkImage(const std::wstring& path, bool tryArchive,
                                                  gfx::PixelFormat format, kit::LoadedImage& image);
