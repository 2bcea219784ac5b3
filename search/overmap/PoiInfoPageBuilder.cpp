/*
 * Assembles the pages of a POI by trying page numbers from 1 upwards, and gives each its sound,
 * its title and its blocks. Documents are fetched anew from the overmap information in each call,
 * so the wanted overmap must be current before a call and stay so until it returns.
 */
#include "search/overmap/PoiInfoPageBuilder.h"

#include "foundation/lists/CGUIObjectList.h"
#include "foundation/paths/PathHelpers.h"
#include "search/overmap/FindPageSoundFile.h"
#include "search/overmap/PoiInfoBlock.h"
#include "search/overmap/PoiInfoPage.h"
#include "search/overmap/PoiOvermapFiles.h"
#include "search/overmap/PoiOvermapInfo.h"
#include "search/overmap/PoiOvermapKeys.h"

namespace {

// Appends the blocks that the loader finds, from index 0 up to the first it does not.
template <class Loader>
void AppendBlocks(IPoiPageSource& source, PoiInfoBlockList& blocks, Loader load) {
    for (int32_t index = 0;; ++index) {
        PoiInfoBlockPtr block(new PoiInfoBlock(source));
        // The block that fails to load is released with its handle and never reaches the list.
        if (!block || !load(*block, index)) return;
        blocks.PushBack(block);
    }
}

}  // namespace

bool PoiInfoPageBuilder::BuildPages(int32_t poi, int32_t language, PoiInfoPageList& pages) {
    pages.RemoveAll();
    for (int32_t number = 1;; ++number) {
        PoiInfoPagePtr page(new PoiInfoPage);
        if (!page) break;
        (void)FindPageSoundFile(pageSource_, poi, number, language, page->soundFile);
        page->title = GetPageTitle(poi, number, language);
        AppendBlocks(pageSource_, page->blocks, [&](PoiInfoBlock& block, int32_t index) {
            return block.Load(poi, number, language, index, 0);
        });
        // The index starts again at 0 for the POI's own blocks. Two general blocks and one own
        // block give a page of three, the general ones first.
        AppendBlocks(pageSource_, page->blocks, [&](PoiInfoBlock& block, int32_t index) {
            return LoadPoiBlock(block, poi, number, language, index, 0);
        });
        // Only blocks keep the loop going: a page with a title or sound but no blocks ends it.
        // With blocks on pages 1, 2 and 4, the list gets pages 1 and 2.
        if (page->blocks.IsEmpty()) break;
        pages.PushBack(page);
    }
    // Also true when no page was found, so callers must look at the list itself.
    return true;
}

std::wstring PoiInfoPageBuilder::TextInLanguage(const wchar_t* format, int32_t first, int32_t second,
                                                int32_t language) {
    XmlDocument* data = info_.GetDocument(PoiOvermapInfo::kDataDocument);
    std::wstring text;
    if (PoiOvermapInfo::GetValue(data, overmapkeys::Format(format, first, second, language), text)) return text;
    // The fallback language comes from the information document, while the text is looked up in
    // the data document.
    const int32_t fallback = info_.InfoGeneral().defaultLanguage;
    if (PoiOvermapInfo::GetValue(data, overmapkeys::Format(format, first, second, fallback), text)) return text;
    return std::wstring();
}

std::wstring PoiInfoPageBuilder::GetPageTitle(int32_t poi, int32_t page, int32_t language) {
    XmlDocument* info = info_.GetDocument(PoiOvermapInfo::kInfoDocument);
    XmlDocument* data = info_.GetDocument(PoiOvermapInfo::kDataDocument);
    int32_t title = 0;
    int32_t textNumber = 0;
    // A general page names a text of the POI; a page of the POI itself has its own title.
    if (PoiOvermapInfo::GetInt(info, overmapkeys::Format(overmapkeys::kGeneralPageTitle, page), title)) {
        // A text number takes precedence over a text in the document, and what the language file
        // gives for it is returned as it is, even when empty.
        if (PoiOvermapInfo::GetInt(data, overmapkeys::Format(overmapkeys::kPoiTextNumber, poi, title), textNumber)) {
            return files_.GetLocalisedText(language, textNumber);
        }
        return TextInLanguage(overmapkeys::kPoiText, poi, title, language);
    }
    if (PoiOvermapInfo::GetInt(data, overmapkeys::Format(overmapkeys::kPoiPageTitleNumber, poi, page), textNumber)) {
        return files_.GetLocalisedText(language, textNumber);
    }
    return TextInLanguage(overmapkeys::kPoiPageTitle, poi, page, language);
}

bool PoiInfoPageBuilder::GetRouteFiles(int32_t poi, std::vector<std::wstring>& out) {
    std::vector<std::wstring> files;
    XmlDocument* data = info_.GetDocument(PoiOvermapInfo::kDataDocument);
    if (!PoiOvermapInfo::GetValues(data, overmapkeys::Format(overmapkeys::kRouteFile, poi), files)) return false;
    // The list may already hold files from earlier calls, so success means growth: with 3 names
    // before and one accepted file, 4 > 3 gives true.
    const size_t before = out.size();
    for (const std::wstring& file : files) {
        if (IsSafeRelativePath(file)) out.push_back(file);
    }
    return out.size() > before;
}
