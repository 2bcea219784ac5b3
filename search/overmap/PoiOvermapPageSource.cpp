#include "search/overmap/PoiOvermapPageSource.h"

#include "search/overmap/PoiOvermapDocuments.h"
#include "search/overmap/PoiOvermapFiles.h"
#include "search/overmap/PoiOvermapInfo.h"

XmlDocument* PoiOvermapPageSource::DocumentOf(Document document) const {
    return info_.GetDocument(document == Document::kPage ? PoiOvermapInfo::kInfoDocument
                                                         : PoiOvermapInfo::kDataDocument);
}

bool PoiOvermapPageSource::GetText(Document document, const std::wstring& key, std::wstring& out) {
    return PoiOvermapInfo::GetValue(DocumentOf(document), key, out);
}

bool PoiOvermapPageSource::GetInt(Document document, const std::wstring& key, int32_t& out) {
    return PoiOvermapInfo::GetInt(DocumentOf(document), key, out);
}

std::wstring PoiOvermapPageSource::GetDataFolder() {
    const PoiOvermapDocuments* current = info_.GetCurrent();
    return current != nullptr ? current->directory : std::wstring();
}

int32_t PoiOvermapPageSource::GetDefaultLanguage() { return info_.InfoGeneral().defaultLanguage; }

std::wstring PoiOvermapPageSource::GetLocalisedText(int32_t language, int32_t textId) {
    return files_.GetLocalisedText(language, textId);
}
