#pragma once
// Looks a place up by name (and, in layouts that carry one, by its 16-bit code).
#include <cstdint>
#include <string>

#include "engine/mapdb/places/FsrPlaceView.h"

class FsrFile;

// A view on the first match, or ended. Files without a code field ignore the code.
FsrPlaceView FindPlace(const FsrFile& owner, int variant, uint16_t code, const std::wstring& name, bool secondary);
