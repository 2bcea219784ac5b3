#pragma once
// The sound file of a POI information page.
#include <cstdint>
#include <string>

#include "engine/render/poipages/Forward.h"

// The information document's sound of the page; else, when the page names a POI sound, that
// sound of the POI in the language or the default language; else the sound of the POI's own
// page. The first value found decides: it is a file of the overmap's folder, and out becomes
// its path there. False, out emptied, when none is found or the value would leave the folder.
[[nodiscard]] bool FindPageSoundFile(IPoiPageSource& source, int32_t poi, int32_t page, int32_t language,
                                     std::wstring& out);
