#pragma once
// Where a map's junction pictures lie: an archive "<name>.jct" in the folder "JunctionView"
// or "Scenarix" beside the map, else the map's own path; the picture file "JctPngs.bbf"
// sits in the archive's folder once the archive is mounted. Paths split at the last "/" or
// "\".
#include <functional>
#include <string>

// The archive for the map's data path: the first candidate that exists, else the path.
std::wstring FindJunctionArchive(const std::wstring& mapPath, const std::function<bool(const std::wstring&)>& exists);
// The picture file inside the mounted archive.
std::wstring JunctionPicturesPath(const std::wstring& archivePath);
