#pragma once
// Failure codes of the name search index and its prefix tree, recorded like those of the
// street files (address database component, severity 2, empty texts).
#include "engine/addressdb/streets/StreetFileErrors.h"

namespace nameindex {

constexpr int kErrorLayout = streetfiles::kErrorNoRoom;        // memory or inconsistent layout
constexpr int kErrorFileAccess = streetfiles::kErrorFileAccess;  // open, seek or short read
constexpr int kErrorPrefixTree = 20;                          // ".trie" present but not valid
constexpr int kErrorAlreadyOpen = 21;

inline bool Fail(int code) { return streetfiles::Fail(code); }

}  // namespace nameindex
