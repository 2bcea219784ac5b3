/*
 * Finds the first sound name the documents offer for a page, checks that it stays a safe relative
 * path and joins it to the data folder.
 */
#include "search/overmap/FindPageSoundFile.h"

#include "engine/render/poipages/IPoiPageSource.h"
#include "foundation/paths/PathHelpers.h"
#include "search/overmap/PoiOvermapKeys.h"

namespace {

using Document = IPoiPageSource::Document;

bool LookUpSound(IPoiPageSource& source, int32_t poi, int32_t page, int32_t language, std::wstring& file) {
    using namespace overmapkeys;
    if (source.GetText(Document::kPage, Format(kPageSoundFile, page), file)) return true;
    int32_t sound = 0;
    // A page that names a sound number settles the search: if sound 3 exists neither in the wanted
    // nor in the default language, the result is false, and the sound of the POI's own page is not
    // tried.
    if (!source.GetInt(Document::kPage, Format(kPagePoiSoundId, page), sound)) {
        return source.GetText(Document::kPoi, Format(kPoiPageSoundFile, poi, page), file);
    }
    if (source.GetText(Document::kPoi, Format(kPoiSound, poi, sound, language), file)) return true;
    return source.GetText(Document::kPoi, Format(kPoiSound, poi, sound, source.GetDefaultLanguage()), file);
}

}  // namespace

bool FindPageSoundFile(IPoiPageSource& source, int32_t poi, int32_t page, int32_t language, std::wstring& out) {
    out.clear();
    std::wstring file;
    // The value comes from the overmap's XML: it must stay inside the overmap's folder.
    if (!LookUpSound(source, poi, page, language, file) || !IsSafeRelativePath(file)) return false;
    out = source.GetDataFolder() + L"\\" + file;
    return true;
}
