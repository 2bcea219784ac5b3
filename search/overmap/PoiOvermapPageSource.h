#pragma once
// The current overmap documents as the page items read them: value lookups in the
// information (page) and data (POI) documents, the overmap's folder, the information
// document's default language and the overmap's numbered texts.
#include <cstdint>
#include <string>

#include "engine/render/poipages/IPoiPageSource.h"
#include "search/overmap/Forward.h"

class PoiOvermapPageSource final : public IPoiPageSource {
public:
    PoiOvermapPageSource(PoiOvermapInfo& info, IPoiOvermapFiles& files) : info_(info), files_(files) {}

    [[nodiscard]] bool GetText(Document document, const std::wstring& key, std::wstring& out) override;
    [[nodiscard]] bool GetInt(Document document, const std::wstring& key, int32_t& out) override;
    // Empty while no overmap is current.
    std::wstring GetDataFolder() override;
    int32_t GetDefaultLanguage() override;
    std::wstring GetLocalisedText(int32_t language, int32_t textId) override;

private:
    XmlDocument* DocumentOf(Document document) const;

    PoiOvermapInfo& info_;
    IPoiOvermapFiles& files_;
};
