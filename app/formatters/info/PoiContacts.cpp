/*
 * Splits a POI's contact text at the separators and hands each entry to the field whose key it
 * starts with. ReadPoiContacts does this in one pass over string views, and TakeContactValue
 * copies a value out when its key matches.
 */
#include "app/formatters/info/PoiContacts.h"

#include <string>
#include <string_view>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/strings/CGUIString.h"

namespace {

constexpr wchar_t kContactSeparator = L'|';
constexpr std::wstring_view kPhoneKey = L"phone=";
constexpr std::wstring_view kWebKey = L"www=";
constexpr std::wstring_view kFaxKey = L"fax=";

// Sets the field when the entry starts with the key.
bool TakeContactValue(std::wstring_view entry, std::wstring_view key, CGUIString& field) {
    // The match is case-sensitive and bound to the start of the entry, so " fax=34" with a leading
    // space is ignored. A key without a value sets the field to empty.
    if (!entry.starts_with(key)) return false;
    field = WStringToGUIString(std::wstring(entry.substr(key.size())));
    return true;
}

}  // namespace

void ReadPoiContacts(GeoResult& poi, CGUIString& phone, CGUIString& webAddress, CGUIString& fax) {
    ResultAttributes* attributes = poi.GetAttributes();
    std::wstring text;
    if (attributes == nullptr || !attributes->GetText(ResultAttributes::kContactText, text)) {
        phone = CGUIString();
        webAddress = CGUIString();
        return;
    }
    // The views point into text, which must stay unchanged until the loop ends.
    const std::wstring_view all(text);
    size_t begin = 0;
    for (;;) {
        const size_t end = all.find(kContactSeparator, begin);
        // For "phone=12|fax=34" the first entry spans 0 to 8 and the next begins at 9; there find
        // returns npos, which makes substr take the rest. After a trailing separator begin equals
        // the length, which substr allows, and the empty entry matches no key.
        const std::wstring_view entry = all.substr(begin, end == std::wstring_view::npos ? end : end - begin);
        if (!TakeContactValue(entry, kPhoneKey, phone) && !TakeContactValue(entry, kWebKey, webAddress)) {
            (void)TakeContactValue(entry, kFaxKey, fax);
        }
        if (end == std::wstring_view::npos) break;
        begin = end + 1;
    }
}
