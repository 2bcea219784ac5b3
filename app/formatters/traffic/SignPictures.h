#pragma once
// The sign pictures of a traffic message: the files its sign names give, from the
// installation's sign folder (the US variants for maps of kind 1), as GUI images of the
// picture cache. The names come with the received message: a name that is not a plain
// file name is skipped like a picture that cannot be loaded, without touching a file.
#include <array>
#include <cstdint>
#include <map>
#include <string>

inline constexpr size_t kSignPictureSlots = 4;
using SignPictureSlots = std::array<uint32_t, kSignPictureSlots>;

// The base path followed by "tmc/Signs/", or "tmc/Signs/us/" for map kind 1.
std::wstring SignPictureFolder(const std::wstring& basePath, int mapKind);

// Fills the slots from the first on, in the names' order, with the pictures that load,
// until the four are held; the rest stay 0.
void LoadSignPictures(const std::map<std::wstring, int>& names, const std::wstring& folder, SignPictureSlots& slots);
