#include "app/formatters/search/SearchRowTexts.h"

#include <cwchar>
#include <string>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/strings/CGUIString.h"

namespace search_rows {

std::wstring NameOf(const GeoResultPtr& result) {
    const wchar_t* name = result ? result->GetName() : nullptr;
    return name == nullptr ? std::wstring() : std::wstring(name);
}

std::wstring PlaceName(const GeoResultPtr& result) {
    for (int level : {kPlacePartLevel, kStreetLevel, kPlaceLevel}) {
        if (GeoResultPtr place = GeoResult::FindAncestor(result, level)) return NameOf(place);
    }
    return {};
}

std::wstring FirstPostalCode(const GeoResultPtr& result) {
    for (GeoResultPtr at = result; at; at = at->GetParent()) {
        const wchar_t* code = at->GetPostalCode();
        if (code != nullptr && *code != L'\0') return code;
    }
    return {};
}

bool CountryIdOf(const GeoResultPtr& result, int32_t& countryId) {
    const GeoResultPtr country = GeoResult::FindAncestor(result, kCountryLevel);
    ResultAttributes* attributes = country ? country->GetAttributes() : nullptr;
    return attributes != nullptr && attributes->GetInt(ResultAttributes::kCountryCode, countryId);
}

std::wstring PlaceLine(const std::wstring& place, const std::wstring& code, bool codeAfterPlace) {
    if (code.empty()) return place;
    if (codeAfterPlace) return place.empty() ? code : place + L' ' + code;
    return code + L' ' + place;
}

namespace {

// Appends the text when it is plain ASCII; false (bytes unchanged) otherwise.
bool AppendAscii(std::string& bytes, const wchar_t* text) {
    if (text == nullptr) return true;
    const size_t start = bytes.size();
    const size_t length = std::wcslen(text);
    bytes.resize(start + length);
    char* out = bytes.data() + start;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] >= 0x80) {
            bytes.resize(start);
            return false;
        }
        out[i] = static_cast<char>(text[i]);
    }
    return true;
}

}  // namespace

void SetRowText(CGUIString& line, const wchar_t* text, const wchar_t* more) {
    thread_local std::string bytes;
    bytes.clear();
    if (AppendAscii(bytes, text) && AppendAscii(bytes, more)) {
        line.SetUtf8(bytes.c_str());
        return;
    }
    std::wstring joined = text != nullptr ? text : L"";
    if (more != nullptr) joined += more;
    line.SetWide(joined.c_str());
}

}  // namespace search_rows
