/*
 * Works out by string handling, with the caller's file test as its one outside call, which archive
 * to mount for a map and which picture file to open in it.
 */
#include "engine/render/junction/JunctionArchivePath.h"

namespace {
constexpr const wchar_t* kSeparators = L"/\\";
constexpr const wchar_t* kFolders[] = {L"JunctionView", L"Scenarix"};
constexpr const wchar_t* kArchiveExtension = L".jct";
constexpr const wchar_t* kPicturesFile = L"JctPngs.bbf";
}  // namespace

// For "D:\maps\town.dat" this tries "D:\maps\JunctionView\town.jct", then
// "D:\maps\Scenarix\town.jct". The directory is cut off first, so a dot in a folder name is not
// taken for the extension.
std::wstring FindJunctionArchive(const std::wstring& mapPath, const std::function<bool(const std::wstring&)>& exists) {
    const size_t cut = mapPath.find_last_of(kSeparators);
    const std::wstring directory = cut == std::wstring::npos ? std::wstring() : mapPath.substr(0, cut + 1);
    std::wstring name = cut == std::wstring::npos ? mapPath : mapPath.substr(cut + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    for (const wchar_t* folder : kFolders) {
        std::wstring candidate = directory + folder + L"\\" + name + kArchiveExtension;
        if (exists(candidate)) return candidate;
    }
    return mapPath;
}

std::wstring JunctionPicturesPath(const std::wstring& archivePath) {
    const size_t cut = archivePath.find_last_of(kSeparators);
    return (cut == std::wstring::npos ? archivePath : archivePath.substr(0, cut)) + L"\\" + kPicturesFile;
}
