/*
 * Hands both name requests to the names file and returns its answer unchanged.
 */
#include "engine/render/map/IMapDataAccess.h"

#include "engine/mapdb/names/NameFile.h"

bool NameFileAccess::GetName(int32_t nameId, std::wstring& out, bool plain) {
    return names_.GetName(nameId, out, plain);
}

bool NameFileAccess::GetFullName(int32_t nameId, std::wstring& out) {
    return names_.GetNameWithAlternates(nameId, out);
}
