#pragma once
// A text of a POI information page, with the markup of its simple tags.
#include <cstdint>
#include <string>

#include "engine/render/poipages/IPoiPageSource.h"
#include "engine/render/poipages/PoiPageElement.h"

class PoiPageTextBlock : public PoiPageElement {
public:
    // Markup bits.
    static constexpr int32_t kBold = 1;
    static constexpr int32_t kItalic = 2;
    static constexpr int32_t kUnderline = 4;
    static constexpr int32_t kPlain = 8;

    explicit PoiPageTextBlock(IPoiPageSource& source) : PoiPageElement(kText), source_(source) {}

    // A general page; the last argument is not used. True when the last lookup succeeded.
    [[nodiscard]] bool Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex, int32_t unused) override;
    [[nodiscard]] bool LoadForPoi(int32_t poi, int32_t page, int32_t language, int32_t blockIndex);

    // "[b]text[b]", "[u]text[u]", "[i]text[i]"; false (plain) when the text is not enclosed.
    bool ParseMarkup(const std::wstring& text);

    const std::wstring& GetText() const { return text_; }
    int32_t GetMarkup() const { return markup_; }

private:
    // The text of the key for the language, else for the default language.
    bool LookUpLanguage(IPoiPageSource::Document document, const std::wstring& forLanguage,
                        const std::wstring& forDefault);
    void Finish();

    IPoiPageSource& source_;
    std::wstring text_;
    int32_t markup_ = 0;
};
