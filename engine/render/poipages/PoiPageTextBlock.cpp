#include "engine/render/poipages/PoiPageTextBlock.h"

#include "engine/render/poipages/PoiPageKeys.h"

namespace {

using PoiPageTextBlockDocument = IPoiPageSource::Document;

// A tag is three characters, and a tagged text holds more than its two tags.
constexpr size_t kTagLength = 3;
constexpr size_t kShortestTagged = 2 * kTagLength;

}  // namespace

bool PoiPageTextBlock::LookUpLanguage(PoiPageTextBlockDocument document, const std::wstring& forLanguage,
                                      const std::wstring& forDefault) {
    if (source_.GetText(document, forLanguage, text_)) return true;
    return source_.GetText(document, forDefault, text_);
}

void PoiPageTextBlock::Finish() {
    if (!text_.empty()) (void)ParseMarkup(text_);
}

bool PoiPageTextBlock::Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex, int32_t) {
    using namespace overmapkeys;
    const int32_t fallback = source_.GetDefaultLanguage();
    int32_t textId = 0;
    bool found = source_.GetInt(PoiPageTextBlockDocument::kPage, Format(kPageBlockPoiText, page, blockIndex), textId);
    if (found) {
        int32_t localised = 0;
        found = source_.GetInt(PoiPageTextBlockDocument::kPoi, Format(kPoiTextNumber, poi, textId), localised);
        if (found) {
            text_ = source_.GetLocalisedText(language, localised);
        } else {
            found = LookUpLanguage(PoiPageTextBlockDocument::kPoi, Format(kPoiText, poi, textId, language),
                                   Format(kPoiText, poi, textId, fallback));
        }
    } else {
        found = LookUpLanguage(PoiPageTextBlockDocument::kPage, Format(kPageBlockText, page, blockIndex, language),
                               Format(kPageBlockText, page, blockIndex, fallback));
    }
    Finish();
    return found;
}

bool PoiPageTextBlock::LoadForPoi(int32_t poi, int32_t page, int32_t language, int32_t blockIndex) {
    using namespace overmapkeys;
    int32_t localised = 0;
    bool found = source_.GetInt(PoiPageTextBlockDocument::kPoi, Format(kPoiPageBlockTextId, poi, page, blockIndex), localised);
    if (found) {
        text_ = source_.GetLocalisedText(language, localised);
    } else {
        found = LookUpLanguage(PoiPageTextBlockDocument::kPoi, Format(kPoiPageBlockText, poi, page, blockIndex, language),
                               Format(kPoiPageBlockText, poi, page, blockIndex, source_.GetDefaultLanguage()));
    }
    Finish();
    return found;
}

bool PoiPageTextBlock::ParseMarkup(const std::wstring& text) {
    markup_ = 0;
    if (text.size() <= kShortestTagged) {
        markup_ = kPlain;
        return false;
    }
    const std::wstring head = text.substr(0, kTagLength);
    if (head != text.substr(text.size() - kTagLength)) {
        markup_ = kPlain;
        return false;
    }
    const std::wstring inner = text.substr(kTagLength, text.size() - kShortestTagged);
    // Three separate tests, as stored pages expect: only "[i]" drops the plain bit.
    if (head == L"[b]") {
        markup_ |= kBold;
        text_ = inner;
    }
    if (head == L"[u]") {
        markup_ |= kUnderline;
        text_ = inner;
    }
    if (head == L"[i]") {
        markup_ |= kItalic;
        text_ = inner;
    } else {
        markup_ |= kPlain;
    }
    return true;
}
