#pragma once
// The extended-POI manager as page blocks read it: its page and POI documents, the folder
// of its data, its default language and its localised texts.
#include <cstdint>
#include <string>

class IPoiPageSource {
public:
    enum class Document { kPage, kPoi };

    virtual ~IPoiPageSource() = default;
    // False, out unchanged, for a missing value.
    [[nodiscard]] virtual bool GetText(Document document, const std::wstring& key, std::wstring& out) = 0;
    [[nodiscard]] virtual bool GetInt(Document document, const std::wstring& key, int32_t& out) = 0;
    virtual std::wstring GetDataFolder() = 0;
    virtual int32_t GetDefaultLanguage() = 0;
    virtual std::wstring GetLocalisedText(int32_t language, int32_t textId) = 0;
};
