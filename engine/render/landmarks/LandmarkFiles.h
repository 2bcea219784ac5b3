#pragma once
// The landmark readers' file access: a plain file first, then (where allowed) an entry of
// the mounted archives; the whole file read through a data-file stream.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IDataFile;

// Null when neither opens.
std::unique_ptr<IDataFile> OpenLandmarkFile(const std::wstring& path, bool tryArchive);
// False when the file could not be read whole.
[[nodiscard]] bool ReadLandmarkFile(IDataFile& file, std::vector<uint8_t>& out);
